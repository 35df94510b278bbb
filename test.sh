#!/usr/bin/env bash
# Builds everything and runs every test: the full build with the GUI, then the core alone
# without Qt, so that the core can never grow a Qt dependency unnoticed, then everything once
# more in Release with the benchmarks, where the optimiser finds warnings of its own (and each
# benchmark runs once, briefly), and last a short fuzzing run; first the formatting and the
# libraries' links against what their files include. Every step always runs, and the
# last lines report each, so a failure in one never hides another.
set -uo pipefail
cd "$(dirname "$0")"
. tools/setup.sh

ensure_packages build-test/packages.log \
    "${TALLIVORANDA_PACKAGES[@]}" "${TALLIVORANDA_TEST_PACKAGES[@]}" || exit 1
jobs=$(nproc)

# run_build NAME DIR [cmake options...]: configures, builds and tests one build tree.
run_build() {
    local name=$1 dir=$2
    shift 2
    echo "== $name"
    configure "$dir" -DTALLIVORANDA_WERROR=ON "$@" &&
        cmake --build "$dir" -j"$jobs" &&
        ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

# check_format: every source file as clang-format writes it.
check_format() {
    echo "== Formatting"
    find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
}

# check_layers: each library of src/ links exactly the libraries its files include, and no two
# folders include each other.
check_layers() {
    echo "== Layers"
    tools/check-layers.sh
}

# run_elsewhere: the full build's tests once more on another day (a 29 February, the clock
# running), in a time zone far from UTC and in a locale with other digits and date formats.
# Few machines have that locale generated, and without it the C library would quietly stay in
# the C locale, so it is compiled into the build folder.
run_elsewhere() {
    echo "== Tests on 29 February 2028, UTC+14, Arabic (Egypt) locale"
    local locales=$PWD/build-test/locale
    mkdir -p "$locales"
    if ! localedef -i ar_EG -f UTF-8 "$locales/ar_EG.UTF-8"; then
        echo "The Arabic (Egypt) locale could not be compiled (package locales)."
        return 1
    fi
    LOCPATH=$locales TZ=Pacific/Kiritimati LC_ALL=ar_EG.UTF-8 LANG=ar_EG.UTF-8 \
        faketime -f "@2028-02-29 23:30:00" ctest --test-dir build-test --output-on-failure -j"$jobs"
}

# run_benchmarks: every benchmark of the Release build once, as briefly as it allows: they
# measure nothing here, they only have to run to the end.
run_benchmarks() {
    echo "== Benchmarks, one short run each"
    local bench failed=0
    for bench in build-rel/bench/*; do
        [ -f "$bench" ] && [ -x "$bench" ] || continue
        if ! QT_QPA_PLATFORM=offscreen "$bench" --benchmark_min_time=0.001 >"$bench.log" 2>&1; then
            tail -n 20 "$bench.log"
            echo "$bench failed (log in $bench.log)"
            failed=1
        fi
    done
    # The quality benchmark's quick subset; it fails where its own counts and the engine's
    # disagree. Built only where CBC is found.
    local quality=build-rel/bench/quality/tallivoranda-quality
    if [ -x "$quality" ] && ! "$quality" --leagues 3 >"$quality.log" 2>&1; then
        tail -n 20 "$quality.log"
        echo "$quality failed (log in $quality.log)"
        failed=1
    fi
    return $failed
}

results=()
status=0
# record NAME COMMAND...: runs one step and keeps its outcome for the closing lines. A step that
# cannot run here exits with 77 after saying why on its last line ("... skipped: why").
record() {
    local name=$1
    shift
    local output
    output=$(mktemp)
    "$@" | tee "$output"
    local step=${PIPESTATUS[0]}
    if [ "$step" -eq 0 ]; then
        results+=("$name: passed")
    elif [ "$step" -eq 77 ]; then
        local why
        why=$(tail -n 1 "$output")
        results+=("$name: skipped, ${why#*skipped: }")
    else
        results+=("$name: FAILED")
        status=1
    fi
    rm -f "$output"
}

record "formatting" check_format
record "layers" check_layers
record "full build" run_build "Full build (core, GUI, CLI)" build-test -DTALLIVORANDA_BENCH=OFF
if [[ " ${results[*]} " == *"full build: passed"* ]]; then
    record "full build, another day and locale" run_elsewhere
fi
record "core-only build" run_build "Core-only build (no Qt)" build-core \
    -DTALLIVORANDA_CORE_ONLY=ON -DTALLIVORANDA_BENCH=OFF
record "release build" run_build "Release build (core, GUI, CLI, benchmarks)" build-rel \
    -DCMAKE_BUILD_TYPE=Release -DTALLIVORANDA_BENCH=ON
if [[ " ${results[*]} " == *"release build: passed"* ]]; then
    record "benchmarks, short runs" run_benchmarks
fi
# A short fuzzing run of the schedule reader under the sanitizers.
record "fuzzing the reader" tools/fuzz.sh 25

echo "== Results"
printf '%s\n' "${results[@]}"
failed=$(printf '%s\n' "${results[@]}" | grep -c ': FAILED')
skipped=$(printf '%s\n' "${results[@]}" | grep -c ': skipped')
echo "Steps: $((${#results[@]} - failed - skipped)) passed, $failed failed, $skipped skipped"
exit $status
