#!/usr/bin/env bash
# Installs the Debian 12 packages that the build and the tests need. Touches the network only when one is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format git
    libfmt-dev libglm-dev libcli11-dev nlohmann-json3-dev libre2-dev
    libluajit-5.1-dev lua-cjson-dev lua-lpeg-dev libprotobuf-dev protobuf-compiler
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
    libfreetype-dev fonts-wqy-microhei libstb-dev librsvg2-bin libimgui-dev
    libopenal-dev libavformat-dev libavcodec-dev libswresample-dev
    libbox2d-dev librecast-dev
    libcurl4-openssl-dev libwebsockets-dev libcpp-httplib-dev ca-certificates
    libssl-dev zlib1g-dev libzip-dev
    libgtest-dev libgmock-dev libbenchmark-dev curl xvfb xdotool
)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
        missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
