#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing. Sourced by run and test.
set -euo pipefail

quillmark_install_deps() {
    local wanted=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
        qt6-base-dev qt6-multimedia-dev qt6-charts-dev libgl-dev libsodium-dev libfontconfig-dev
        scdoc dpkg-dev lintian desktop-file-utils appstream man-db
        # The screen tests lay out every screen under these families, each chosen by the test.
        fonts-dejavu-core fonts-liberation2 fonts-urw-base35 fonts-noto-core fonts-cantarell
        # Failed writes are tested by injecting faults into the C library's calls.
        fiu-utils libfiu-dev)
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# What CI adds: clang with libFuzzer for the fuzz runs, clang-tidy for the static checks.
quillmark_install_ci_deps() {
    local missing=()
    for p in clang libclang-rt-14-dev clang-tidy; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
