# The Debian package: `cpack -G DEB` in the build folder (or tools/package.sh)
# makes quilvane_<version>_amd64.deb from the install rules, installing under
# /usr. Its library dependencies come from dpkg-shlibdeps on the programs.

set(QV_PACKAGE_MAINTAINER "The Quilvane developers <maintainers@quilvane.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quilvane developers")
set(CPACK_PACKAGE_CONTACT ${QV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of hexagonal crosswords")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quilvane is a game of crosswords on a honeycomb of 7, 10, 17 or 22 numbered
hexagons. Every hexagon carries two clued words: the six letters inside it,
and the letters that face its sides from the neighbouring hexagons; a word's
letters may stand in any order. It comes with 20,000 readymade puzzles and
creates new ones from a word list. The clues come from WordNet.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game draws its letters and clues in Arial, which fontconfig maps to
# the metric-compatible Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(QV_PACKAGE_APP_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${QV_INSTALL_APP_DIR})
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/postrm.in ${CMAKE_BINARY_DIR}/debian/postrm @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The package carries the programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
