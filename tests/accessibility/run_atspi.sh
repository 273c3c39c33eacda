#!/bin/sh
# Runs the real program as a screen reader meets it: on a private D-Bus
# session with its own AT-SPI bus, on a private Xvfb display, with Qt's
# accessibility on; tree_test.py reads and drives it over AT-SPI, then the
# program must end by itself with status 0. Twice: in Czech and in English.
# Usage: run_atspi.sh VELMORA APP_ID
set -eu

if [ "$#" -ne 2 ]; then
    echo "usage: run_atspi.sh VELMORA APP_ID" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)

# A session bus of our own, never the user's.
if [ -z "${VELMORA_ATSPI_SESSION:-}" ]; then
    VELMORA_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

velmora=$1
app_id=$2
work=$(mktemp -d)
chmod 700 "$work"
xvfb=""
program=""
cleanup() {
    for pid in $program $xvfb; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $program $xvfb; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Polls `$1` (a shell condition) every 0.05 s for at most 20 s.
await() {
    tries=400
    until eval "$1"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "run_atspi: timed out waiting for $2" >&2
            exit 1
        fi
        sleep 0.05
    done
}

export XDG_RUNTIME_DIR="$work"

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
await '[ -s "$work/display" ]' "Xvfb"
DISPLAY=:$(cat "$work/display")
export DISPLAY
# The AT-SPI bus and its registry, started on demand by the session bus,
# press the keys a client asks for on this display.
dbus-update-activation-environment DISPLAY

# The session bus starts the AT-SPI bus when first asked for its address, and
# it ends with the session.
await 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1' "the AT-SPI bus"

# Once in Czech, the source language, and once in English.
for language in cs en; do
    LANGUAGE=$language QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$velmora" &
    program=$!

    /usr/bin/python3 "$here/tree_test.py" "$program" "$app_id" "$language"

    # The click on Konec (Quit in English) ends the program: it is gone or a zombie.
    await '[ "$(cut -d " " -f 3 "/proc/$program/stat" 2>/dev/null || echo Z)" = Z ]' "velmora to exit"
    status=0
    wait "$program" || status=$?
    program=""
    if [ "$status" -ne 0 ]; then
        echo "run_atspi: velmora in $language exited with status $status, expected 0" >&2
        exit 1
    fi
    echo "run_atspi: velmora in $language exited with status 0"
done
