# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder (tools/package.sh
# makes it from a build of its own) gives quilvane_<version>_<arch>.deb from
# the install rules, installing under /usr. Its library dependencies come
# from dpkg-shlibdeps on the programs. With SOURCE_DATE_EPOCH set (as
# tools/package.sh sets it, to the changelog's date) every file in it
# carries that time, so the same build gives the same package.
#
# The maintainer is the person who makes the package (cmake/Maintainer.cmake
# says how they are named). There is no Homepage field: the project has no
# home page.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quilvane developers")
# The maintainer, named when packing.
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/CPackProjectConfig.cmake.in
               ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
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
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The package carries the programs without their debugging information.
set(CPACK_STRIP_FILES ON)
include(CPack)
