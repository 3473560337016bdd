#pragma once

#include <string>
#include <string_view>

namespace qm {

// Writes bytes as the whole content of the file at path, so that either the new content is
// there in full or the old file stays as it was. A regular file (or a new one) is written to a
// temporary file beside it, flushed to the disk and checked, and only then renamed over the old
// one, which keeps its permissions (a new file is readable by its owner only), and the folder is
// synced; a symbolic link is followed to its file. Anything else (a FIFO, a device) is refused
// before it is opened, with kNotRegularFile. Returns an empty text on success, otherwise the
// system's reason ("No space left on device").
std::string SaveWholeFile(const std::string& path, std::string_view bytes);

extern const char* const kNotRegularFile;

}  // namespace qm
