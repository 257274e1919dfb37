#!/usr/bin/env bash
# Installs the Debian 12 packages the web build needs beside the native ones: emscripten (the
# compiler, with node), dpkg-dev (to unpack Debian's source packages for the wasm libraries) and
# Chromium (the browser test). Only what is missing; sudo when not run as root.
set -euo pipefail
"$(dirname "$0")/../install-deps.sh"
packages=(emscripten dpkg-dev python3 chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
