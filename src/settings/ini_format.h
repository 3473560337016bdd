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

// Its read and write functions, as QSettings calls them.
bool ReadIni(QIODevice& device, QSettings::SettingsMap& map);
bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map);

// The text of a value as it stands in the file, read as QSettings reads it: blanks around it
// dropped, quotes and backslash escapes undone, unquoted commas separating a list (given
// joined by ", "). Nothing for "@Invalid()", QSettings' mark of a value that is not there. A
// value that is not valid UTF-8 was written by an older program in the Windows-1252 code page
// (Latin-1 and a few more) and is read so.
std::optional<QString> ValueText(QByteArrayView raw);

}  // namespace qm
