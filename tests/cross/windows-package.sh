#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what a teacher downloads for Windows (packaging/windows/build-program.sh) and
# checks it as a file: a 64-bit program with windows only (no console), needing nothing
# beside Windows' own DLLs, its version and application manifest in its resources; the
# zip holding the program and its licence; the installer; the SHA-256 of the zip and of
# the installer beside each. Prints the sizes.
#   usage: windows-package.sh BUILD_DIR PICTURE_GENERATOR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR PICTURE_GENERATOR" >&2; exit 2; }
. "$root/tools/compiler-cache.sh" "$root"

start=$(date +%s)
"$root/packaging/windows/build-program.sh" "$1" "$2" >/dev/null
echo "built in $(($(date +%s) - start)) s"
dist=$1/program/dist
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/program/CMakeCache.txt")
exe=$dist/plavlennia.exe
zip=$dist/plavlennia-$version-windows-x86_64.zip
installer=$dist/plavlennia-$version-windows-x86_64-installer.exe

. "$root/tests/support/checks.sh"
# (file 5.44, Debian 12, says "PE32+ executable (GUI) x86-64 ..."; 5.46, Debian 13,
# "PE32+ executable for MS Windows 5.02 (GUI), x86-64 ...")
is_gui_program() { file -b "$exe" | grep -qE '^PE32\+ executable.*\(GUI\),? x86-64'; }
# Nothing beside Windows' own DLLs: no C++ runtime, thread library, Qt or zlib of MinGW's.
foreign_dlls() {
  x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' |
    grep -iE '^(lib|qt|zlib)|pthread'
}
only_system_dlls() {
  local extra
  extra=$(foreign_dlls || true)
  [ -z "$extra" ] || { echo "  needs: $extra"; return 1; }
}
# The version block holds its texts in UTF-16.
has_version() {
  python3 - "$exe" "$version" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
wanted = ["FileVersion", sys.argv[2], "OriginalFilename", "plavlennia.exe"]
sys.exit(0 if all(w.encode("utf-16-le") in data for w in wanted) else 1)
EOF
}
# The application manifest, read by Windows as the program starts: made for Windows 10
# and 11, sharp on every monitor, UTF-8 as its narrow code page.
has_manifest() {
  python3 - "$exe" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
wanted = [b"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", b">PerMonitorV2<", b">UTF-8</activeCodePage>"]
sys.exit(0 if all(w in data for w in wanted) else 1)
EOF
}
checksum_matches() { (cd "$dist" && sha256sum --quiet -c "$(basename "$1").sha256"); }
zip_holds() {
  python3 - "$zip" <<'EOF'
import sys, zipfile
names = sorted(zipfile.ZipFile(sys.argv[1]).namelist())
sys.exit(0 if names == ["LICENSE.txt", "plavlennia.exe"] else 1)
EOF
}
check "a 64-bit Windows program with windows only" is_gui_program
check "only Windows' own DLLs" only_system_dlls
check "its version in its resources" has_version
check "the zip holds the program and its licence" zip_holds
check "its application manifest" has_manifest
check "the installer" test -s "$installer"
check "the zip's SHA-256 beside it" checksum_matches "$zip"
check "the installer's SHA-256 beside it" checksum_matches "$installer"
for f in "$exe" "$zip" "$installer"; do
  [ -f "$f" ] && awk -v bytes="$(stat -c %s "$f")" -v name="$(basename "$f")" \
    'BEGIN { printf "%8.1f MB  %s\n", bytes / 1e6, name }'
done
[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "the Windows program and its packages: every check passed"
