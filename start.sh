#!/usr/bin/env bash
# Builds Tallivoranda when needed and starts it. With no schedule named, opens the example.
# Without a display it shows the program at work through the command-line tool instead.
set -euo pipefail

# A schedule path is taken relative to the caller's folder, before the script changes folder.
args=()
for arg in "$@"; do
    case "$arg" in
    -*) args+=("$arg") ;;
    *) args+=("$(realpath -m -- "$arg")") ;;
    esac
done

cd "$(dirname "$0")"
. tools/setup.sh

ensure_packages build/packages.log "${TALLIVORANDA_PACKAGES[@]}"
# No -Werror here: a newer compiler's new warnings must not keep anyone from starting the program.
# The build's many lines go to a log too; the first build takes a few minutes.
mkdir -p build
: >build/build.log
echo "Building the program (log in build/build.log)"
run_logged build/build.log "Configuring" configure build -DTALLIVORANDA_WERROR=OFF
run_logged build/build.log "Compiling" \
    cmake --build build --target tallivoranda tallivoranda-cli -j"$(nproc)"

if [ ${#args[@]} -eq 0 ] && [ -f examples/spring-league.tvd ]; then
    args=("$PWD/examples/spring-league.tvd")
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exec build/src/app/tallivoranda "${args[@]}"
fi

# No display: generate the schedule headless, as the Generate command of the window would, and
# show its summary.
cli=build/src/cli/tallivoranda-cli
schedule=${args[0]:-}
if [ -z "$schedule" ] || [ ! -f "$schedule" ]; then
    echo "No display found, and no schedule to show: ${schedule:-none given}." >&2
    exit 1
fi
out=$PWD/build/headless/$(basename "$schedule")
mkdir -p "$(dirname "$out")"
echo "No display found: generating $schedule without the window."
echo
"$cli" generate "$schedule" -o "$out"
echo
"$cli" summary "$out"
echo
echo "The generated schedule was saved as $out"
echo "To see the program's window, start it from a desktop session, or under a virtual display:"
echo "    xvfb-run -a ./start.sh"
echo "More of the command-line tool:  $cli --help"
