#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command of Wine's in the prefix and on the X server that
# wine_session.sh started in DIR.
# Usage: on_wine_desktop.sh DIR WINE64 PROGRAM [ARGUMENTS...]
set -euo pipefail
dir=$1
shift
source "$(dirname "$0")/wine.sh"
DISPLAY=$(cat "$dir/display")
export DISPLAY WINEPREFIX=$dir/prefix
exec "$@"
