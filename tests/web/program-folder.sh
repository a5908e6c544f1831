#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the folder a teacher puts on a web server (packaging/web/build-program.sh) and
# checks it: the page, the program and Qt's loader, each with a gzip copy that unpacks
# to the same bytes, the page titled "Плавлення" with its Ukrainian loading line. Prints
# the sizes, raw and compressed.
#   usage: program-folder.sh BUILD_DIR PICTURE_GENERATOR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR PICTURE_GENERATOR" >&2; exit 2; }
. "$root/tools/compiler-cache.sh" "$root"

start=$(date +%s)
"$root/packaging/web/build-program.sh" "$1" "$2" >/dev/null
echo "built in $(($(date +%s) - start)) s"
dist=$1/program/dist

. "$root/tests/support/checks.sh"
for file in index.html plavlennia.js plavlennia.wasm qtloader.js; do
  check "$file and its gzip copy" cmp -s <(gzip -dc "$dist/$file.gz") "$dist/$file"
  printf '  %-16s %10d bytes, %9d gzipped\n' "$file" "$(stat -c %s "$dist/$file")" \
    "$(stat -c %s "$dist/$file.gz")"
done
check "the program is WebAssembly" cmp -s <(head -c 4 "$dist/plavlennia.wasm") <(printf '\0asm')
check 'the page is titled "Плавлення"' grep -q '<title>Плавлення</title>' "$dist/index.html"
check "the page has a loading line in Ukrainian" \
  grep -q '<p id="loading">Завантаження програми «Плавлення»…</p>' "$dist/index.html"
check "the page tells a browser without WebAssembly or WebGL what to do" \
  grep -q 'Цей браузер не може запустити програму' "$dist/index.html"
check "the tab's icon" test -s "$dist/icon.png"
[ "$failures" -eq 0 ]
