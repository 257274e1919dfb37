#!/usr/bin/env bash
# The web build in CI: the wasm libraries (built once per set of Debian versions, then taken from
# the cache), both page builds, the test suite under node for each, the kitchen flow under node
# against the native game's state dump, and the page played in Chromium.
#
#   tools/web/ci.sh NATIVE_GAME     (the native meadowhouse built by the ci preset)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=$(realpath "${1:?usage: tools/web/ci.sh NATIVE_GAME}")
jobs=$(nproc)
export NODE_PATH=/usr/share/nodejs
started=$SECONDS
stamp() { echo "web: $1 after $((SECONDS - started)) s"; }

tools/web/install-deps.sh
mkdir -p build
# Both sets of libraries at once: their configure steps are mostly waiting on one core each.
MH_WEB_JOBS=$(( (jobs + 1) / 2 )) tools/web/build-libs.sh > build/web-libs-single.log 2>&1 &
single=$!
MH_WEB_JOBS=$(( (jobs + 1) / 2 )) tools/web/build-libs.sh --threads > build/web-libs-threads.log 2>&1 &
threads=$!
status=0
wait "$single" || status=1
wait "$threads" || status=1
cat build/web-libs-single.log build/web-libs-threads.log
rm -f build/web-libs-single.log build/web-libs-threads.log
[ "$status" = 0 ] || exit 1
stamp "libraries ready"

cmake --preset web
cmake --build --preset web -j "$jobs"
cmake --preset web-threads
cmake --build --preset web-threads -j "$jobs"
stamp "both builds done"
ctest --preset web -j "$jobs"
ctest --preset web-threads -j "$jobs"
stamp "tests under node done"

# The same script must leave the same kitchen under node as on the desktop, byte for byte.
flow=$(mktemp -d)
mkdir -p "$flow/native" "$flow/node"
(cd "$flow/native" && "$native" --headless --scene KitchenScene --script "$OLDPWD/tools/kitchen_flow.txt" --dump dump.json --data-dir data)
(cd "$flow/node" && node --no-experimental-fetch "$OLDPWD/build/web/src/meadowhouse-node.js" --headless \
  --scene KitchenScene --script "$OLDPWD/tools/kitchen_flow.txt" --dump dump.json --data-dir data)
if cmp -s "$flow/native/dump.json" "$flow/node/dump.json"; then
  echo "web: the kitchen flow under node gives the native state dump"
else
  echo "web: the kitchen flow under node differs from the native state dump:"
  diff "$flow/native/dump.json" "$flow/node/dump.json" | head -40
  exit 1
fi
rm -rf "$flow"

# The page in Chromium, driven by playwright-core (locked by tests/web/package-lock.json).
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/browser-test.mjs build/web/page build/web/browser-test
stamp "browser test done"
