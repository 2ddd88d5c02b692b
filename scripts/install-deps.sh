#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need.
# Does nothing when all of them are present already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  uuid-dev libpugixml-dev
  libepoxy-dev libegl-dev libegl1 libegl-mesa0 libgl1-mesa-dri libgbm1 libx11-dev libxext-dev
  xvfb xauth libxtst-dev libxrandr-dev
  libglfw3-dev libimgui-dev libgl1
  libstb-dev libgif-dev libspng-dev libimagequant-dev
  libfreetype-dev libfontconfig-dev libglu1-mesa-dev fonts-liberation2 fonts-arphic-uming
  libassimp-dev zlib1g-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
  libcli11-dev bsdutils man-db groff-base zsh
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-tools gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good python3-gi gir1.2-gstreamer-1.0
  libobs-dev obs-studio x11-apps
  chromium
  clang-16 libclang-rt-16-dev llvm-16
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
