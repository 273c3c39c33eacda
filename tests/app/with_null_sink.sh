#!/bin/sh
# Runs a command with a sound server of its own whose only output is a null
# sink: a real audio output that plays into nothing. The server lives in a
# temporary runtime folder and ends with the command.
set -eu
runtime=$(mktemp -d "${TMPDIR:-/tmp}/velmora-sound-XXXXXX")
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" HOME="$runtime" PULSE_SERVER="unix:$runtime/pulse/native"
unset PULSE_COOKIE
pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes -n -F /dev/null \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=velmora_null" \
    --log-target=file:"$runtime/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"' EXIT
# The server is ready once its socket answers.
tries=0
until [ -S "$runtime/pulse/native" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "with_null_sink: the sound server did not start:" >&2
        cat "$runtime/server.log" >&2
        exit 1
    fi
    sleep 0.05
done
"$@"
