#include "cli/checked_output.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/cli.h"

namespace qm::cli {

namespace {

// The error number of a failed stdio call; EIO when the library did not set one.
int LastError() {
    return errno != 0 ? errno : EIO;
}

int Report(int error, int status, std::FILE* err) {
    if (error == 0) return status;
    if (error != EPIPE) {
        const std::string message =
            std::string("quillmark-calc: write error: ") + std::strerror(error) + "\n";
        std::fputs(message.c_str(), err);
        std::fflush(err);
    }
    return status == kExitOk ? kExitFailed : status;
}

}  // namespace

bool CheckedOutput::write(std::string_view bytes) {
    if (error_ != 0) return false;
    if (bytes.empty()) return true;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
        std::ferror(file_) != 0) {
        error_ = LastError();
        return false;
    }
    return true;
}

bool CheckedOutput::flush() {
    if (error_ != 0) return false;
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0) {
        error_ = LastError();
        return false;
    }
    return true;
}

int CheckedOutput::finish(int status, std::FILE* err) {
    flush();
    return Report(error_, status, err);
}

int CloseOutput(std::FILE* file, int status, std::FILE* err) {
    // A failure the stream already had was reported by finish(); only a new one is told here.
    const bool hadError = std::ferror(file) != 0;
    errno = 0;
    if (std::fclose(file) != 0 && !hadError) return Report(LastError(), status, err);
    return status;
}

}  // namespace qm::cli
