#!/usr/bin/env bash
# Builds the Windows plugin and the Linux trainer, simulator and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in "$@"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
