#!/usr/bin/env bash
# Builds the Debian package and tries it where users get it: a bare Debian 12.
#
# Usage: tools/package-test.sh [--build-only] [--mirror URL]
#
# 1. Builds the package in Release with Debian's hardening flags, in build-package/, and
#    makes the .deb there with cpack.
# 2. Checks its file list and control fields, and runs lintian when it is installed.
# 3. Unless --build-only: as root, with debootstrap and the network, makes a minbase Debian 12
#    (bookworm) in build-package/bookworm (the bare system is kept in
#    build-package/bookworm-minbase.tar for the next run), installs the package there with
#    apt-get, without its recommendations, runs the command-line tool from the PATH, starts the
#    program under xvfb-run as an ordinary user and as root and opens its help with F1, then
#    removes and purges the package and checks that none of its files is left. Then installs it
#    again as users do, `apt-get install ./tallivoranda_*.deb` with its recommendations (Qt's
#    translations), starts it on a German desktop (LANG=de_DE.UTF-8), finds its help window
#    under its German title, and removes and purges it once more.
# The screenshots of the program, before and after F1 opened its help, are left in
# build-package/package-test-main.png and build-package/package-test.png, and in German in
# build-package/package-test-de-main.png and build-package/package-test-de.png.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
build=$top/build-package
root=$build/bookworm
base_tar=$build/bookworm-minbase.tar
mirror=http://deb.debian.org/debian
build_only=0
while [ $# -gt 0 ]; do
    case $1 in
    --build-only) build_only=1 ;;
    --mirror) mirror=$2; shift ;;
    *) echo "usage: $0 [--build-only] [--mirror URL]" >&2; exit 2 ;;
    esac
    shift
done

. tools/setup.sh
ensure_packages "$build/packages.log" \
    "${TALLIVORANDA_PACKAGES[@]}" "${TALLIVORANDA_PACKAGE_PACKAGES[@]}" || exit 1

