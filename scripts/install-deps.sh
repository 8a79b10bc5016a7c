#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  qt6-base-dev qt6-base-dev-tools
  libgtest-dev libgmock-dev
  zlib1g-dev libjpeg-dev libpng-dev libgif-dev
  libcurl4-openssl-dev libcrypt-dev
  fonts-liberation2 fonts-wqy-microhei fonts-dejavu-core fontconfig
  xdg-utils
  python3 python3-aiosmtpd openssl imagemagick
  xvfb xauth xdotool xclip
  qpdf poppler-utils
  x11-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}; run this script as root to install them." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
