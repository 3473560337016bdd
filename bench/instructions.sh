#!/usr/bin/env bash
# Instructions of one calculation with its stub, counted by callgrind (repeatable on a busy
# machine): the difference between 2N and N calculations, divided by N.
# Usage: bench/instructions.sh BUILD_DIR [STATE_CODE]
set -euo pipefail
build=${1:-build}
state=${2:-0}
count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bench/count_instructions" "$1" "$state" 2>&1 |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
n=2000
a=$(count $n)
b=$(count $((2 * n)))
echo "instructions per calculation with stub (state $state): $(((b - a) / n))"
