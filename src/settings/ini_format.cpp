#include "settings/ini_format.h"

#include <unistd.h>

#include <QFileDevice>
#include <QIODevice>
#include <QStringList>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "settings/windows_1252.h"

namespace qm {

namespace {

int DigitValue(char c, int base) {
    const int lower = c | 0x20;
    const int d = c >= '0' && c <= '9'           ? c - '0'
                  : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                 : -1;
    return d < base ? d : -1;
}

bool IsSpaceOrLineBreak(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// After a backslash, at `i`: past the character it escapes, a line break pair taken as one.
qsizetype PastEscaped(QByteArrayView data, qsizetype i) {
    if (i >= data.size()) return i;
    const char next = data[i++];
    if (i < data.size() &&
        ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) {
        ++i;
    }
    return i;
}

// Past a comment that starts before `i`, and the blanks after it.
qsizetype PastComment(QByteArrayView data, qsizetype i) {
    while (i < data.size() && data[i] != '\n' && data[i] != '\r')
        ++i;
    while (i < data.size() && IsSpaceOrLineBreak(data[i]))
        ++i;
    return i;
}

// The next line from `pos` on, found as QSettings finds it: blank lines, leading blanks and
// lines starting with ';' are skipped, a quoted part or a backslash carries a value over a line
// break, and an unquoted ';' ends the line. `equals` is the place of the first '=' outside
// quotes within the line, or -1.
bool NextLine(QByteArrayView data, qsizetype& pos, QByteArrayView& line, qsizetype& equals) {
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && IsSpaceOrLineBreak(data[start]))
        ++start;
    qsizetype i = start;
    equals = -1;
    bool inQuotes = false;
    while (i < size) {
        const char c = data[i++];
        const bool lineBreak = c == '\n' || c == '\r';
        if (c == '\\') {
            i = PastEscaped(data, i);
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes && equals < 0) {
            equals = i - 1 - start;
        } else if (c == ';' && i == start + 1) {
            i = PastComment(data, i);
            start = i;
        } else if (lineBreak && i == start + 1) {
            ++start;
        } else if ((c == ';' || lineBreak) && !inQuotes) {
            --i;
            break;
        }
    }
    pos = i;
    line = data.sliced(start, i - start);
    return !line.isEmpty();
}

// A section name or key as written ("K%20e", "%U00E9", "Sub\Key") back to its text.
QString UnescapedKey(QByteArrayView escaped) {
    const QString text = QString::fromUtf8(escaped);
    QString key;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == '\\') {
            key += '/';
            ++i;
            continue;
        }
        if (text[i] == '%' && i + 1 < text.size()) {
            const qsizetype digits = text[i + 1] == 'U' ? 4 : 2;
            const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
            bool ok = false;
            const ushort code = first + digits <= text.size()
                                    ? QStringView(text).sliced(first, digits).toUShort(&ok, 16)
                                    : 0;
            if (ok) {
                key += QChar(code);
                i = first + digits;
                continue;
            }
        }
        key += text[i++];
    }
    return key;
}

