#!/usr/bin/env bash
# Prints the performance table of the README in one run: batch memory and instructions per row
# (callgrind counts, the same on a busy machine), the desktop program's start against an empty
# Qt main window built from bench/ (medians of alternating runs, as ratios), and how long the first
# click that plays a sound keeps the program busy.
# Usage: bench/compare.sh [BUILD_DIR] [DESKTOP_RUNS]
# Needs: the build (quillmark-calc, quillmark-probed, bench/empty_window), valgrind, /usr/bin/time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-11}
calc="$build/quillmark-calc"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Batch peak memory: one million mixed rows, and a tenth of that to show it does not grow.
"$here/make_batch.sh" 1000000 >"$tmp/big.csv"
"$here/make_batch.sh" 100000 >"$tmp/small.csv"
peak_kib() {
    /usr/bin/time -f '%M' -o "$tmp/time" "$calc" --batch "$1" >/dev/null || true
    tail -n 1 "$tmp/time"
}
big_kib=$(peak_kib "$tmp/big.csv")
small_kib=$(peak_kib "$tmp/small.csv")
csv_mib=$(($(stat -c %s "$tmp/big.csv") / 1048576))

# Instructions per row: the difference between 4000 and 2000 rows, divided by 2000.
"$here/make_batch.sh" 2000 >"$tmp/r2k.csv"
"$here/make_batch.sh" 4000 >"$tmp/r4k.csv"
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$calc" --batch "$1" "${@:2}" \
        2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
per_row() {
    local a b
    a=$(instructions "$tmp/r2k.csv" "$@")
    b=$(instructions "$tmp/r4k.csv" "$@")
    echo $(((b - a) / 2000))
}
csv_row=$(per_row)
json_row=$(per_row --json)

# Desktop start: each run reports its first frame (time since launch, shared libraries loaded,
# peak resident memory) and ends. The program and the empty window take turns.
first_frame() {
    HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run" \
        QT_QPA_PLATFORM=offscreen QUILLMARK_FIRST_FRAME_PROBE=$(date +%s%N) "$1" 2>&1 |
        sed -n 's/^\(first-frame-us\|shared-libraries\|rss-kib\) //p' | tr '\n' ' '
    echo
}
mkdir -p "$tmp/home" "$tmp/run" && chmod 700 "$tmp/run"
: >"$tmp/program"
: >"$tmp/empty"
for _ in $(seq "$runs"); do
    first_frame "$build/quillmark-probed" >>"$tmp/program"
    first_frame "$build/bench/empty_window" >>"$tmp/empty"
done
# The first click that plays a sound, which loads the sound module: how long the click keeps the
# window busy, against a later click that plays the sound already loaded; how long until the sound
# is made, and the longest the window was busy meanwhile (medians).
first_sound() {
    HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/run" \
        QT_QPA_PLATFORM=offscreen QUILLMARK_FIRST_SOUND_PROBE=1 "$build/quillmark-probed" 2>&1 |
        sed -n 's/^\(first-sound-us\|next-sound-us\|shared-libraries-before\|shared-libraries-after\|sound-ready-us\|longest-stall-us\) //p' |
        tr '\n' ' '
    echo
}
: >"$tmp/sound"
for _ in $(seq "$(((runs + 1) / 2))"); do
    first_sound >>"$tmp/sound"
done

median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
ms() { awk -v u="$1" 'BEGIN {printf "%.1f ms", u / 1000}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }
p_us=$(median "$tmp/program" 1)
e_us=$(median "$tmp/empty" 1)
p_libs=$(median "$tmp/program" 2)
e_libs=$(median "$tmp/empty" 2)
p_kib=$(median "$tmp/program" 3)
s_us=$(median "$tmp/sound" 1)
s_next_us=$(median "$tmp/sound" 2)
s_libs=$(($(median "$tmp/sound" 4) - $(median "$tmp/sound" 3)))
s_ready_us=$(median "$tmp/sound" 5)
s_stall_us=$(median "$tmp/sound" 6)
e_kib=$(median "$tmp/empty" 3)

echo "| measure | measured | target |"
echo "|---|---|---|"
echo "| \`quillmark-calc --batch\` peak memory, 1,000,000 mixed rows (${csv_mib} MiB CSV) | $(mib "$big_kib") ($(mib "$small_kib") at 100,000 rows) | under 8 MiB |"
echo "| instructions per batch row, CSV out, mixed states | $csv_row | under 4,000 |"
echo "| instructions per batch row, \`--json\` out | $json_row | under 6,000 |"
echo "| desktop program, start to first frame, against an empty Qt 6 QMainWindow | $(ratio "$p_us" "$e_us") ($((p_us / 1000)) ms against $((e_us / 1000)) ms; $p_libs shared libraries loaded against $e_libs) | 1.3x |"
echo "| desktop program, peak memory at first frame, same comparison | $(ratio "$p_kib" "$e_kib") ($(mib "$p_kib") against $(mib "$e_kib")) | 1.3x |"
echo "| desktop program, first click that plays a sound (loads the sound module) | window busy $(ms "$s_us") for the click ($(ms "$s_next_us") for a later one) and at most $(ms "$s_stall_us") at a time until the sound is ready $(ms "$s_ready_us") after it ($s_libs shared libraries loaded) | under one frame (16.7 ms) |"
