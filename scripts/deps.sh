#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache qtbase5-dev minpack-dev libgtest-dev libgmock-dev
          libbenchmark-dev liblapack-dev xvfb xauth clang libclang-rt-14-dev lld
          fonts-dejavu-core fonts-noto-mono fonts-urw-base35 fonts-liberation poppler-utils libpng-dev libjpeg-dev qttranslations5-l10n libboost-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
