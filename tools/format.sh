#!/usr/bin/env bash
# Formats the C++ sources in place; with --check, only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src standins tools tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs --null --max-args=40 --max-procs="$(nproc)" clang-format "${mode[@]}"
