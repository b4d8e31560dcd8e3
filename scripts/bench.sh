#!/usr/bin/env bash
# The per-frame benchmarks: time, natives, heap allocations and file opens per
# frame for each scenario, then the same scenarios in instructions per frame,
# then an hour of play: the trainer's live heap bytes after warm-up and at the
# end, and LeakSanitizer's leak check as it exits (either failing fails this).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" linux
cd "$(mktemp -d)"
"$root/build/linux/bench/dustveil_bench" "$@"
"$root/scripts/bench-instructions.sh"
"$root/build/linux/bench/long_play"
