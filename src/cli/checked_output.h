#pragma once

#include <cstdio>
#include <string_view>

namespace qm::cli {

// Everything the tool prints as its result goes through one of these, so that a full disk, a
// closed standard output or a reader that went away is noticed instead of reported as success.
// After the first failure further writes are skipped; finish() turns the failure into a message
// and a non-zero exit status.
class CheckedOutput {
  public:
    explicit CheckedOutput(std::FILE* file) : file_(file) {}

    // Writes the bytes; false when this or an earlier write failed.
    bool write(std::string_view bytes);
    // Hands what the C library still buffers to the system; false on a failure.
    bool flush();

    bool failed() const { return error_ != 0; }
    // The system's error number of the first failure, 0 when none.
    int error() const { return error_; }

    // The exit status after the last write: flushes, and on a failure says why on err and
    // returns a failure status (a reader that went away ends quietly, as the usual tools do).
    int finish(int status, std::FILE* err);

  private:
    std::FILE* file_;
    int error_ = 0;
};

// Closes a stream whose close may be where a write fails (standard output at exit); reports a
// failure as finish() does.
int CloseOutput(std::FILE* file, int status, std::FILE* err);

}  // namespace qm::cli
