#!/bin/sh
# The page's modules under ESLint (eslint.config.js), as the lock file pins
# it: `npm ci` in this folder (scripts/install-deps test) brings it. Any
# warning fails.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
eslint="$here/node_modules/.bin/eslint"
if [ ! -x "$eslint" ]; then
    echo "lint: no ESLint in $here/node_modules: run scripts/install-deps test" >&2
    exit 1
fi
cd "$root"
exec "$eslint" --config "$here/eslint.config.js" --max-warnings 0 src/platform/web/page/modules