step() { echo "== $*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# The Release build with the flags Debian builds its own packages with (hardening: fortified
# functions, stack protector, read-only relocations bound at start), without debug information,
# which the package strips anyway.
build_package() {
    step "Building the package in $build"
    local hardening=DEB_BUILD_MAINT_OPTIONS=hardening=+all
    local cxxflags ldflags launcher=()
    cxxflags="$(env $hardening dpkg-buildflags --get CPPFLAGS) \
$(env $hardening dpkg-buildflags --get CXXFLAGS | sed -E 's/(^| )-g( |$)/ /')"
    ldflags=$(env $hardening dpkg-buildflags --get LDFLAGS)
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DTALLIVORANDA_BENCH=OFF \
        "${launcher[@]}" >/dev/null
    cmake --build "$build" -j"$(nproc)" >"$build/build.log" 2>&1 \
        || { tail -n 40 "$build/build.log"; fail "the build (log in $build/build.log)"; }
    rm -f "$build"/tallivoranda_*.deb
    (cd "$build" && cpack -G DEB >cpack.log 2>&1) \
        || { tail -n 40 "$build/cpack.log"; fail "cpack (log in $build/cpack.log)"; }
    deb=$(ls "$build"/tallivoranda_*.deb)
    echo "$deb"
}

# The package holds what the program needs where it looks for it, owned by root, with the
# binaries stripped; its dependencies name the libraries and the plugins loaded at run time.
check_package() {
    step "Checking the package's files and fields"
    dpkg-deb --field "$deb"
    local listing expected missing=0
    listing=$(dpkg-deb --contents "$deb")
    for expected in ./usr/bin/tallivoranda ./usr/bin/tallivoranda-cli \
        ./usr/share/tallivoranda/help/Tallivoranda.qhc \
        ./usr/share/tallivoranda/help/Tallivoranda.qch \
        ./usr/share/applications/example.vostrel.Tallivoranda.desktop \
        ./usr/share/metainfo/example.vostrel.Tallivoranda.metainfo.xml \
        ./usr/share/mime/packages/tallivoranda.xml \
        ./usr/share/icons/hicolor/scalable/apps/tallivoranda.svg \
        ./usr/share/icons/hicolor/48x48/apps/tallivoranda.png \
        ./usr/share/man/man1/tallivoranda.1.gz ./usr/share/man/man1/tallivoranda-cli.1.gz \
        ./usr/share/doc/tallivoranda/copyright ./usr/share/doc/tallivoranda/changelog.gz \
        ./usr/share/doc/tallivoranda/examples/spring-league.tvd; do
        grep -q " $expected\$" <<<"$listing" || { echo "missing: $expected"; missing=1; }
    done
    if grep -v ' root/root ' <<<"$listing"; then
        echo "files not owned by root"
        missing=1
    fi
    grep -q '^-rwxr-xr-x .* ./usr/bin/tallivoranda$' <<<"$listing" \
        || { echo "usr/bin/tallivoranda is not 0755"; missing=1; }
    local depends
    depends=$(dpkg-deb --field "$deb" Depends)
    for expected in libqt6widgets6 libqt6help6 libqt6svg6 libqt6sql6-sqlite fonts-liberation2; do
        grep -q "$expected" <<<"$depends" || { echo "Depends lacks $expected"; missing=1; }
    done
    local unpacked=$build/package-contents
    rm -rf "$unpacked"
    dpkg-deb --extract "$deb" "$unpacked"
    for expected in tallivoranda tallivoranda-cli; do
        if readelf -S "$unpacked/usr/bin/$expected" | grep -q '\.symtab'; then
            echo "usr/bin/$expected is not stripped"
            missing=1
        fi
    done
    [ $missing -eq 0 ] || fail "the package's contents"
    echo "files and fields as expected"
}

run_lintian() {
    if ! command -v lintian >/dev/null 2>&1; then
        echo "lintian skipped: not installed"
        return 0
    fi
    step "lintian"
    local tags
    # A clean package leaves grep nothing to print, which is no failure.
    tags=$(lintian --display-info --display-experimental --pedantic "$deb" 2>&1 \
        | { grep -v 'running with root privileges' || true; })
    echo "${tags:-no tags}"
    if grep -q '^E:' <<<"$tags"; then
        fail "lintian reports errors"
    fi
}

# The mounts the chroot needs: /proc for apt and Qt, the device nodes, and /dev/shm and /tmp for
# the virtual display. Taken down again however the script ends.
mounts=()
mount_in_root() {
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts=("$target" "${mounts[@]}")
}
unmount_all() {
    local target
    for target in "${mounts[@]}"; do
        umount -l "$target" 2>/dev/null || true
    done
    mounts=()
}

make_bare_system() {
    step "A bare Debian 12 in $root"
    unmount_all
    rm -rf "$root"
    if [ ! -f "$base_tar" ]; then
        debootstrap --variant=minbase bookworm "$root" "$mirror" >"$build/debootstrap.log" 2>&1 \
            || { tail -n 20 "$build/debootstrap.log"; fail "debootstrap"; }
        tar -C "$root" -cf "$base_tar" .
    else
        mkdir -p "$root"
        tar -C "$root" -xf "$base_tar"
    fi
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    echo "deb $mirror bookworm main" >"$root/etc/apt/sources.list"
    trap unmount_all EXIT
    mount_in_root /proc -t proc proc
    mount_in_root /dev --bind /dev
    mount_in_root /dev/shm -t tmpfs tmpfs
    mount_in_root /dev/pts --bind /dev/pts
    chmod 1777 "$root/tmp"
}

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }

# Every file and folder under /usr, /etc, /opt and /var/lib (without apt's and dpkg's own
# records), one per line.
snapshot() {
    in_root find /usr /etc /opt /var/lib -xdev \
        -path /var/lib/dpkg -prune -o -path /var/lib/apt -prune -o -print | sort
}

