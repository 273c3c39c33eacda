#!/bin/bash
# Runs a command as a Wayland client of a headless Weston of its own: starts
# the compositor in a private runtime folder, waits for its socket, runs the
# command with a time limit and Qt free to choose its platform (its windows
# undecorated, so that no graphics driver is loaded), always stops
# the compositor, and exits with the command's status.
#
# Usage: run_under_weston.sh COMMAND [ARGUMENT...]
set -u
command -v weston >/dev/null || { echo "run_under_weston: weston is not installed" >&2; exit 1; }
runtime=$(mktemp -d "${TMPDIR:-/tmp}/velmora-weston.XXXXXX") || exit 1 # made 0700
socket=velmora-$$
weston_pid=
stop() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 143' INT TERM

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --no-config --log="$runtime/weston.log" >"$runtime/clients.log" 2>&1 &
weston_pid=$!

# Clients may connect once the socket exists; Weston answers them as soon as
# its start-up is done.
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "run_under_weston: weston did not open its socket" >&2
    cat "$runtime/weston.log" "$runtime/clients.log" >&2
    exit 1
fi

# Qt asks EGL only whether it may draw window decorations; without them the
# client is plain shared memory, the same whether Mesa's drivers are
# installed or not, and never loads and unloads a driver whose allocations
# LeakSanitizer could then name by no module.
env -u QT_QPA_PLATFORM -u DISPLAY -u XDG_SESSION_TYPE QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" timeout 100 "$@"
status=$?
if [ "$status" -ne 0 ]; then
    [ "$status" -eq 124 ] && echo "run_under_weston: $1 timed out" >&2
    echo "run_under_weston: weston's log, then its own clients' output:" >&2
    cat "$runtime/weston.log" "$runtime/clients.log" >&2
fi
exit "$status"
