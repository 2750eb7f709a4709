#!/bin/bash
# Installs the Debian 12 packages Velorin needs to build, run and test.
# Runs apt-get only when something is missing, so repeated runs are fast.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev libgif-dev libimagequant-dev libcrypt-dev libgtest-dev
  fonts-liberation fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth x11-utils xdotool imagemagick
  php8.2-cli chromium firefox-esr python3 libvips-tools clang clang-format file
  libcurl4-openssl-dev libssh-dev libssl-dev qtkeychain-qt6-dev
  python3-pyftpdlib python3-openssl openssh-server openssl curl lftp
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
