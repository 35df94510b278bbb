#!/usr/bin/env bash
# Fuzzes the schedule reader for a while: builds the fuzz target with clang (core only, with
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz and runs it, seeded with the
# test schedules, the broken-file corpus and the examples. Findings go to build-fuzz/findings.
#
#   tools/fuzz.sh [SECONDS]      default 25 seconds
#
# Exit status: 0 when the run found nothing or clang is not installed (the run is skipped),
# 1 when the build failed or the fuzzer found a fault.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-25}
compiler=""
for candidate in clang++-14 clang++; do
    if command -v "$candidate" >/dev/null 2>&1; then
        compiler=$(command -v "$candidate")
        break
    fi
done
if [ -z "$compiler" ]; then
    echo "Fuzzing skipped: clang++ is not installed."
    exit 0
fi

dir=build-fuzz
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
echo "== Fuzzing the schedule reader for ${seconds} s ($compiler)"
mkdir -p "$dir"
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
    "${launcher[@]}" -DTALLIVORANDA_CORE_ONLY=ON -DTALLIVORANDA_BENCH=OFF \
    -DTALLIVORANDA_FUZZ=ON &&
    cmake --build "$dir" -j"$(nproc)" --target reader_fuzz; } >"$dir/build.log" 2>&1; then
    tail -n 40 "$dir/build.log"
    echo "fuzz: the build failed (log in $dir/build.log)"
    exit 1
fi

mkdir -p "$dir/corpus" "$dir/findings"
# The first folder is the growing corpus; the others only seed it. A single input that runs
# for more than 10 s is a hang; one that needs more than 2 GB is a huge allocation.
"$dir/fuzz/reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -dict=fuzz/schedule.dict -artifact_prefix="$dir/findings/" \
    -print_final_stats=1 "$dir/corpus" tests/data/schedules tests/data/broken examples \
    2>"$dir/fuzz.log"
status=$?
grep -E '^stat::number_of_executed_units|^(==[0-9]+==|FINDING|SUMMARY)' "$dir/fuzz.log"
if [ $status -ne 0 ]; then
    echo "fuzz: a finding; the input is in $dir/findings, the log in $dir/fuzz.log"
    exit 1
fi
echo "fuzz: no finding"
