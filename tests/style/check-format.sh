#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of the project is formatted by the house style; prints what
# clang-format would change and fails if anything would. In a git clone the files are the
# tracked ones; in a copy without .git, every .cpp and .h outside build folders.
# Usage: check-format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
CLANG_FORMAT=$1
cd "$2"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h'
else
  find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 --no-run-if-empty "$CLANG_FORMAT" --dry-run -Werror
