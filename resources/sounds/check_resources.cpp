// Checks the run-time resources that the build puts beside the Quillmark executables:
//   - ALBSlide.wav and 3dbink.wav are well-formed RIFF/WAVE PCM files of a plausible length,
//     not silent, not clipped, and start and end quietly (faded);
//   - help/keywords.tsv is well formed, names the two required topics, and every page (and
//     anchor) it names exists;
//   - every local link or image in the help pages points to an existing file, no page pulls in
//     a script or anything from outside, and every page can be reached from a link or keyword.
// Standard C++ only. Prints one line per fault and exits with 1 when there is any.
//
// Usage: check_resources BUILD_DIRECTORY

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Shared by all the checks: they report and mostly carry on, and main turns the total into the
// exit status.
int g_faults = 0;

void Fault(const std::string& what) {
    std::fprintf(stderr, "FAULT: %s\n", what.c_str());
    ++g_faults;
}

bool ReadFile(const fs::path& path, std::string& out) {
    // Binary mode keeps the bytes as stored, which the size and offset checks on WAV files depend
    // on. A failed open gives false; an empty file gives true with an empty text, left to the
    // caller to judge.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// Reads up to four bytes, highest first, so 22 56 in hex becomes 0x5622, or 22050. It does no
// bounds check: the caller must know that the bytes are there. The cast to unsigned char stops
// bytes from 0x80 up from spilling sign bits into the rest of the value.
std::uint32_t LE(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

// Checks one WAV file: RIFF/WAVE with a PCM fmt chunk and a data chunk of the given length range.
void CheckWav(const fs::path& path, double min_seconds, double max_seconds) {
    // A fault that would make the later numbers meaningless ends the check; after the others it
    // goes on, so one run can list several.
    const std::string name = path.filename().string();
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        Fault(name + ": missing");
        return;
    }
    // 44 bytes is the smallest usual layout: 12 for the RIFF header, 24 for a plain fmt chunk and
    // 8 for the data chunk's header. Testing the length first keeps the fixed offsets in range.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        Fault(name + ": not a RIFF/WAVE file");
        return;
    }
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
    if (LE(bytes, 4, 4) + 8 != bytes.size()) Fault(name + ": RIFF size does not match the file");

    bool have_fmt = false;
    std::uint32_t channels = 0, rate = 0, byte_rate = 0, align = 0, bits = 0;
    std::size_t data_at = 0, data_size = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::string id = bytes.substr(pos, 4);
        const std::size_t size = LE(bytes, pos + 4, 4);
        // Past this test the whole chunk lies inside the buffer, so the fmt fields and the samples
        // can be read by offset with LE.
        if (pos + 8 + size > bytes.size()) {
            Fault(name + ": chunk '" + id + "' runs past the end of the file");
            return;
        }
        // A fmt chunk under 16 bytes is passed over and so ends up reported as missing.
        if (id == "fmt " && size >= 16) {
            have_fmt = true;
            if (LE(bytes, pos + 8, 2) != 1) Fault(name + ": not PCM");
            channels = LE(bytes, pos + 10, 2);
            rate = LE(bytes, pos + 12, 4);
            byte_rate = LE(bytes, pos + 16, 4);
            align = LE(bytes, pos + 20, 2);
            bits = LE(bytes, pos + 22, 2);
        } else if (id == "data") {
            data_at = pos + 8;
            data_size = size;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a 5-byte chunk moves
        // the position by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    if (!have_fmt) {
        Fault(name + ": no fmt chunk");
        return;
    }
    // Zero can mean "none found" because chunk contents start at offset 20 at the earliest.
    if (data_at == 0) {
        Fault(name + ": no data chunk");
        return;
    }
    // The sample loop assumes one 2-byte value per sample, so any other layout stops here.
    if (channels != 1 || bits != 16 || rate != 22050) {
        Fault(name + ": expected 16-bit mono at 22050 Hz");
        return;
    }
    if (align != 2 || byte_rate != rate * align) Fault(name + ": inconsistent block align or rate");
    if (data_size % 2 != 0) Fault(name + ": data is not a whole number of samples");

    // At 44100 bytes a second, 8820 bytes last 0.2 s.
    const double seconds = static_cast<double>(data_size) / byte_rate;
    if (seconds < min_seconds || seconds > max_seconds) {
        Fault(name + ": duration " + std::to_string(seconds) + " s is out of range");
    }
    const std::size_t count = data_size / 2;
    int peak = 0;
    std::vector<int> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The cast to 16 bits restores the sign: 0xFFFF becomes -1 instead of 65535.
        samples[i] = static_cast<std::int16_t>(LE(bytes, data_at + 2 * i, 2));
        peak = std::max(peak, std::abs(samples[i]));
    }
    // The limits are in 16-bit sample units, about 3% and 73% of full scale. make_sounds scales
    // its sounds to 0.30 and 0.35 before fading, so their peaks are at most about 9830 and 11468.
    if (peak < 1000) Fault(name + ": (nearly) silent");
    if (peak > 24000) Fault(name + ": too loud (peak " + std::to_string(peak) + ")");
    // The count test guards front() and back() on an empty data chunk, which the peak test has
    // already reported as silent.
    if (count > 0 && (std::abs(samples.front()) > 200 || std::abs(samples.back()) > 200)) {
        Fault(name + ": does not start and end quietly (no fade)");
    }
}

