#!/usr/bin/env bash
# InstallTreeTest.sh BUILD_DIR WRITE_FIXTURES: installs the build into a temporary prefix, checks
# the desktop entry and the MIME package, and starts the installed program through bin/lumbra
# with a project, as the desktop entry does; the project's title in the caption shows that the
# program found its plug-in beside itself through the link. Needs a display (DISPLAY).
set -euo pipefail
build=$1
write_fixtures=$2
work=$(mktemp -d)
program=""
cleanup() {
    if [[ -n "$program" ]]; then
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

[[ -L $prefix/bin/lumbra ]] || fail "no bin/lumbra link"
installed=$(readlink -f "$prefix/bin/lumbra")
beside=$(dirname "$installed")
for file in lumbra Lumbra.qel Fonts/font1.vlf Fonts/font2.vlf help/lumbra.hhp; do
    [[ -e $beside/$file ]] || fail "$file is not beside the program in $beside"
done

entry=$prefix/share/applications/vemra-lumbra.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=lumbra %f' "$entry" || fail "the desktop entry does not start lumbra"
mime=$prefix/share/mime/packages/vemra-lumbra.xml
xmllint --noout "$mime" || fail "the MIME package is not well-formed XML"
glob=$(xmllint --xpath "string(/*[local-name()='mime-info']/*[local-name()='mime-type'][@type='application/x-vemra-lumbra']/*[local-name()='glob']/@pattern)" "$mime")
[[ $glob == '*.lbp' ]] || fail "the MIME package does not claim *.lbp (got '$glob')"

"$write_fixtures" "$beside" "$work"
mkdir -p "$work/config"
# From elsewhere, found on the PATH as the desktop finds it.
cd "$work"
PATH="$prefix/bin:$PATH" XDG_CONFIG_HOME=$work/config GDK_BACKEND=x11 NO_AT_BRIDGE=1 \
    SDL_AUDIODRIVER=dummy lumbra greeting.lbp >"$work/program.log" 2>&1 &
program=$!
for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"VemraLumbra - greeting.lbp"'; then
        [[ $(readlink -f "/proc/$program/exe") == "$installed" ]] || fail "another program ran"
        echo "the installed program opened greeting.lbp"
        exit 0
    fi
    kill -0 "$program" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program ended"; }
    sleep 0.2
done
cat "$work/program.log" >&2
fail "the installed program did not show greeting.lbp"
