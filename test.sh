#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. `./test.sh sanitize` does so under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
tools/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
