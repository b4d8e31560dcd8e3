#!/usr/bin/env bash
# Runs the trainer in the simulated game: a scripted tour that opens the menu,
# walks a few pages, moves and recolours it and saves the look. Leaves the
# pictures and the settings file it wrote in a folder named at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Only what the tour runs: the simulator and the trainer it loads.
(cd "$root" && cmake --preset linux >/dev/null && cmake --build build/linux --target dustveil-sim Dustveil)
out="${1:-$(mktemp -d /tmp/dustveil-demo.XXXXXX)}"
mkdir -p "$out"
cd "$out"
"$root/build/linux/sim/dustveil-sim" --settings "$out/game" --script "$root/sim/demo/tour.script" \
  --trace "$out/trace.tsv"
echo
echo "Pictures:      $out/*.png"
echo "Settings file: $out/game/Dustveil.ini"
echo "Native trace:  $out/trace.tsv"
