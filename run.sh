#!/usr/bin/env bash
# Installs what is missing, builds, starts the development server and runs the client. Arguments go to the client.
# Without a display the client runs headless, and leaves a screenshot.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=$root/build/release
server_log=$build/serve.log

"$root/tools/setup.sh"
(cd "$root" && cmake --preset release && cmake --build --preset release --target vandrel vandrel-serve app)

# The client runs in the background too, so that a signal to this script ends both at once.
trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

: >"$server_log"
"$build/bin/vandrel-serve" 2>>"$server_log" &
server=$!
until grep -q '^listening' "$server_log"; do
    if ! kill -0 "$server" 2>/dev/null; then
        cat "$server_log" >&2
        exit 1
    fi
    sleep 0.05
done

arguments=("$@")
given() { [[ " ${arguments[*]} " =~ \ --($1)[\ =] ]]; }

screenshot=
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] && ! given headless; then
    arguments+=(--headless)
fi
if given headless && ! given 'replay|frames|help'; then
    screenshot=$build/screenshot.png
    {
        given scene || echo "wait-for LayerRoot/Home"
        printf 'wait 0.5\nscreenshot %s\nquit\n' "$screenshot"
    } >"$build/screenshot.replay"
    arguments+=(--replay "$build/screenshot.replay")
fi

"$build/bin/vandrel" "${arguments[@]}" &
wait $!
[[ -z $screenshot ]] || echo "Ran headless. The screenshot is $screenshot"
