# Installation: `cmake --install build --prefix P` gives
#   P/lib/quilvane/          the program's folder: quilvane, qvtool and every
#                            data file the build put into build/bin
#   P/bin/quilvane, qvtool   relative links to the programs there (the
#                            programs find their folder through their own
#                            executable, so the data is found beside it)
#   P/share/applications/quilvane.desktop, the hicolor icon, the AppStream
#   metainfo and the package's copyright notes.

set(QV_INSTALL_APP_DIR lib/quilvane)
set(QV_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(QV_APPSTREAM_ID org.quilvane.quilvane)
# The date of the release named by the project's version.
set(QV_RELEASE_DATE 2026-12-18)

install(TARGETS quilvane qvtool RUNTIME DESTINATION ${QV_INSTALL_APP_DIR})

# The data files: everything in the program's folder (the word data, the
# readymade puzzles, the colour schemes, the help page and its pictures in
# help/) but the programs and the files the programs themselves write there
# when run from the build folder (configuration, kept progress, temporary
# puzzle, batch output, added clues, shuffled copies, unfinished atomic
# writes). Data
# rules that put a new file into build/bin need nothing more to have it
# installed.
install(DIRECTORY ${QV_BIN_DIR}/ DESTINATION ${QV_INSTALL_APP_DIR}
  REGEX "/(quilvane|qvtool)$" EXCLUDE
  REGEX "/[^/]*\\.cfg$" EXCLUDE
  REGEX "/quilvane\\.progress$" EXCLUDE
  REGEX "/tempquilvanepuzzle\\.txt$" EXCLUDE
  REGEX "/puz-18sepsize17D\\.txt$" EXCLUDE
  REGEX "/added-clues\\.txt$" EXCLUDE
  REGEX "-noduprandom\\.txt$" EXCLUDE
  REGEX "\\.tmp-[A-Za-z0-9]{6}$" EXCLUDE
  REGEX "~$" EXCLUDE)

foreach(program quilvane qvtool)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    message(STATUS \"Installing: \${link}\")
    file(CREATE_LINK ../${QV_INSTALL_APP_DIR}/${program} \"\${link}\" SYMBOLIC)
  ")
endforeach()

# Desktop integration.
install(FILES ${QV_DESKTOP_DIR}/quilvane.desktop DESTINATION share/applications)
configure_file(${QV_DESKTOP_DIR}/quilvane.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${QV_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${QV_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${QV_DESKTOP_DIR}/quilvane.svg DESTINATION share/icons/hicolor/scalable/apps)

# The 256 px icon, rendered from the scalable one.
find_program(QV_RSVG_CONVERT rsvg-convert)
if(QV_RSVG_CONVERT)
  set(QV_ICON_PNG ${CMAKE_BINARY_DIR}/desktop/quilvane.png)
  add_custom_command(
    OUTPUT ${QV_ICON_PNG}
    COMMAND ${QV_RSVG_CONVERT} --width 256 --height 256 --format png
            --output ${QV_ICON_PNG} ${QV_DESKTOP_DIR}/quilvane.svg
    DEPENDS ${QV_DESKTOP_DIR}/quilvane.svg
    COMMENT "Rendering the 256 px application icon"
    VERBATIM)
  add_custom_target(qv_icon ALL DEPENDS ${QV_ICON_PNG})
  install(FILES ${QV_ICON_PNG} DESTINATION share/icons/hicolor/256x256/apps)
else()
  message(WARNING "rsvg-convert not found (install librsvg2-bin): the 256 px icon is not built")
endif()

# The notices of the works the shipped word data is derived from, gathered
# from the build machine's copies of them.
set(QV_COPYRIGHT_TEXT "Quilvane\n\nThe word data in the program's folder (lib/quilvane) is derived from\nthe works below, under their terms.\n")
foreach(work
    "english3.txt, the word list, and the words of the puzzles: SCOWL, as\npackaged by Debian (wamerican)|${QV_WAMERICAN}/../../doc/wamerican/copyright"
    "mean3456.txt, the clues, and the clues of the puzzles: WordNet, as\npackaged by Debian (wordnet-base)|${QV_WORDNET_DIR}/../doc/wordnet-base/copyright"
    "wordlists/naughty-words-en.txt, the words left out of the word list and\nthe clues: the List of Dirty, Naughty, Obscene and Otherwise Bad Words\n(npm package naughty-words)|${CMAKE_SOURCE_DIR}/data/NAUGHTY-WORDS-LICENSE.txt")
  string(REPLACE "|" ";" work "${work}")
  list(GET work 0 what)
  list(GET work 1 notice)
  string(APPEND QV_COPYRIGHT_TEXT "\n------------------------------------------------------------------------\n${what}\n\n")
  get_filename_component(notice ${notice} ABSOLUTE)
  if(EXISTS ${notice})
    file(READ ${notice} text)
    string(APPEND QV_COPYRIGHT_TEXT "${text}")
  else()
    message(WARNING "Notice not found, not included in the copyright file: ${notice}")
  endif()
endforeach()
set(QV_COPYRIGHT_FILE ${CMAKE_BINARY_DIR}/desktop/copyright)
set(old "")
if(EXISTS ${QV_COPYRIGHT_FILE})
  file(READ ${QV_COPYRIGHT_FILE} old)
endif()
if(NOT old STREQUAL QV_COPYRIGHT_TEXT)
  file(WRITE ${QV_COPYRIGHT_FILE} "${QV_COPYRIGHT_TEXT}")
endif()
install(FILES ${QV_COPYRIGHT_FILE} DESTINATION share/doc/quilvane)
