#!/bin/sh
# The browser tests against the web build (make web), in Debian's Chromium,
# and the core flows in Firefox ESR and WebKit too (engines.test.mjs).
# Installs nothing: `npm ci` in this folder brings the clients first.
# Extra arguments go to node --test, e.g. a single file to run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export VELMORA_RENDER="${VELMORA_RENDER:-$root/build/src/tools/velmora-render}"
export VELMORA_PAGE="${VELMORA_PAGE:-$root/build-web/velmora.html}"
# References rendered once for all the test files of this run.
VELMORA_REF_CACHE=$(mktemp -d "${TMPDIR:-/tmp}/velmora-refs-XXXXXX")
export VELMORA_REF_CACHE
trap 'rm -rf "$VELMORA_REF_CACHE"' EXIT
cd "$root"
# One file at a time: each drives its own Chromium on a 2-core machine.
if [ $# -eq 0 ]; then set -- tests/web/; fi
node --test --test-concurrency=1 "$@"