install_package() {
    step "apt-get install ./$(basename "$deb") (without recommendations)"
    cp "$deb" "$root/tmp/"
    in_root apt-get update -q >/dev/null
    in_root sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$(basename "$deb")" \
        >"$build/install.log" 2>&1 || { tail -n 30 "$build/install.log"; fail "apt-get install"; }
    sed -n '/^The following NEW/,/^[0-9]* upgraded/p' "$build/install.log"
    grep -E '^(Setting up tallivoranda|Processing triggers)' "$build/install.log"
    # shared-mime-info, which Qt brings in, registers the schedule file type from its trigger.
    in_root test -f /usr/share/mime/application/x-tallivoranda.xml \
        || fail "the schedule file type is not registered"
    echo "file type registered: /usr/share/mime/application/x-tallivoranda.xml"
}

# The command-line tool from the PATH on the installed example schedule, and its printed pages,
# which need the Qt platform plugin and the fonts.
try_command_line_tool() {
    step "tallivoranda-cli from the PATH, as an ordinary user"
    in_root useradd --create-home --shell /bin/sh organiser
    in_root su - organiser -c '
        set -e
        command -v tallivoranda-cli
        tallivoranda-cli generate /usr/share/doc/tallivoranda/examples/spring-league.tvd \
            -o league.tvd --times fair --locations fair | tail -n 3
        tallivoranda-cli info league.tvd
        tallivoranda-cli print league.tvd -o league.pdf --landscape
        head -c 5 league.pdf | grep -q "%PDF-" && echo "league.pdf: $(wc -c <league.pdf) bytes"
        man -w tallivoranda-cli 2>/dev/null || zcat /usr/share/man/man1/tallivoranda-cli.1.gz | head -n 1'
}

# The program under a virtual display opens the schedule; F1 opens the help window, which
# exists only when the help collection was found and Qt's SQLite driver could read it. An
# installed collection is read from a copy in the user's cache, so the copy shows where the
# program found it.
try_program() {
    step "tallivoranda under xvfb-run, with its help"
    in_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-apps x11-utils \
        >"$build/xvfb-install.log" 2>&1 || { tail -n 20 "$build/xvfb-install.log"; fail "xvfb"; }
    cat >"$root/tmp/show-help.sh" <<'SCRIPT'
# Run on the virtual display: the main window with the schedule, then F1. The argument is the
# help window's title in the program's language.
help_title=${1:-Tallivoranda Help}
tallivoranda league.tvd >program.log 2>&1 &
program=$!
status=0
if ! timeout 60 xdotool search --sync --onlyvisible --name '^Tallivoranda' >/dev/null; then
    echo "no main window"
    status=1
else
    sleep 2
    xwd -root -silent >main-window.xwd
    xdotool key F1
    if timeout 30 xdotool search --sync --onlyvisible --name "^$help_title\$" >/dev/null; then
        sleep 3
        xwininfo -root -tree | grep -o '"Tallivoranda[^"]*"' | sort -u | sed 's/^/window: /'
    else
        echo "no help window"
        status=1
    fi
fi
xwd -root -silent >screen.xwd
kill $program
wait $program 2>/dev/null
exit $status
SCRIPT
    # As the ordinary user, and as root, for whom the installed help's folder is writable: the
    # help is read from the cache all the same, and the purge below finds nothing written there.
    local user
    for user in organiser root; do
        echo "as $user:"
        in_root su - "$user" -c '
            cp /home/organiser/league.tvd . 2>/dev/null
            xvfb-run -a -s "-screen 0 1280x900x24" sh /tmp/show-help.sh
            status=$?
            sed "s/^/program: /" program.log
            ls -l .cache/Vostrel/Tallivoranda/help/ 2>/dev/null | sed 1d
            exit $status' || fail "the program did not show its help to $user"
    done
    if command -v convert >/dev/null 2>&1; then
        convert "$root/home/organiser/main-window.xwd" "$build/package-test-main.png"
        convert "$root/home/organiser/screen.xwd" "$build/package-test.png"
        echo "screenshots: $build/package-test-main.png (before F1), $build/package-test.png"
    fi
}

