# SPDX-License-Identifier: MIT
# Sourced by the scripts that build for Windows (windows, bench): each
# configures a build folder the same way, with Debian's MinGW-w64. Needs
# scripts/deps.sh sourced.

# Usage: configure_windows BUILD_DIR [CMAKE_OPTION...]
configure_windows() {
    local build=$1
    shift
    ensure_packages "${windows_packages[@]}"
    cmake -G Ninja -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}
