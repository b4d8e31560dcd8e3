#!/usr/bin/env bash
# Every test: installs what it needs, builds both targets and the sanitizer
# build, and runs the test suites.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh windows linux asan
ctest --preset asan
ctest --preset linux
