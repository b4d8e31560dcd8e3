#!/usr/bin/env bash
# Instructions per frame for each scenario, counted by callgrind: repeatable
# for the same build whatever else the machine is doing. Each scenario runs
# twice (few and many frames); the difference divided by the extra frames
# leaves out the start-up.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bench="${DUSTVEIL_BENCH:-$root/build/linux/bench/dustveil_bench}"
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bench" --frames "$1" "$2" >/dev/null 2>"$work/log"
  sed -n 's/^summary: //p' "$work/out"
}
printf '%-32s %s\n' scenario instructions/frame
for scenario in $("$bench" --list); do
  few=$(instructions "$scenario" 100)
  many=$(instructions "$scenario" 1100)
  printf '%-32s %d\n' "$scenario" $(( (many - few) / 1000 ))
done
