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
include(CPack)