std::string Lower(std::string s) {
    // Works byte by byte, so the length stays the same and offsets found in the result also fit
    // the original text; AttributeValues relies on this. tolower needs the unsigned char, since
    // negative values are undefined for it.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// All values of attribute `attr` (for example "href") in an HTML text, quoted or not.
std::vector<std::string> AttributeValues(const std::string& html, const std::string& attr) {
    // This is a text search, not an HTML parser. Names are matched in the lower-case copy, but
    // values are cut from the original, so file names and anchors keep their case.
    std::vector<std::string> values;
    const std::string lower = Lower(html);
    std::size_t pos = 0;
    while ((pos = lower.find(attr, pos)) != std::string::npos) {
        // Demanding white space before the name keeps "data-href" from counting as "href".
        const bool word_start =
            pos > 0 && (std::isspace(static_cast<unsigned char>(lower[pos - 1])) != 0);
        std::size_t p = pos + attr.size();
        // Moving on before any of the tests below means that each `continue` resumes past this
        // match and the loop can't stall.
        pos = p;
        if (!word_start) continue;
        while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p])) != 0)
            ++p;
        if (p >= lower.size() || lower[p] != '=') continue;
        ++p;
        while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p])) != 0)
            ++p;
        if (p >= lower.size()) break;
        std::string value;
        if (lower[p] == '"' || lower[p] == '\'') {
            const char quote = lower[p];
            // An unclosed quote ends the search, and the values found so far are returned.
            const std::size_t end = html.find(quote, p + 1);
            if (end == std::string::npos) break;
            value = html.substr(p + 1, end - p - 1);
        } else {
            std::size_t end = p;
            while (end < html.size() && std::isspace(static_cast<unsigned char>(html[end])) == 0 &&
                   html[end] != '>') {
                ++end;
            }
            value = html.substr(p, end - p);
        }
        values.push_back(value);
    }
    return values;
}

// A colon counts as ending a scheme when no slash comes before it: "mailto:x" has one,
// "img/a:b.png" does not.
bool HasScheme(const std::string& link) {
    const std::size_t colon = link.find(':');
    const std::size_t slash = link.find('/');
    return colon != std::string::npos && (slash == std::string::npos || colon < slash);
}

bool HasAnchor(const std::string& html, const std::string& anchor) {
    // Either attribute on any element will do, and the comparison is case-sensitive.
    for (const char* attr : {"id", "name"}) {
        for (const auto& v : AttributeValues(html, attr)) {
            if (v == anchor) return true;
        }
    }
    return false;
}

