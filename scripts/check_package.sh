#!/usr/bin/env bash
# Builds the Debian package from the install rules of a built tree and checks it the way a
# distribution would: the files in their places, lintian without errors, the desktop entry and
# AppStream metainfo valid, the manual pages rendering cleanly, the manual page and the shell
# completion covering every option of quillmark-calc, the package installing into a scratch root
# with dpkg, its programs running from there, and its removal leaving nothing behind.
#   scripts/check_package.sh [BUILD-DIR]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
id=org.quillmark.Quillmark

fail() {
    echo "check_package: $*" >&2
    exit 1
}
step() { echo "== $*"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
deb="$build/quillmark_${version}_$(dpkg --print-architecture).deb"

step "cpack -G DEB"
rm -f "$deb"
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; fail "cpack failed"; }
[ -f "$deb" ] || fail "cpack did not write $(basename "$deb")"
echo "$(basename "$deb"): $(dpkg-deb --field "$deb" Depends)"

step "dpkg-deb --contents"
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
for f in /usr/bin/quillmark /usr/bin/quillmark-calc \
    /usr/share/quillmark/help/index.html /usr/share/quillmark/help/w4.html \
    /usr/share/quillmark/help/keywords.tsv /usr/share/quillmark/ALBSlide.wav \
    /usr/share/quillmark/3dbink.wav /usr/share/quillmark/quillmark.png \
    /usr/share/quillmark/quillmark-16.png "/usr/share/icons/hicolor/16x16/apps/$id.png" \
    "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
    "/usr/share/icons/hicolor/256x256/apps/$id.png" "/usr/share/icons/hicolor/64x64/apps/$id.png" \
    /usr/share/man/man1/quillmark.1.gz /usr/share/man/man1/quillmark-calc.1.gz \
    /usr/share/bash-completion/completions/quillmark-calc \
    /usr/share/doc/quillmark/copyright /usr/share/doc/quillmark/changelog.gz \
    /usr/libexec/quillmark/libquillmark_extras.so; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing of the build or the tests comes along.
if grep -E '/(tests?|bench|fuzz)/|_test$|\.a$|/usr/local' <<<"$contents"; then
    fail "the package holds files that are not part of the program"
fi

step "lintian"
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -q '^E: ' <<<"$lintian_out"; then
    echo "$lintian_out"
    fail "lintian reports errors"
fi
echo "${lintian_out:-no warnings}"

step "dpkg -i into a throw-away root; apt resolves the dependencies here"
# dpkg installs into a scratch root of its own (the libraries come from this machine, so their
# packages are not asked for there); apt checks against this machine's packages that every
# dependency can be met.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root -i "$deb" >"$root/dpkg.log" 2>&1 ||
    { cat "$root/dpkg.log"; fail "dpkg -i failed"; }
apt-get install --simulate "$deb" >"$root/apt.log" 2>&1 ||
    { cat "$root/apt.log"; fail "apt cannot meet the package's dependencies"; }

step "desktop-file-validate, appstreamcli validate"
desktop-file-validate "$root/usr/share/applications/$id.desktop"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "desktop entry icon is not $id"
grep -qx "Exec=quillmark" "$root/usr/share/applications/$id.desktop" || fail "desktop entry runs something else"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo has no release $version"

step "man --warnings"
for page in quillmark quillmark-calc; do
    warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; fail "$page(1) renders with warnings"; }
done

step "quillmark-calc from the installed root"
calc="$root/usr/bin/quillmark-calc"
"$calc" --version | grep -qF "quillmark-calc $version" || fail "--version does not say $version"
"$calc" --version
"$calc" --income 500 --status single --exemptions 1 | grep -qF 'Check Amt:' ||
    fail "the unpacked quillmark-calc does not calculate"
if ldd "$root/usr/bin/quillmark" | grep -q 'not found'; then
    ldd "$root/usr/bin/quillmark"
    fail "the desktop program needs a library the package does not depend on"
fi

step "the module loaded on first use is a plug-in of the program's interface"
# The program looks for it in ../libexec/quillmark from its own folder and refuses one built for
# another version of the interface: both name the same interface id.
iid=$(grep -aoE 'org\.quillmark\.Extras/[0-9.]+' "$root/usr/bin/quillmark" | sort -u)
[ "$(wc -l <<<"$iid")" -eq 1 ] && [ -n "$iid" ] || fail "quillmark does not name exactly one extras interface"
grep -qaF "$iid" "$root/usr/libexec/quillmark/libquillmark_extras.so" ||
    fail "the installed module is not a plug-in of $iid"
echo "$iid"

step "quillmark starts from the installed root"
# It runs until stopped; a start that ends by itself has failed. Its settings file appears where
# quillmark(1) says, readable by its owner only.
status=0
XDG_CONFIG_HOME="$root/config" QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/quillmark" \
    >"$root/start.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$root/start.log"; fail "quillmark ended with status $status"; }
settings="$root/config/Quillmark/Quillmark98.ini"
[ "$(stat -c %a "$settings" 2>/dev/null)" = 600 ] || fail "no owner-only settings file $settings"

step "every option documented and completed"
options=$("$calc" --help | grep -oE '(^|[ ,|])--?[a-z0-9][a-z0-9-]*' | sed 's/^[ ,|]//' | sort -u)
man_text=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/quillmark-calc.1.gz" 2>/dev/null)
completion="$root/usr/share/bash-completion/completions/quillmark-calc"
# What completing the words after quillmark-calc offers, with and without the bash-completion
# package's helpers (the script works either way).
complete_words() {
    local line="quillmark-calc $*" helpers=/usr/share/bash-completion/bash_completion
    for with in yes no; do
        [ $with = no ] || [ -f $helpers ] || continue
        bash -c '[ "$1" = yes ] && source "$2"; source "$3"; shift 3
            COMP_LINE=$1; COMP_POINT=${#1}; shift; COMP_WORDS=(quillmark-calc "$@")
            COMP_CWORD=$#; _quillmark_calc quillmark-calc "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
            printf "%s\n" "${COMPREPLY[@]}"' _ $with $helpers "$completion" "$line" "$@"
    done | sort -u
}
[ "$(complete_words --frequency mon)" = monthly ] || fail "completion of --frequency values fails"
[ "$(complete_words --state 'New\ J')" = 'New\ Jersey' ] || fail "completion of state names fails"
offered=$(complete_words -)
missing=""
for option in $options; do
    grep -qE -- "(^|[ ,])$option( |,|$)" <<<"$man_text" || missing+=" $option(man)"
    [[ $option == --* ]] || continue  # -h is the short form of --help
    grep -qxF -- "$option" <<<"$offered" || missing+=" $option(completion)"
done
[ -z "$missing" ] || fail "quillmark-calc --help lists options not covered:$missing"
echo "$(wc -w <<<"$options") options covered"

step "dpkg -r leaves nothing behind"
dpkg --root="$root" --force-not-root -r quillmark >"$root/dpkg.log" 2>&1 ||
    { cat "$root/dpkg.log"; fail "dpkg -r failed"; }
left=$(find "$root/usr" -type f 2>/dev/null || true)
[ -z "$left" ] || { echo "$left"; fail "files left after removal"; }
echo "package checks passed: $(basename "$deb")"
