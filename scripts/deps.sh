#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lumbra need, only when one of
# them is missing. Safe to run again and again.
set -euo pipefail

packages=(
    g++ make cmake binutils pkg-config
    libwxgtk3.2-dev libsdl2-mixer-dev
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
    xvfb xauth fonts-liberation2
    clang sox pcf2bdf xfonts-base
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
