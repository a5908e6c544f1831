# SPDX-License-Identifier: GPL-3.0-or-later
# Writes FILE.sha256 beside FILE: its SHA-256 and its name, as `sha256sum FILE` prints
# them, so that `sha256sum -c FILE.sha256` checks it (on Windows: certutil -hashfile
# FILE SHA256, or Get-FileHash FILE, gives the same digest).
# Usage: cmake -DFILE=... -P write_checksum.cmake
file(SHA256 "${FILE}" digest)
get_filename_component(name "${FILE}" NAME)
file(WRITE "${FILE}.sha256" "${digest}  ${name}\n")
