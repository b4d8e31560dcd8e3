#!/usr/bin/env bash
# Runs the trainer in the simulated game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh linux
out="${1:-$(mktemp -d /tmp/dustveil-demo.XXXXXX)}"
build/linux/sim/dustveil-sim --settings "$out" --frames 120
echo "Game folder of this run: $out"
