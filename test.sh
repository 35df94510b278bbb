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

results=()
status=0
if run_build "Full build (core, GUI, CLI, benchmarks)" build; then
    results+=("full build: passed")
else
    results+=("full build: FAILED")
    status=1
fi
if run_build "Core-only build (no Qt)" build-core -DTALLIVORANDA_CORE_ONLY=ON -DTALLIVORANDA_BENCH=OFF; then
    results+=("core-only build: passed")
else
    results+=("core-only build: FAILED")
    status=1
fi

echo "== Results"
printf '%s\n' "${results[@]}"
exit $status
