# SPDX-License-Identifier: GPL-3.0-or-later
# Installation, in Debian's layout: `cmake --install build --prefix P` gives
#   P/games/quilvane, qvtool       the programs
#   P/share/quilvane/              every data file the build put into
#                                  build/bin: the word data, the readymade
#                                  puzzles, the colour schemes, the help page
#                                  and its pictures (the programs find it
#                                  from their own folder, ../share/quilvane)
#   P/share/man/man6/              quilvane.6.gz and qvtool.6.gz
#   P/share/doc/quilvane/          copyright (machine-readable) and changelog.gz
#   P/share/applications/org.quilvane.quilvane.desktop, the icons in hicolor
#   (16 to 256 px and scalable), the AppStream metainfo and the puzzle
#   files' MIME type (share/mime/packages/quilvane.xml).

set(QV_INSTALL_PROGRAM_DIR games)
set(QV_INSTALL_DATA_DIR share/quilvane)
set(QV_INSTALL_DOC_DIR share/doc/quilvane)
set(QV_INSTALL_MAN_DIR share/man/man6)
set(QV_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(QV_APPSTREAM_ID org.quilvane.quilvane)
# The date of the release named by the project's version.
set(QV_RELEASE_DATE 2026-12-18)

# The programs look for their data at this place beside their own folder
# (kInstalledDataFromPrograms in platform/UserFolders.h).
file(RELATIVE_PATH qv_data_from_programs /${QV_INSTALL_PROGRAM_DIR} /${QV_INSTALL_DATA_DIR})
if(NOT qv_data_from_programs STREQUAL "../share/quilvane")
  message(FATAL_ERROR "the programs find their data at ../share/quilvane, not ${qv_data_from_programs}")
endif()

install(TARGETS quilvane qvtool RUNTIME DESTINATION ${QV_INSTALL_PROGRAM_DIR})

# The data files: everything in the program's folder but the programs and
# the files the programs themselves write there when run from the build
# folder (configuration, kept progress, temporary puzzle, batch output,
# added clues, shuffled copies, unfinished atomic writes). Data rules that put a new file
# into build/bin need nothing more to have it installed.
install(DIRECTORY ${QV_BIN_DIR}/ DESTINATION ${QV_INSTALL_DATA_DIR}
  REGEX "/(quilvane|qvtool)$" EXCLUDE
  REGEX "/[^/]*\\.cfg$" EXCLUDE
  REGEX "/quilvane\\.progress$" EXCLUDE
  REGEX "/tempquilvanepuzzle\\.txt$" EXCLUDE
  REGEX "/puz-18sepsize17D\\.txt$" EXCLUDE
  REGEX "/added-clues\\.txt$" EXCLUDE
  REGEX "-noduprandom\\.txt$" EXCLUDE
  REGEX "\\.tmp-[A-Za-z0-9]{6}$" EXCLUDE
  REGEX "~$" EXCLUDE)

# Files compressed as Debian installs them, with neither name nor time in
# the header, so the same input gives the same bytes.
find_program(QV_GZIP gzip REQUIRED)
function(qv_gzip_file input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${QV_GZIP} -9 -n -c ${input} > ${output}
    DEPENDS ${input}
    COMMENT "Compressing ${output}"
    VERBATIM)
endfunction()

# The manual pages, naming the release (build/man/*.6, checked by the
# tests with man --warnings).
set(QV_MAN_PAGES "")
foreach(page quilvane.6 qvtool.6)
  configure_file(${CMAKE_SOURCE_DIR}/data/man/${page} ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
  qv_gzip_file(${CMAKE_BINARY_DIR}/man/${page} ${CMAKE_BINARY_DIR}/man/${page}.gz)
  list(APPEND QV_MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(qv_man_pages ALL DEPENDS ${QV_MAN_PAGES})
install(FILES ${QV_MAN_PAGES} DESTINATION ${QV_INSTALL_MAN_DIR})

# Desktop integration: the menu entry (named by the AppStream id), the
# metainfo, the MIME type of puzzle files and the icons.
install(FILES ${QV_DESKTOP_DIR}/quilvane.desktop DESTINATION share/applications
        RENAME ${QV_APPSTREAM_ID}.desktop)
install(FILES ${QV_DESKTOP_DIR}/quilvane-mime.xml DESTINATION share/mime/packages
        RENAME quilvane.xml)
install(FILES ${QV_DESKTOP_DIR}/quilvane.svg DESTINATION share/icons/hicolor/scalable/apps)

find_program(QV_RSVG_CONVERT rsvg-convert)
if(QV_RSVG_CONVERT)
  set(QV_ICON_PNGS "")
  foreach(size 16 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/desktop/icons/${size}/quilvane.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop/icons/${size}
      COMMAND ${QV_RSVG_CONVERT} --width ${size} --height ${size} --format png
              --output ${png} ${QV_DESKTOP_DIR}/quilvane.svg
      DEPENDS ${QV_DESKTOP_DIR}/quilvane.svg
      COMMENT "Rendering the ${size} px application icon"
      VERBATIM)
    list(APPEND QV_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(qv_icon ALL DEPENDS ${QV_ICON_PNGS})
else()
  message(WARNING "rsvg-convert not found (install librsvg2-bin): the PNG icons are not built")
endif()

include(${CMAKE_SOURCE_DIR}/cmake/Screenshot.cmake)
configure_file(${QV_DESKTOP_DIR}/quilvane.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${QV_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${QV_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)

# The documentation: the machine-readable copyright file (the project's
# own code and files, the word list and WordNet) and the changelog.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${QV_INSTALL_DOC_DIR})
include(${CMAKE_SOURCE_DIR}/cmake/Changelog.cmake)
