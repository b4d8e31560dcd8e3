#!/bin/sh
# Creates or removes the Wine prefix the Windows tests share: a temporary
# folder, made quietly (no Mono or Gecko installers, no 32-bit Wine warning).
set -eu
action="$1"
export WINEPREFIX="$2"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
case "$action" in
  create)
    rm -rf "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    wineserver --wait
    test -f "$WINEPREFIX/system.reg"
    ;;
  remove)
    wineserver --kill >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    ;;
esac
