#!/usr/bin/env bash
# One entry point for a newcomer and for CI:
#   scripts/setup.sh play   install what is missing, build, start the game
#   scripts/setup.sh test   install what is missing, build, run the whole test suite
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-play}"
shift || true
build="${BUILD_DIR:-$here/build}"
# Lets ccache reuse objects built from another checkout of the same sources.
export CCACHE_BASEDIR="$here"

install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$here/scripts/packages.txt" | grep -v '^$')
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
    cmake --build "$build"
}

case "$mode" in
    play)
        install_packages
        configure_and_build
        exec "$build/medal-arcade" "$@"
        ;;
    test)
        install_packages
        configure_and_build
        cd "$build"
        exec ctest --output-on-failure -j "$(nproc)" "$@"
        ;;
    *)
        echo "usage: scripts/setup.sh play|test [args...]" >&2
        exit 2
        ;;
esac