void CheckHelp(const fs::path& help) {
    if (!fs::is_directory(help)) {
        Fault("help folder missing: " + help.string());
        return;
    }
    // Pages are loaded first because both anchors and reachability need the full set. The keyword
    // list and the links then mark names in `referenced`, and the last loop faults pages left
    // unmarked. A page counts as reached when something names it; links aren't followed from a
    // start page.
    std::map<std::string, std::string> pages;  // file name -> contents
    for (const auto& entry : fs::directory_iterator(help)) {
        if (entry.path().extension() == ".html") {
            std::string text;
            if (!ReadFile(entry.path(), text)) Fault(entry.path().string() + ": unreadable");
            pages[entry.path().filename().string()] = text;
        }
    }
    if (pages.empty()) Fault("no help pages");

    std::set<std::string> referenced;
    std::string tsv;
    if (!ReadFile(help / "keywords.tsv", tsv)) {
        Fault("help/keywords.tsv missing");
    } else {
        std::istringstream lines(tsv);
        std::string line;
        int number = 0;
        std::set<std::pair<std::string, std::string>> seen;
        while (std::getline(lines, line)) {
            ++number;
            // The file was read as binary, so a CRLF ending leaves a '\r' that would otherwise
            // stick to the page name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            const std::string where = "keywords.tsv line " + std::to_string(number);
            std::vector<std::string> fields;
            std::istringstream split(line);
            std::string field;
            while (std::getline(split, field, '\t'))
                fields.push_back(field);
            if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
                Fault(where + ": expected book<TAB>keyword<TAB>page");
                continue;
            }
            if (fields[0] != "Quillmark.hlp" && fields[0] != "w4.hlp") {
                Fault(where + ": unknown book " + fields[0]);
            }
            // The book is part of the key, so two books may share a keyword.
            if (!seen.insert({fields[0], fields[1]}).second) {
                Fault(where + ": keyword listed twice: " + fields[1]);
            }
            const std::size_t hash = fields[2].find('#');
            // Without a '#', hash is npos and substr takes the whole field.
            const std::string page = fields[2].substr(0, hash);
            const auto it = pages.find(page);
            if (it == pages.end()) {
                Fault(where + ": page not found: " + page);
                continue;
            }
            // Marked before the anchor is checked, so a wrong anchor doesn't also get the page
            // reported as unreachable.
            referenced.insert(page);
            if (hash != std::string::npos && !HasAnchor(it->second, fields[2].substr(hash + 1))) {
                Fault(where + ": anchor not found: " + fields[2]);
            }
        }
        // `seen` is filled before the page lookup, so a required topic whose page is missing is
        // reported for the page, not as an absent keyword.
        if (!seen.count({"Quillmark.hlp", "Contents"}))
            Fault("keyword Quillmark.hlp/Contents missing");
        if (!seen.count({"w4.hlp", "Form W4 Instructions"})) {
            Fault("keyword w4.hlp/Form W4 Instructions missing");
        }
    }

    for (const auto& [name, html] : pages) {
        const std::string lower = Lower(html);
        if (lower.find("<script") != std::string::npos) Fault(name + ": contains a script");
        for (const auto& attr : {std::string("href"), std::string("src")}) {
            for (const auto& link : AttributeValues(html, attr)) {
                if (link.empty()) {
                    Fault(name + ": empty " + attr);
                    continue;
                }
                // rfind with position 0 is a "starts with" test; it catches links that name a host
                // without a scheme, which HasScheme doesn't.
                if (HasScheme(link) || link.rfind("//", 0) == 0) {
                    Fault(name + ": link leaves the help folder: " + link);
                    continue;
                }
                const std::string file = link.substr(0, link.find('#'));
                if (file.empty()) continue;  // a link within the same page
                if (!fs::exists(help / file)) Fault(name + ": broken " + attr + ": " + link);
                // Images land here too, harmlessly, as the loop below looks up page names alone.
                referenced.insert(file);
            }
        }
    }
    for (const auto& [name, html] : pages) {
        if (!referenced.count(name)) Fault(name + ": no link or keyword leads to this page");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BUILD_DIRECTORY\n", argv[0]);
        return 2;
    }
    const fs::path dir = argv[1];
    // make_sounds produces 0.20 s and 0.08 s, so both ranges leave room for changing the sounds a
    // little.
    CheckWav(dir / "ALBSlide.wav", 0.1, 0.5);
    CheckWav(dir / "3dbink.wav", 0.02, 0.2);
    CheckHelp(dir / "help");
    if (!fs::exists(dir / "quillmark.png")) Fault("quillmark.png missing");
    if (g_faults == 0) std::printf("resources OK\n");
    return g_faults == 0 ? 0 : 1;
}
