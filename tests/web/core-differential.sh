#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's core against this machine's: both print their answers to the same
# generated cases, which must be the same bytes.
#   usage: core-differential.sh NATIVE_PROGRAM WASM_PROGRAM.js OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/web-env.sh"
mkdir -p "$3"
"$1" >"$3/native.txt"
"${WEB_NODE[@]}" "$2" >"$3/wasm.txt"
lines=$(wc -l <"$3/native.txt")
if ! cmp -s "$3/native.txt" "$3/wasm.txt"; then
  echo "The browser's core differs from this machine's ($lines cases); first differences:"
  diff "$3/native.txt" "$3/wasm.txt" | head -n 20
  exit 1
fi
echo "$lines cases, the same bytes ($(sha256sum <"$3/native.txt" | cut -c1-16))"
