#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace qm {

const char* const kNotRegularFile = "Not a regular file";

namespace {

std::string Reason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

// Writes every byte, going on after a partial write or a signal; 0 or the error number.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The file a path names: a symbolic link is followed as far as it leads to an existing file.
std::string TargetOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) return resolved;
    return path;
}

// Makes a rename in the folder last: the folder's entry is on the disk as well as the file.
// 0 or the error number.
int SyncFolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : file.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    // Some file systems cannot sync a folder; nothing is lost there.
    if (error == EINVAL || error == EROFS) error = 0;
    ::close(fd);
    return error;
}

// Creates a new file beside target with a name nobody uses; -1 with errno set on failure.
int CreateTemporary(const std::string& target, mode_t mode, std::string& name) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp" + std::to_string(random() % 1000000000u);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string SaveWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = TargetOf(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return Reason(EISDIR);
    // Opening a FIFO for writing waits for a reader that may never come, and a device is no
    // place for a file: only a regular file is replaced. Nothing is opened before this check.
    if (exists && !S_ISREG(st.st_mode)) return kNotRegularFile;
    // A file its owner made read-only is not replaced behind their back.
    if (exists && ::access(target.c_str(), W_OK) != 0) return Reason(errno);

    // A new file is its owner's only, as it holds pay figures; a replaced one keeps its own mode.
    std::string temporary;
    const int fd = CreateTemporary(target, exists ? (st.st_mode & 07777) : 0600, temporary);
    if (fd < 0) return Reason(errno);
    int error = 0;
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) error = errno;
    if (error == 0) error = WriteAll(fd, bytes);
    // The data must be on the disk before the rename makes it the file's content.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    // Without this a crash could bring back the old file, or no file at all for a new name.
    if (const int folderError = SyncFolderOf(target); folderError != 0) return Reason(folderError);
    return {};
}

}  // namespace qm
