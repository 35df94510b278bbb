#!/usr/bin/env bash
# Checks the package installation of tools/setup.sh with apt-get, dpkg-query and id replaced by
# stubs, so that nothing is installed: apt's lines go to the log and the terminal gets one line
# per phase; a failing phase fails the installation and shows the end of the log.
# Usage: check-setup.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
source_dir=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/bin"

# dpkg-query -W -f=... PACKAGE: installed when the package is in $STUB_INSTALLED.
cat >"$scratch/bin/dpkg-query" <<'STUB'
#!/bin/sh
for pkg; do :; done
grep -qx "$pkg" "$STUB_INSTALLED" && printf 'install ok installed'
exit 0
STUB
# apt-get: many lines, its arguments in $STUB_CALLS; fails the install when STUB_FAIL is set.
cat >"$scratch/bin/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STUB_CALLS"
i=0
while [ $i -lt 60 ]; do
    echo "apt says line $i of $1"
    i=$((i + 1))
done
if [ "$1" = install ] && [ -n "${STUB_FAIL:-}" ]; then
    echo "E: Unable to locate package $STUB_FAIL" >&2
    exit 100
fi
STUB
printf '#!/bin/sh\necho 0\n' >"$scratch/bin/id"
chmod +x "$scratch/bin/"*

export STUB_INSTALLED=$scratch/installed STUB_CALLS=$scratch/calls
printf 'cmake\ng++\n' >"$STUB_INSTALLED"
export PATH=$scratch/bin:$PATH

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# run_case NAME: ensure_packages with the packages after NAME, its output in $scratch/NAME.*.
run_case() {
    local name=$1
    shift
    : >"$STUB_CALLS"
    (cd "$source_dir" && . tools/setup.sh &&
        ensure_packages "$scratch/$name.log" "$@") >"$scratch/$name.out" 2>"$scratch/$name.err"
    echo $? >"$scratch/$name.status"
}

# Everything installed: nothing to say, nothing run, no log.
run_case none cmake g++
[ "$(cat "$scratch/none.status")" = 0 ] || fail "none: status $(cat "$scratch/none.status")"
[ ! -s "$scratch/none.out" ] && [ ! -s "$scratch/none.err" ] || fail "none: printed something"
[ ! -s "$STUB_CALLS" ] || fail "none: ran $(cat "$STUB_CALLS")"
[ ! -e "$scratch/none.log" ] || fail "none: wrote a log"

# Two missing: one line naming them and the log, one line per phase, apt's lines in the log.
run_case two cmake qt6-base-dev g++ faketime
expected="Installing Debian packages (log in $scratch/two.log): qt6-base-dev faketime
  Updating the package lists...
  Installing the packages..."
[ "$(cat "$scratch/two.status")" = 0 ] || fail "two: status $(cat "$scratch/two.status")"
[ "$(cat "$scratch/two.out")" = "$expected" ] || fail "two: printed $(head -n 4 "$scratch/two.out")"
[ ! -s "$scratch/two.err" ] || fail "two: errors $(cat "$scratch/two.err")"
[ "$(grep -c '^apt says' "$scratch/two.log")" = 120 ] || fail "two: the log misses apt's lines"
grep -qx 'apt-get install -y --no-install-recommends qt6-base-dev faketime' "$STUB_CALLS" ||
    fail "two: installed with $(tail -n 1 "$STUB_CALLS")"

# A failing install: the installation fails and shows the end of the log with apt's error.
STUB_FAIL=nosuch run_case broken nosuch
[ "$(cat "$scratch/broken.status")" != 0 ] || fail "broken: succeeded"
grep -qx 'Installing the packages failed; the end of .*broken.log:' "$scratch/broken.err" ||
    fail "broken: no failure line in $(head -n 2 "$scratch/broken.err")"
[ "$(tail -n 1 "$scratch/broken.err")" = "E: Unable to locate package nosuch" ] ||
    fail "broken: the end of the log is not shown"
[ "$(wc -l <"$scratch/broken.err")" -le 41 ] || fail "broken: more than the end of the log shown"

[ $failed -eq 0 ] && echo "setup: every case passed"
exit $failed
