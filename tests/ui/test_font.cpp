#include "test_font.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace qm::ui::test {

namespace {

std::filesystem::path& FontFolder() {
    static std::filesystem::path folder;
    return folder;
}

[[noreturn]] void Stop(const std::string& why) {
    std::fprintf(stderr, "test font: %s\n", why.c_str());
    std::exit(2);
}

// The files of the family, as the machine's own fontconfig lists them (run as a separate program,
// so this process's fontconfig is first set up by the application, with our configuration).
std::vector<std::string> FamilyFiles(const std::string& family) {
    const std::string command = "fc-list --format='%{file}\\n' ':family=" + family + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) Stop("cannot run fc-list");
    std::vector<std::string> files;
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        // The outline formats Qt reads; a family's Type 1 copies would only make it two foundries.
        const std::string type = std::filesystem::path(line).extension().string();
        if (type == ".ttf" || type == ".otf" || type == ".ttc") files.push_back(line);
        line.clear();
    }
    if (pclose(pipe) != 0) Stop("fc-list failed");
    return files;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string ChooseTestFont() {
    const char* wanted = std::getenv("QUILLMARK_TEST_FONT");
    const std::string family = wanted != nullptr && *wanted != '\0' ? wanted : kDefaultTestFont;
    const std::vector<std::string> files = FamilyFiles(family);
    if (files.empty())
        Stop("the font family \"" + family +
             "\" is not installed (scripts/deps.sh installs the families the tests use)");

    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillmark-font-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Stop("cannot make a temporary folder");
    const std::filesystem::path folder = pattern;
    FontFolder() = folder;
    const std::filesystem::path fonts = folder / "fonts";
    std::filesystem::create_directory(fonts);
    int n = 0;
    for (const std::string& file : files) {
        // Links under numbered names: two families may share a file name in different folders.
        const std::filesystem::path source = file;
        std::error_code error;
        std::filesystem::create_symlink(
            source, fonts / (std::to_string(n++) + source.extension().string()), error);
        if (error) Stop("cannot link " + file + ": " + error.message());
    }

    const std::filesystem::path conf = folder / "fonts.conf";
    std::ofstream out(conf);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "  <dir>" << Escaped(fonts.string()) << "</dir>\n"
        << "  <cachedir>" << Escaped((folder / "cache").string())
        << "</cachedir>\n"
        // Every family asked for, generic or named, is this one.
        << "  <match target=\"pattern\">\n"
        << "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>"
        << Escaped(family) << "</string></edit>\n"
        << "  </match>\n</fontconfig>\n";
    out.close();
    if (!out) Stop("cannot write " + conf.string());
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    return family;
}

void ForgetTestFont() {
    if (FontFolder().empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(FontFolder(), ignored);
    FontFolder().clear();
}

}  // namespace qm::ui::test