void AppendEscapedKey(QByteArray& out, QStringView key) {
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        // A backslash last would take the '=' after it into the key.
        if (c == '/' && i + 1 < key.size()) {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
}

// A text as QSettings stores it: "@" doubled at the start, a text with a NUL character
// wrapped in "@String(...)".
QString WithoutAt(const QString& text) {
    if (text.startsWith('@')) {
        if (text.endsWith(')')) {
            if (text.startsWith(QLatin1String("@String("))) return text.sliced(8).chopped(1);
            if (text.startsWith(QLatin1String("@ByteArray("))) return text.sliced(11).chopped(1);
        }
        if (text.startsWith(QLatin1String("@@"))) return text.sliced(1);
    }
    return text;
}

// Adds to `text` the character of the backslash escape at `i`, and returns where the value goes
// on; -1 when the value ends within the escape.
qsizetype Unescaped(QByteArrayView raw, qsizetype i, QString& text) {
    static constexpr std::string_view kCodes = "abfnrtv\"?'\\";
    static constexpr std::string_view kCoded = "\a\b\f\n\r\t\v\"?'\\";
    const qsizetype size = raw.size();
    if (++i == size || (raw[i] == 'x' && i + 1 == size)) return -1;
    const char e = raw[i++];
    if (const std::size_t k = kCodes.find(e); k != std::string_view::npos) {
        text += QLatin1Char(kCoded[k]);
    } else if (e == 'x' || (e >= '0' && e <= '7')) {
        const int base = e == 'x' ? 16 : 8;
        bool any = e != 'x';
        auto code = static_cast<char16_t>(any ? e - '0' : 0);
        for (int d = 0; i < size && (d = DigitValue(raw[i], base)) >= 0; ++i) {
            code = static_cast<char16_t>(code * base + d);
            any = true;
        }
        if (any) text += QChar(code);
    } else if (e == '\n' || e == '\r') {
        i = PastEscaped(raw, i - 1);
    }
    return i;
}

// A text escaped, and quoted where needed, as QSettings writes it.
QByteArray EscapedValue(QString text) {
    if (text.contains(QChar::Null)) {
        text = "@String(" + text + ')';
    } else if (text.startsWith('@')) {
        text.prepend('@');
    }
    static constexpr std::string_view kCoded = "\a\b\f\n\r\t\v\"\\";
    static constexpr std::string_view kCodes = "abfnrtv\"\\";
    QByteArray out;
    bool quote = false;
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        quote = quote || c == ';' || c == ',' || c == '=';
        if (escapeHexDigit && c < 0x80 && DigitValue(static_cast<char>(c), 16) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        const std::size_t k =
            c != 0 && c < 0x80 ? kCoded.find(static_cast<char>(c)) : std::string_view::npos;
        if (k != std::string_view::npos) {
            out += '\\';
            out += kCodes[k];
        } else if (c == 0) {
            out += "\\0";
            escapeHexDigit = true;
        } else if (c <= 0x1F) {
            out += "\\x" + QByteArray::number(c, 16);
            escapeHexDigit = true;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (text[i].isHighSurrogate() && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            out += QStringView(text).sliced(i, 2).toUtf8();
            ++i;
        } else if (c == 0xFEFF || text[i].isSurrogate()) {
            // Read back as UTF-8, U+FEFF after an escape, a quote or a comma would be taken for a
            // byte order mark and dropped, and half a surrogate pair (which only an escape in the
            // file can give) has no UTF-8 at all.
            out += "\\x" + QByteArray::number(c, 16);
            escapeHexDigit = true;
        } else {
            out += QStringView(text).sliced(i, 1).toUtf8();
        }
    }
    if (quote || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

// Whether bytes written after "key=" end at the line break that follows them: no quote left
// open, and no backslash that would take the break into the value. Only a damaged last line
// of a file fails this.
bool EndsItsLine(QByteArrayView raw) {
    bool inQuotes = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            if (++i == raw.size() || (raw[i] == '\r' && i + 1 == raw.size())) return false;
        } else if (raw[i] == '"') {
            inQuotes = !inQuotes;
        }
    }
    return !inQuotes;
}

// Why the last write failed. QSettings calls the write function on the thread of the store it
// syncs, so each thread keeps its own.
QString& WriteProblem() {
    thread_local QString problem;
    return problem;
}

}  // namespace

std::optional<QString> ValueText(QByteArrayView raw) {
    const bool utf8 = raw.isValidUtf8();
    const qsizetype size = raw.size();
    QStringList items;
    QString text;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true;
    qsizetype i = 0;
    qsizetype kept = 0;  // blanks before here came from escapes or quotes and stay
    auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    auto chopBlanks = [&] {
        while (text.size() > kept && (text.back() == ' ' || text.back() == '\t'))
            text.chop(1);
    };
    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            i = Unescaped(raw, i, text);
            if (i < 0) {
                chopAtEnd = false;
                break;
            }
            kept = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
            kept = text.size();
        } else if (c == ',' && !inQuotes) {
            if (!quoted) chopBlanks();
            items << WithoutAt(text);
            text.clear();
            isList = true;
            quoted = false;
            ++i;
            skipBlanks();
            kept = 0;
        } else {
            qsizetype j = i + 1;
            while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            if (utf8) {
                text += QString::fromUtf8(raw.sliced(i, j - i));
                i = j;
            }
            for (; i < j; ++i)
                text += QChar(FromWindows1252(static_cast<unsigned char>(raw[i])));
        }
    }
    if (chopAtEnd && !quoted) chopBlanks();
    if (isList) return (items << WithoutAt(text)).join(QLatin1String(", "));
    if (text == QLatin1String("@Invalid()")) return std::nullopt;
    return WithoutAt(text);
}

