#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. Idempotent: it asks apt only for
# what is missing, so a machine that has everything pays one dpkg query.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libbullet-dev
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libstb-dev
  openjdk-17-jdk-headless
)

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
