#!/usr/bin/env bash
# Installs what is missing, builds and runs the client. Arguments go to the client.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/setup.sh"
(cd "$root" && cmake --preset release && cmake --build --preset release --target vandrel app)
exec "$root/build/release/bin/vandrel" "$@"