bool ReadIni(QIODevice& device, QSettings::SettingsMap& map) {
    // Read no more than the limit allows, whatever size the device claims.
    const QByteArray data = device.read(kMaxSettingsFileBytes + 1);
    if (data.size() > kMaxSettingsFileBytes) return false;
    qsizetype pos = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QString section;  // with its closing '/'; empty for [General]
    QByteArrayView line;
    qsizetype equals = -1;
    while (NextLine(data, pos, line, equals)) {
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QByteArrayView name =
                line.first(close < 0 ? line.size() : close).sliced(1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else {
                section = name.compare("%general", Qt::CaseInsensitive) == 0
                              ? QString::fromLatin1(name.sliced(1))
                              : UnescapedKey(name);
                section += '/';
            }
        } else if (equals >= 0) {
            map.insert(section + UnescapedKey(line.first(equals).trimmed()),
                       line.sliced(equals + 1).toByteArray());
        }
    }
    return true;
}

bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map) {
    QByteArray out;
    auto write = [&](QStringView key, const QVariant& value) {
        AppendEscapedKey(out, key);
        out += '=';
        const QByteArray raw = value.toByteArray();
        if (value.typeId() != QMetaType::QByteArray) {
            out += EscapedValue(value.toString());
        } else if (EndsItsLine(raw)) {
            out += raw;
        } else if (const std::optional<QString> text = ValueText(raw)) {
            out += EscapedValue(*text);
        } else {
            out += "@Invalid()";
        }
        out += '\n';
    };
    // Keys outside any section first, under [General]; then each section, whose keys follow
    // each other in the map's order.
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.key().contains('/')) continue;
        if (out.isEmpty()) out += "[General]\n";
        write(it.key(), it.value());
    }
    QStringView section;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const qsizetype slash = it.key().indexOf('/');
        if (slash < 0) continue;
        const QStringView name = QStringView(it.key()).first(slash);
        if (section.isNull() || name != section) {
            if (!out.isEmpty()) out += '\n';
            out += '[';
            // Any "general" would be read as the keys outside a section.
            if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
                out += '%';
                out += name.toLatin1();
            } else {
                AppendEscapedKey(out, name);
            }
            out += "]\n";
            section = name;
        }
        write(QStringView(it.key()).sliced(slash + 1), it.value());
    }
    QString& problem = WriteProblem();
    problem.clear();
    if (device.write(out) != out.size()) {
        problem = device.errorString();
        return false;
    }
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (file == nullptr) return true;
    if (!file->flush()) {
        problem = file->errorString();
        return false;
    }
    // The text must be on the disk before the new file takes the old one's place.
    if (file->handle() >= 0 && ::fsync(file->handle()) != 0) {
        problem = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

QString LastIniWriteProblem() {
    return WriteProblem();
}

QSettings::Format IniKeepingBytes() {
    static const QSettings::Format format = QSettings::registerFormat("ini", ReadIni, WriteIni);
    return format;
}

}  // namespace qm
