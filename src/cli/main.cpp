#include <cstdio>

#include "cli/cli.h"

int main(int argc, char** argv) {
    return qm::cli::RunCli(argc, argv, stdin, stdout, stderr);
}
