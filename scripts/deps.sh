#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lumbra need, only when one of
# them is missing. Safe to run again and again.
set -euo pipefail

packages=(
    g++ make cmake binutils pkg-config
    libwxgtk3.2-dev libsdl2-mixer-dev
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
    xvfb xauth x11-utils fonts-liberation2 openbox desktop-file-utils libxml2-utils
    clang sox pcf2bdf xfonts-base zlib1g-dev locales
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# The expression tests check that numbers ignore a decimal-comma locale; make one if none exists.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
