#!/bin/sh
# Installs the build into a scratch prefix and checks that every file lands in its
# freedesktop place, that the menu entry starts the installed program with the file, and that
# the schedule file type is known by its name and by its first line.
# Usage: check-install.sh BUILD_DIR SCRATCH_DIR APP_ID
set -eu
build=$1
scratch=$2
id=$3
prefix=$scratch/usr

rm -rf "$scratch"
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
expect() {
    if [ ! -f "$prefix/$1" ]; then
        echo "missing: $1"
        failed=1
    fi
}
expect bin/tallivoranda
expect bin/tallivoranda-cli
expect share/applications/$id.desktop
expect share/metainfo/$id.metainfo.xml
expect share/mime/packages/tallivoranda.xml
expect share/icons/hicolor/scalable/apps/tallivoranda.svg
expect share/tallivoranda/help/Tallivoranda.qhc
expect share/tallivoranda/help/Tallivoranda.qch
expect share/man/man1/tallivoranda.1.gz
expect share/man/man1/tallivoranda-cli.1.gz
expect share/doc/tallivoranda/copyright
expect share/doc/tallivoranda/changelog.gz
expect share/doc/tallivoranda/examples/spring-league.tvd
for size in 16 22 24 32 48 64 128 256; do
    expect share/icons/hicolor/${size}x$size/apps/tallivoranda.png
done
[ -x "$prefix/bin/tallivoranda" ] || { echo "bin/tallivoranda is not executable"; failed=1; }
[ $failed -eq 0 ] || exit 1

# Each PNG is as large as the folder it is in says.
for size in 16 22 24 32 48 64 128 256; do
    file=$prefix/share/icons/hicolor/${size}x$size/apps/tallivoranda.png
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    dims=$(od -An -tu1 -j16 -N8 "$file" | tr -s ' ' | sed 's/^ //')
    set -- $dims
    width=$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))
    height=$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))
    if [ "$width" -ne "$size" ] || [ "$height" -ne "$size" ]; then
        echo "$file is ${width}x$height"
        exit 1
    fi
done

entry=$prefix/share/applications/$id.desktop
grep -qx 'Exec=tallivoranda %f' "$entry" || { echo "Exec line: $(grep ^Exec= "$entry")"; exit 1; }
grep -qx 'MimeType=application/x-tallivoranda;' "$entry" || { echo "no MimeType"; exit 1; }
grep -q '<binary>tallivoranda</binary>' "$prefix/share/metainfo/$id.metainfo.xml"

# No installed metadata names a placeholder address: software centres show the addresses and
# the validators try to reach them.
reserved='://[^/"<>[:space:]]*(\.example|\.invalid|\.test|\.localhost|example\.(com|net|org))'
if grep -rnE "$reserved([/:\"<>[:space:]]|\$)" "$prefix/share/applications" \
    "$prefix/share/metainfo" "$prefix/share/mime/packages"; then
    echo "placeholder addresses in the installed metadata"
    exit 1
fi

# The manual pages and the changelog are whole gzip files, as man and Debian read them.
for file in man/man1/tallivoranda.1.gz man/man1/tallivoranda-cli.1.gz doc/tallivoranda/changelog.gz; do
    gzip -t "$prefix/share/$file" || { echo "share/$file is not a gzip file"; exit 1; }
done

# The command-line tool runs from its installed place.
"$prefix/bin/tallivoranda-cli" --help >/dev/null

# The file type is known by its pattern and by the signature line once the database is built.
if command -v update-mime-database >/dev/null 2>&1; then
    update-mime-database "$prefix/share/mime"
    grep -q 'application/x-tallivoranda:\*\.tvd' "$prefix/share/mime/globs" \
        || { echo "no *.tvd glob"; exit 1; }
    grep -q 'application/x-tallivoranda' "$prefix/share/mime/magic" \
        || { echo "no signature magic"; exit 1; }
fi
echo "installed to $prefix"