# The plain install a user types, which brings the recommended Qt translations, then the
# program as a German desktop starts it: its windows, its help and Qt's own texts in German.
try_german() {
    step "apt-get install ./$(basename "$deb") (with its recommendations), a German desktop"
    in_root sh -c "cd /tmp && apt-get install -y -q ./$(basename "$deb")" \
        >"$build/install-de.log" 2>&1 || { tail -n 30 "$build/install-de.log"; fail "apt-get install"; }
    sed -n '/^The following NEW/,/^[0-9]* upgraded/p' "$build/install-de.log"
    in_root test -f /usr/share/qt6/translations/qtbase_de.qm \
        || fail "Qt's own German translation was not installed"
    echo "Qt's German: /usr/share/qt6/translations/qtbase_de.qm"
    in_root su - organiser -c '
        rm -f program.log main-window.xwd screen.xwd
        LANG=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1280x900x24" \
            sh /tmp/show-help.sh Tallivoranda-Hilfe
        status=$?
        sed "s/^/program: /" program.log
        exit $status' || fail "the program did not show its German help"
    if command -v convert >/dev/null 2>&1; then
        convert "$root/home/organiser/main-window.xwd" "$build/package-test-de-main.png"
        convert "$root/home/organiser/screen.xwd" "$build/package-test-de.png"
        echo "screenshots: $build/package-test-de-main.png (before F1), $build/package-test-de.png"
    fi
}

# Remove, then purge: afterwards no file of the package is left (folders it shares with other
# packages excepted), and nothing appeared that was not there before.
remove_package() {
    step "apt-get remove and purge"
    in_root dpkg -L tallivoranda | sort >"$build/package-files.txt"
    snapshot >"$build/before-remove.txt"
    in_root apt-get remove -y -q tallivoranda 2>&1 | grep -E '^(Removing|dpkg: warning)' || true
    in_root apt-get purge -y -q tallivoranda 2>&1 | grep -E '^(Purging|dpkg: warning)|not installed' \
        || true
    in_root dpkg -s tallivoranda >/dev/null 2>&1 && fail "tallivoranda is still known to dpkg"
    snapshot >"$build/after-remove.txt"
    local left=0 path
    while read -r path; do
        [ -e "$root$path" ] || continue
        # A folder another package also owns (/usr/share/man/man1, ...) stays.
        if [ -d "$root$path" ] && in_root dpkg -S "$path" >/dev/null 2>&1; then
            continue
        fi
        echo "left behind: $path"
        left=1
    done <"$build/package-files.txt"
    comm -13 "$build/before-remove.txt" "$build/after-remove.txt" | sed 's/^/appeared: /' \
        | grep . && left=1
    # The file type's registration, which shared-mime-info made, goes with it.
    if [ -e "$root/usr/share/mime/application/x-tallivoranda.xml" ]; then
        echo "left behind: the schedule file type in /usr/share/mime"
        left=1
    fi
    [ $left -eq 0 ] || fail "files left after the purge"
    echo "$(wc -l <"$build/package-files.txt") paths of the package, none left behind"
}

build_package
check_package
run_lintian
if [ $build_only -eq 1 ]; then
    exit 0
fi
[ "$(id -u)" -eq 0 ] || fail "trying the package in a bare Debian 12 needs root (or --build-only)"
command -v debootstrap >/dev/null 2>&1 || fail "debootstrap is not installed"
make_bare_system
install_package
try_command_line_tool
try_program
remove_package
try_german
remove_package
step "The package installs, runs and goes away cleanly"
