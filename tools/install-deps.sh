#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. Idempotent: it asks apt only for
# what is missing, so a machine that has everything pays one dpkg query.
#   tools/install-deps.sh [PRESET]   also what that CMake preset needs (clang and fuzz: clang 14
#                                    and its sanitizer and libFuzzer runtimes)
# The window needs SDL2, OpenGL (Mesa, whose software renderer draws where there is no graphics
# card) and the DejaVu font; its tests run under their own Xvfb X server.
set -euo pipefail
preset="${1:-default}"

packages=(
  cmake ninja-build g++ make pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libbullet-dev
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libstb-dev
  openjdk-17-jdk-headless
  libsdl2-dev libgl-dev libglx-mesa0 libgl1-mesa-dri fonts-dejavu-core
  xvfb xauth
)
case "$preset" in
  clang | fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
