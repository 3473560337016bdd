#pragma once

// The settings file's format. It has the layout of QSettings' INI format, which earlier builds
// wrote: "[Section]" lines, "key=value" lines, keys %-escaped, values escaped and quoted where
// needed. That format decodes every value as UTF-8 when it reads the file and writes every value
// anew from what it decoded, so a value another program had written in a single-byte code page
// ("Ren\xe9") lost its letter at the next write of any key. This format reads the same files, but
// keeps each value read from the file as its bytes (a QByteArray in the map) and writes those
// back as they were; only values set in this run are written anew, escaped as QSettings escapes
// them.

#include <QByteArrayView>
#include <QSettings>
#include <QString>
#include <optional>

class QIODevice;

namespace qm {

// The format, registered with QSettings once.
QSettings::Format IniKeepingBytes();

// The program's own file is a few KB. A larger one is not read (nor written over): 3 million keys
// would take most of a gigabyte of memory to hold.
inline constexpr qint64 kMaxSettingsFileBytes = 256 * 1024;

// Its read and write functions, as QSettings calls them. ReadIni refuses a file larger than
// kMaxSettingsFileBytes. WriteIni does not leave the text in the file's buffer: QSaveFile writes
// that only inside its commit(), which in Qt 6.4 reports success after the write failed, and so
// would put an empty file in place of the old one on a full disk. It writes the text out and
// syncs it to the disk itself, and fails when either fails.
bool ReadIni(QIODevice& device, QSettings::SettingsMap& map);
bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map);

// Why the last WriteIni failed, in the system's words ("No space left on device"); empty after
// one that succeeded.
QString LastIniWriteProblem();

// The text of a value as it stands in the file, read as QSettings reads it: blanks around it
// dropped, quotes and backslash escapes undone, unquoted commas separating a list (given
// joined by ", "). Nothing for "@Invalid()", QSettings' mark of a value that is not there. A
// value that is not valid UTF-8 was written by an older program in the Windows-1252 code page
// (Latin-1 and a few more) and is read so.
std::optional<QString> ValueText(QByteArrayView raw);

}  // namespace qm
