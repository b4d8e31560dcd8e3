#!/usr/bin/env bash
# Builds the release package for players: dist/Dustveil-<version>-win64.zip
# with Dustveil.asi, a commented Dustveil.ini generated from the settings
# table, and README.txt. Build folders default to the presets'
# (build/windows, build/linux); DUSTVEIL_WINDOWS_BUILD and DUSTVEIL_LINUX_BUILD
# choose others.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
win="${DUSTVEIL_WINDOWS_BUILD:-$root/build/windows}"
lin="${DUSTVEIL_LINUX_BUILD:-$root/build/linux}"

cmake -S "$root" -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$win" --target Dustveil
cmake -S "$root" -B "$lin" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSTVEIL_WINDOWS_BUILD_DIR="$win" >/dev/null
cmake --build "$lin" --target dustveil-ini

version="$("$lin/package/dustveil-ini" --version)"
stage="$(mktemp -d /tmp/dustveil-package.XXXXXX)"
trap 'rm -rf "$stage"' EXIT
cp "$win/src/Dustveil.asi" "$stage/Dustveil.asi"
"$lin/package/dustveil-ini" "$stage/Dustveil.ini"
# Windows line ends, for Notepad.
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' "$root/package/Players.txt" >"$stage/README.txt"

zip_file="$root/dist/Dustveil-$version-win64.zip"
mkdir -p "$root/dist"
rm -f "$zip_file"
(cd "$stage" && zip -q -X "$zip_file" Dustveil.asi Dustveil.ini README.txt)
echo "$zip_file"
