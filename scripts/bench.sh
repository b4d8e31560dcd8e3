#!/usr/bin/env bash
# The per-frame benchmarks: time, natives, heap allocations and file opens per
# frame for each scenario, then the same scenarios in instructions per frame.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" linux
cd "$(mktemp -d)"
"$root/build/linux/bench/dustveil_bench" "$@"
"$root/scripts/bench-instructions.sh"
