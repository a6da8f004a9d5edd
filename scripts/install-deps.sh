#!/usr/bin/env bash
# Installs the build and test tools on Debian 12, only those that are missing.
# Usage: install-deps.sh [--sanitize]
set -euo pipefail

packages=(build-essential cmake make libgtest-dev libgmock-dev libbenchmark-dev locales
  # desktop program: Qt 6 widgets, charts, OpenGL widgets, SVG and printing; the workbook writer
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libgl-dev libxlsxwriter-dev
  # the study file reader of torven-study
  nlohmann-json3-dev
  # the Python module torven and its tests (pandas and matplotlib for to_pandas and the example)
  python3-dev pybind11-dev python3-pybind11 python3-pytest python3-matplotlib python3-pandas
  # the one-node Slurm cluster of the study test
  slurm-wlm munge
  # its tests: a virtual X server for the OpenGL view, fonts, and unzip to look into workbooks
  xvfb xauth fonts-liberation unzip
  # the calculation report's tests: its text, page count and page pictures
  poppler-utils
  # the Debian package: dpkg-shlibdeps finds its library dependencies, file tells programs apart
  dpkg-dev file
  # software OpenGL for the virtual X server
  libgl1-mesa-dri libglx-mesa0)
# --sanitize: the compiler and runtimes of the sanitizer and fuzzing build.
if [ "${1:-}" = "--sanitize" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg -s "$package" >/dev/null 2>&1; then
    missing+=("$package")
  fi
done

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A decimal-comma locale, so the tests can show that files are still written with points.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "de_DE.UTF-8 not available; the comma-locale tests will be skipped"
fi
