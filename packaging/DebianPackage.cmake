# SPDX-License-Identifier: GPL-3.0-or-later
# CPack settings for the .deb: `cpack -G DEB` in the build folder. The package's
# dependencies are read from the linked libraries by dpkg-shlibdeps, so they follow
# whatever Qt the program was built against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plavlennia)
set(CPACK_PACKAGE_VENDOR "Команда програми Плавлення")
set(CPACK_PACKAGE_CONTACT "Plavlennia team <team@plavlennia.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school physics program on melting, Q = m*L (Ukrainian)")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop teaching program for school physics, its whole interface in
Ukrainian: the pupil reads a worded problem on melting, chooses which of Q, m
and L to find, and computes it in a calculator window. When L is computed the
program names the nearest substance of its table. Twelve definitions and a
help window on the magic triangle come with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Nothing is signed: the .deb's SHA-256 is written beside it (FILE.sha256, as sha256sum
# prints it) to be published with it.
set(CPACK_PACKAGE_CHECKSUM SHA256)
# What a blind pupil needs to hear the program in Ukrainian: the screen reader and a
# speech server with a voice that speaks Ukrainian.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "orca, speech-dispatcher, speech-dispatcher-espeak-ng")
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  # dpkg-shlibdeps reads the host's package database, which knows no arm64 libraries:
  # the packages of the libraries the program links are named here instead.
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 12), libfontconfig1 (>= 2.12.6), libqt6core6 (>= ${Qt6_VERSION}), libqt6dbus6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), libqt6widgets6 (>= ${Qt6_VERSION}), libxcb1")
endif()
include(CPack)
