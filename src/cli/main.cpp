#include <cstdio>

#include "cli/checked_output.h"
#include "cli/cli.h"

int main(int argc, char** argv) {
    const int status = qm::cli::RunCli(argc, argv, stdin, stdout, stderr);
    // The last bytes may only fail to reach their file when standard output is closed.
    return qm::cli::CloseOutput(stdout, status, stderr);
}
