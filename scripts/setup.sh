#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when they are missing.
# Extra package names given as arguments are installed too (scripts/pg.sh adds the PostgreSQL
# server and driver this way, so the default build and tests do not need them).
set -euo pipefail
packages=(build-essential cmake ninja-build ccache pkg-config qt6-base-dev libqt6sql6-sqlite
  libsqlite3-dev sqlite3 libpq-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang-format xvfb xauth fonts-dejavu-core qt6-translations-l10n python3
  desktop-file-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
