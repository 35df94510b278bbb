#!/usr/bin/env bash
# Builds everything and runs every test: the full build with the GUI, then the core alone
# without Qt, so that the core can never grow a Qt dependency unnoticed. Both builds always run,
# and the last lines report each, so a failure in the first never hides the second.
set -uo pipefail
cd "$(dirname "$0")"
. tools/setup.sh

ensure_packages "${TALLIVORANDA_PACKAGES[@]}" || exit 1
jobs=$(nproc)

# run_build NAME DIR [cmake options...]: configures, builds and tests one build tree.
run_build() {
    local name=$1 dir=$2
    shift 2
    echo "== $name"
    configure "$dir" -DTALLIVORANDA_WERROR=ON "$@" &&
        cmake --build "$dir" -j"$jobs" &&
        ctest --test-dir "$dir" --output-on-failure
}

# check_format: every source file as clang-format writes it.
check_format() {
    echo "== Formatting"
    find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
}

# run_elsewhere: the full build's tests once more on another day (a 29 February, the clock
# running), in a time zone far from UTC and in a locale with other digits and date formats.
run_elsewhere() {
    echo "== Tests on 29 February 2028, UTC+14, Arabic (Egypt) locale"
    TZ=Pacific/Kiritimati LC_ALL=ar_EG.UTF-8 LANG=ar_EG.UTF-8 \
        faketime -f "@2028-02-29 23:30:00" ctest --test-dir build-test --output-on-failure
}

results=()
status=0
# record NAME COMMAND...: runs one step and keeps its outcome for the closing lines.
record() {
    local name=$1
    shift
    if "$@"; then
        results+=("$name: passed")
    else
        results+=("$name: FAILED")
        status=1
    fi
}

record "formatting" check_format
record "full build" run_build "Full build (core, GUI, CLI, benchmarks)" build-test
if [[ " ${results[*]} " == *"full build: passed"* ]]; then
    record "full build, another day and locale" run_elsewhere
fi
record "core-only build" run_build "Core-only build (no Qt)" build-core \
    -DTALLIVORANDA_CORE_ONLY=ON -DTALLIVORANDA_BENCH=OFF

# A short fuzzing run of the schedule reader under the sanitizers, where clang is present.
if command -v clang++ >/dev/null 2>&1; then
    echo "== Fuzzing the schedule reader"
    record "fuzzing the reader" tools/fuzz.sh 25
fi

echo "== Results"
printf '%s\n' "${results[@]}"
failed=$(printf '%s\n' "${results[@]}" | grep -c FAILED)
echo "Steps: $((${#results[@]} - failed)) passed, $failed failed"
exit $status
