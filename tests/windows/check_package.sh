#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows installer and ZIP from a build tree and checks them as a
# Windows user would meet them, under Wine: the ZIP holds the game alone, one
# stripped program that loads only what Windows itself brings; the installer,
# run silently into a scratch prefix, lays out the same files with a
# Start-menu entry and a registered uninstaller; the installed game plays as
# on Linux; the uninstaller leaves nothing behind.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
source "$here/../lib/xvfb.sh"
source "$here/wine.sh"
export WINEPREFIX=$scratch/prefix
trap 'wineserver -k 2>/dev/null || true; kill ${xvfb_pid:-} 2>/dev/null || true
      rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G "NSIS;ZIP" -B "$scratch/out" >/dev/null)
installer=$(ls "$scratch"/out/zapgrid-*-win64.exe)
zip=$(ls "$scratch"/out/zapgrid-*-win64.zip)
ls -l "$installer" "$zip" | awk '{print $5, $NF}'

echo "== the ZIP"
unzip -q "$zip" -d "$scratch/zip"
unpacked=$(ls -d "$scratch"/zip/*/)
listing() { (cd "$1" && find . -type f | sort); }
listing "$unpacked"
[ "$(listing "$unpacked")" = "$(printf '%s\n' ./LICENSE.txt ./zapgrid.exe)" ] ||
    fail "the ZIP does not hold the game alone"
for size in "$installer" "$zip"; do
    [ "$(stat -c %s "$size")" -le $((512 * 1024)) ] || fail "$(basename "$size") is over 512 KiB"
done
! grep -q '\.debug_' <<<"$(x86_64-w64-mingw32-objdump -h "$unpacked/zapgrid.exe")" ||
    fail "zapgrid.exe is not stripped"
headers=$(x86_64-w64-mingw32-objdump -p "$unpacked/zapgrid.exe")
# What every Windows has: no DLL of the compiler's, or of anyone else's.
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort | tr '\n' ' ')
[ "$imports" = "advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll " ] ||
    fail "zapgrid.exe imports $imports"
# Resource types 3, 14, 16 and 24: the icon's images, the icon, the version
# and the manifest.
types=$(sed -n 's/^[0-9a-f]*   Entry: ID: 0x0000\(03\|0e\|10\|18\),.*/\1/p' <<<"$headers" |
    tr '\n' ' ')
[ "$types" = "03 0e 10 18 " ] || fail "zapgrid.exe has resources of types $types"
grep -qx Zapgrid <<<"$(strings -el "$unpacked/zapgrid.exe")" || fail "no product name in zapgrid.exe"
grep -q '<dpiAwareness[^>]*>PerMonitorV2<' <<<"$(strings "$unpacked/zapgrid.exe")" ||
    fail "zapgrid.exe is not aware of each monitor's scale"
echo "ok: zapgrid.exe alone, stripped, importing only Windows' own DLLs, with its icon, version and manifest"
# Address-space randomisation with high entropy, no execution of data, and
# the stack protector and fortified calls, linked in from libssp: their
# names are in the build's unstripped program.
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -q "^\s*$flag$" <<<"$headers" || fail "zapgrid.exe is not marked $flag"
done
symbols=$(x86_64-w64-mingw32-nm "$build/app/zapgrid.exe")
grep -q ' T __stack_chk_fail$' <<<"$symbols" || fail "zapgrid.exe has no stack protector"
grep -q ' T __chk_fail$' <<<"$symbols" || fail "zapgrid.exe has no fortified calls"
echo "ok: hardened: ASLR with high entropy, DEP, stack protector, fortified calls"

echo "== installed"
start_xvfb
start_wine
"$wine64" "$installer" /S
folder="$WINEPREFIX/drive_c/Program Files/Zapgrid"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zapgrid"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zapgrid'
[ "$(listing "$folder" | grep -v '^./Uninstall.exe$')" = "$(listing "$unpacked")" ] ||
    fail "the installer laid out other files than the ZIP holds"
[ -f "$menu/Zapgrid.lnk" ] || fail "no Start-menu entry"
"$wine64" reg query "$key" /v UninstallString | grep -q 'Uninstall.exe' ||
    fail "no uninstaller registered"
echo "ok: $folder, its Start-menu entry and its uninstaller"

echo "== the installed game"
wineserver -k
printf '#!/bin/sh\nexec "%s" "C:\\\\Program Files\\\\Zapgrid\\\\zapgrid.exe"\n' "$wine64" \
    >"$scratch/zapgrid"
chmod +x "$scratch/zapgrid"
"$here/../blackbox/play_under_xvfb.sh" "$scratch/zapgrid" openbox
wineserver -k

echo "== uninstalled"
# The uninstaller hands over to a copy of itself and returns: it is done when
# the server that it started on its own has nothing left to serve.
"$wine64" 'C:\Program Files\Zapgrid\Uninstall.exe' /S
wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(listing "$folder" | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the Start-menu entry is left behind"
! "$wine64" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller is still registered"
echo "ok: no game files, Start-menu entry or registration left"
