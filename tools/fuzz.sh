#!/usr/bin/env bash
# Fuzzes the schedule reader for a while: builds the fuzz target with clang (core only, with
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz and runs it, seeded with the
# test schedules, the broken-file corpus and the examples. Findings go to build-fuzz/findings.
#
#   tools/fuzz.sh [SECONDS]      default 25 seconds
#
# Exit status: 0 when the run found nothing, 1 when the build failed, the fuzzer found a fault or
# the fuzz target left files behind, 77 when the run is skipped because clang or its runtime is
# not installed (the last line says which, after "skipped: ").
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
    echo "Fuzzing skipped: clang++ is not installed; apt-get install clang-14 libclang-rt-14-dev"
    exit 77
fi

dir=build-fuzz
mkdir -p "$dir"
# clang only recommends its runtime; without it the sanitizers and libFuzzer do not link, and
# the build below would fail for a reason that is no fault of the code.
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
    >"$dir/probe.cpp"
if ! "$compiler" -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" \
    >"$dir/probe.log" 2>&1; then
    echo "Fuzzing skipped: clang's runtime is not installed; apt-get install libclang-rt-14-dev"
    exit 77
fi
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
echo "== Fuzzing the schedule reader for ${seconds} s ($compiler)"
if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$compiler" \
    "${launcher[@]}" -DTALLIVORANDA_CORE_ONLY=ON -DTALLIVORANDA_BENCH=OFF \
    -DTALLIVORANDA_FUZZ=ON &&
    cmake --build "$dir" -j"$(nproc)" --target reader_fuzz; } >"$dir/build.log" 2>&1; then
    tail -n 40 "$dir/build.log"
    echo "fuzz: the build failed (log in $dir/build.log)"
    exit 1
fi

# The fuzz target keeps its scratch files in a folder of the temporary folder, which here is one
# of the build's own, so that a run stopped by a finding leaves nothing in the system's.
scratch=$PWD/$dir/tmp
rm -rf "$scratch"
mkdir -p "$dir/corpus" "$dir/findings" "$scratch"
# The first folder is the growing corpus; the others only seed it. A single input that runs
# for more than 10 s is a hang; one that needs more than 2 GB is a huge allocation.
TMPDIR=$scratch "$dir/fuzz/reader_fuzz" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -dict=fuzz/schedule.dict \
    -artifact_prefix="$dir/findings/" -print_final_stats=1 \
    "$dir/corpus" tests/data/schedules tests/data/broken examples 2>"$dir/fuzz.log"
status=$?
grep -E '^stat::number_of_executed_units|^(==[0-9]+==|FINDING|SUMMARY)' "$dir/fuzz.log"
if [ $status -ne 0 ]; then
    echo "fuzz: a finding; the input is in $dir/findings, the log in $dir/fuzz.log"
    exit 1
fi
# A run that ends normally removes its scratch files.
if [ -n "$(ls -A "$scratch")" ]; then
    echo "fuzz: the fuzz target left files behind in $scratch: $(ls -A "$scratch")"
    exit 1
fi
echo "fuzz: no finding"
