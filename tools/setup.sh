# Shared by start.sh and test.sh: installs missing Debian packages and configures the builds.

# Everything the builds, the tests and the program need from Debian 12.
TALLIVORANDA_PACKAGES=(
    cmake g++ make pkg-config
    libgtest-dev libbenchmark-dev
    liblemon-dev
    qt6-base-dev qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-tools-dev-tools libqt6sql6-sqlite
    qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core
    clang-format
    faketime
    xvfb xauth
    python3 python3-icalendar
    poppler-utils
    desktop-file-utils appstream
)

# What test.sh needs on top: clang for the fuzzing step, with its runtime (the sanitizers and
# libFuzzer), which clang only recommends and so does not bring in here; the locale sources, from
# which the tests' second run compiles its Arabic (Egypt) locale; CBC, with which the quality
# benchmark proves its optima (the program itself does not need it).
TALLIVORANDA_TEST_PACKAGES=(
    clang-14 libclang-rt-14-dev
    locales
    coinor-libcbc-dev
)

# What tools/package-test.sh needs on top of the build's packages: dpkg-shlibdeps (dpkg-dev),
# which finds the package's library dependencies; lintian, which checks the package; debootstrap,
# which makes the bare Debian 12 the package is tried in; ImageMagick for its screenshot.
TALLIVORANDA_PACKAGE_PACKAGES=(
    dpkg-dev
    lintian
    debootstrap
    imagemagick
)

# ensure_packages LOG PACKAGE...: installs the packages that are missing. apt's many lines go to
# LOG; the terminal gets one line per phase, and the end of LOG when a phase fails.
ensure_packages() {
    local log=$1
    shift
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Please install as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    mkdir -p "$(dirname "$log")"
    : >"$log"
    echo "Installing Debian packages (log in $log): ${missing[*]}"
    run_logged "$log" "Updating the package lists" "${sudo[@]}" apt-get update &&
        run_logged "$log" "Installing the packages" "${sudo[@]}" \
            env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            "${missing[@]}"
}

# run_logged LOG WHAT COMMAND...: runs the command with its output appended to LOG, saying
# WHAT on one line; when it fails, shows the end of LOG.
run_logged() {
    local log=$1 what=$2
    shift 2
    echo "  $what..."
    if "$@" >>"$log" 2>&1; then
        return 0
    fi
    echo "$what failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    return 1
}

# configure DIR [cmake options...]: RelWithDebInfo unless the options say otherwise; through
# ccache when it is installed, so that running the scripts again rebuilds quickly.
configure() {
    local dir=$1
    shift
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
}
