#!/bin/sh
# Runs the settings-file fuzzer over the corpus kept in the repository, then
# on new inputs: FUZZER CORPUS WORK [libFuzzer options...]. What it finds new
# goes to WORK/new (emptied first), never into the repository's corpus; an
# input that fails is saved in WORK/failures, to be added to the corpus once
# the fault is fixed.
set -eu
fuzzer=$1 corpus=$2 work=$3
shift 3
rm -rf "$work/new"
mkdir -p "$work/new" "$work/failures"
exec "$fuzzer" -artifact_prefix="$work/failures/" -print_final_stats=1 "$@" "$work/new" "$corpus"
