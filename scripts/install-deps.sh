#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 or Ubuntu.
# Packages already present are left alone; nothing is installed when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-qpa-plugins
  # Qt's own translations: its file, print and message dialogs and standard buttons in the interface's language
  qt6-translations-l10n
  # the program's own translations: lupdate and lrelease, and the CMake functions that run them
  qt6-l10n-tools qt6-tools-dev
  # the Traditional Chinese translations, made from the Chinese (scripts/translations.py traditional)
  opencc
  # the payroll saved as .xlsx, and the test that reads it back with a real reader
  libxlsxwriter-dev python3-openpyxl
  # the Chinese face the built-in interface font is taken from, and fontTools that takes it
  fonts-wqy-microhei
  python3 python3-fonttools
  # the bonus planning chart (Qt Charts needs the OpenGL development files, which it does not pull in)
  qt6-charts-dev
  libqt6opengl6-dev
  # the sanitizer build and the fuzzers
  clang libclang-rt-14-dev
  # the .deb: dependencies computed by dpkg-shlibdeps, inspected with dpkg-deb
  dpkg-dev
  # the .deb: CPack tells the program's binary from other files with it
  file
  # the package check: desktop-file-validate for the desktop entry
  desktop-file-utils
  # the package check: appstreamcli for the AppStream metainfo, lintian for the .deb as a whole
  appstream lintian
  # the format and static checks (scripts/lint.sh)
  clang-format-14 clang-tidy-14
  # the benchmarks (qinghe_bench)
  libbenchmark-dev
  # a compiler cache: the builds of the test command that compile the same sources again take them from it
  ccache
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
