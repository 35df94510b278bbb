#!/usr/bin/env bash
# Takes the screenshots of the help pages (help/images/*.png) from the program itself: starts it
# with the example schedule on a virtual display, opens each window through its menu command or
# key, and captures the window.
#
#   tools/help-screenshots.sh [PROGRAM]     (default build/src/app/tallivoranda)
#
# Needs xvfb, twm (with xfonts-base, whose fonts it opens), xdotool and ImageMagick. HELP_DISPLAY chooses the display (default :93).
# Settings go to a temporary home folder, so every run starts from the same window places.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/src/app/tallivoranda}
out=$top/help/images
display=${HELP_DISPLAY:-:93}
[ -x "$program" ] || { echo "No program at $program: build it first." >&2; exit 1; }
for tool in Xvfb twm xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing." >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# No key repeat: a key held while a modal window opens must not type into it.
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -ardelay 60000 -arinterval 60000 \
    >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
export LC_ALL=C.UTF-8 LANG=en_GB.UTF-8 TZ=UTC
sleep 1
printf 'RandomPlacement\nDecorateTransients\n' >"$work/.twmrc"
twm >/dev/null 2>&1 &
pids+=($!)
# The program, started afresh with the example for each group of windows, so that no dialog has
# to be closed by keys it may keep for itself.
program_pid=
fresh() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    cp "$top/examples/spring-league.tvd" "$work/spring-league.tvd"
    "$program" "$work/spring-league.tvd" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
    local main
    main=$(window "Tallivoranda - spring-league.tvd")
    xdotool windowsize --sync "$main" 860 520 2>/dev/null || true
    sleep 1
}

# The window whose title matches, waited for (up to ten seconds).
window() {
    local id tries=0
    while ! id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) || [ -z "$id" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            echo "No window \"$1\" came up; the screen is in help-screenshots-failed.png." >&2
            import -window root help-screenshots-failed.png || true
            cat "$work/program.log" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "$id"
}

# Keys to the window with the title, after giving it the focus.
keys() {
    local id
    id=$(window "$1")
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    sleep 0.3
    # Real key presses (not events sent to the window), so that an open menu takes its letter.
    xdotool key --delay 150 "$@" 2>/dev/null || true
    sleep 0.8
}

# The window with the title resized to width x height.
size() {
    local id
    id=$(window "$1")
    xdotool windowsize --sync "$id" "$2" "$3" 2>/dev/null || true
    sleep 0.5
}

# The window with the title into help/images/NAME.png, in few colours so that it stays small.
shot() {
    local id
    id=$(window "$1")
    sleep 0.8
    import -window "$id" "$work/$2.png"
    convert "$work/$2.png" -strip -colors 96 -define png:compression-level=9 "$out/$2.png"
    echo "$2.png: $(stat -c %s "$out/$2.png") bytes"
}

mkdir -p "$out"
main="Tallivoranda - spring-league"

fresh
shot "$main" main-window
keys "$main" alt+s g
shot "Generate Schedule" generate
keys "Generate Schedule" Return
shot "^Progress$" progress

fresh
keys "$main" alt+d t
shot "^Teams$" teams

fresh
keys "$main" alt+d c
shot "^Team Locations$" team-locations

fresh
keys "$main" alt+d d
shot "^Dates$" dates
keys "^Dates$" Right Right F4
shot "^Playing Days$" playing-days

fresh
keys "$main" alt+s m
shot "^Modify Round" modify

fresh
keys "$main" alt+v f
shot "^Filters$" filter

fresh
keys "$main" alt+v s
shot "^Schedule Summary$" schedule-summary

fresh
keys "$main" alt+v l
size "^Location Summary$" 720 300
shot "^Location Summary$" location-summary

fresh
keys "$main" alt+v t
shot "^Time Summary$" time-summary
