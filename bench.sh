#!/usr/bin/env bash
# Installs what is missing, builds and runs the benchmarks. Arguments go to them: --benchmark_filter=Shape
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
cmake --preset release
cmake --build --preset release --target vandrel-bench
exec build/release/bin/vandrel-bench "$@"
