#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the page folder on this machine and works it in headless Chromium
# (browser_program.js), against the windows drawn natively by shots-tool. FRAME_MODULE
# (frame-*.js) describes the window frame of the build's Qt.
# playwright-core comes from the npm registry, at the version package-lock.json names,
# into WORK_DIR/npm.
#   usage: browser.sh PAGE_FOLDER SHOTS_TOOL WORK_DIR ARTIFACTS_DIR FRAME_MODULE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -eq 5 ] || { echo "usage: $0 PAGE_FOLDER SHOTS_TOOL WORK_DIR ARTIFACTS_DIR FRAME_MODULE" >&2; exit 2; }
folder=$1 shots_tool=$2 work=$(mkdir -p "$3" && cd "$3" && pwd) artifacts=$4 frame=$5

command -v npm >/dev/null || { echo "The browser test needs npm (with node) to fetch playwright-core."; exit 1; }
if ! cmp -s "$here/package-lock.json" "$work/npm/package-lock.json" ||
  [ ! -d "$work/npm/node_modules/playwright-core" ]; then
  rm -rf "$work/npm" && mkdir -p "$work/npm"
  cp "$here/package.json" "$here/package-lock.json" "$work/npm/"
  (cd "$work/npm" && npm ci --no-audit --no-fund --loglevel=error)
fi

rm -rf "$work/native" && mkdir -p "$work/native"
QT_QPA_PLATFORM=offscreen "$shots_tool" "$work/native" --every-window >/dev/null 2>&1

"$root/packaging/web/serve.py" "$folder" 0 >"$work/serve.log" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$work/serve.log" || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "the page server did not start"; cat "$work/serve.log"; exit 1; }
NODE_PATH=$work/npm/node_modules node "$here/browser_program.js" "$url" "$work/native" "$artifacts" "$frame"
