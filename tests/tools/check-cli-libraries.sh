#!/usr/bin/env bash
# Checks the shared libraries the command-line tool asks for: Qt GUI for its print command, and
# none of the GUI library's Qt Widgets, Print Support or Help, which would tie a tool meant for
# machines without a display to the whole desktop stack.
# Usage: check-cli-libraries.sh TOOL
set -uo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
failed=0
if ! grep -q '^libQt6Gui\.' <<<"$needed"; then
    echo "$1 does not link Qt GUI, which its print command draws with"
    failed=1
fi
for library in libQt6Widgets libQt6PrintSupport libQt6Help; do
    if grep -q "^$library\." <<<"$needed"; then
        echo "$1 links $library"
        failed=1
    fi
done
exit $failed
