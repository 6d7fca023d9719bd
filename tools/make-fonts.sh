#!/usr/bin/env bash
# make-fonts.sh: remakes the sign's default fonts data/Fonts/font1.vlf (5x7) and font2.vlf (6x10)
# from the public-domain X11 misc-fixed fonts of Debian's xfonts-base (pcf2bdf turns their PCF
# files into BDF). Compiles its own copy of bdf2vlf, or uses $BDF2VLF when that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fonts=/usr/share/fonts/X11/misc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

converter=${BDF2VLF:-}
if [[ -z "$converter" ]]; then
    converter=$work/bdf2vlf
    c++ -std=c++20 -O2 -I "$root" -o "$converter" \
        "$root/tools/bdf2vlf.cpp" "$root/tools/BdfFont.cpp" "$root/tools/VlfWriter.cpp"
fi

# make SOURCE TARGET: SOURCE is the Unicode (ISO10646-1) face, so that Windows-1252's
# characters 128 to 159 are found as well as ASCII and Latin-1.
make() {
    gzip -dc "$fonts/$1.pcf.gz" >"$work/$1.pcf"
    pcf2bdf -o "$work/$1.bdf" "$work/$1.pcf"
    "$converter" --charset cp1252 --spacing 1 "$work/$1.bdf" "$root/data/Fonts/$2"
}

mkdir -p "$root/data/Fonts"
make 5x7 font1.vlf
make 6x10 font2.vlf
