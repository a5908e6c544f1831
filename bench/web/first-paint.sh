#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# First paint of the browser build over loopback, median of 10 rounds, unthrottled and
# at 4x CPU throttling. Uses the page folder and playwright-core of web.browser (run
# `ctest -R web.browser` in build/ once first).
#   usage: bench/web/first-paint.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
folder=build/tests/web/program/program/dist
modules=build/tests/web/browser/npm/node_modules
[ -d "$folder" ] && [ -d "$modules" ] || { echo "run ctest -R web.browser in build/ first" >&2; exit 1; }
packaging/web/serve.py "$folder" 0 >build/first-paint-serve.log &
server=$!
trap 'kill $server' EXIT
sleep 1
url=$(grep -o 'http://127.0.0.1:[0-9]*/' build/first-paint-serve.log)
PLAVLENNIA_CHROMIUM=$(command -v chromium) NODE_PATH=$modules node bench/web/first_paint.js "$url" "${1:-10}" 1 4
