# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot of the game for software centres, taken by the build: the
# real game in a real X window (Xvfb) from a copy of the program's folder,
# showing the first readymade puzzle, saved as build/desktop/screenshot.png.
# AppStream wants screenshots as web addresses: the metainfo names it once
# QV_SCREENSHOT_URL says where the project publishes that file.

set(QV_SCREENSHOT_URL "" CACHE STRING
    "https address at which build/desktop/screenshot.png is published (named by the metainfo)")
set(QV_SCREENSHOT ${CMAKE_BINARY_DIR}/desktop/screenshot.png)

find_program(QV_XVFB Xvfb)
find_program(QV_XDOTOOL xdotool)
find_program(QV_IMPORT import)
if(QV_XVFB AND QV_XDOTOOL AND QV_IMPORT AND TARGET qv_data)
  add_custom_command(
    OUTPUT ${QV_SCREENSHOT}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/screenshot.sh ${QV_BIN_DIR} ${QV_SCREENSHOT}
    DEPENDS quilvane ${QV_BIN_DIR}/puzzles.txt ${QV_BIN_DIR}/all.col ${CMAKE_SOURCE_DIR}/tools/screenshot.sh
    COMMENT "Taking the screenshot of the game's window"
    VERBATIM)
  add_custom_target(qv_screenshot ALL DEPENDS ${QV_SCREENSHOT})
  add_dependencies(qv_screenshot qv_data)
else()
  message(WARNING "Xvfb, xdotool, ImageMagick or the word data missing: no screenshot is taken")
endif()

set(QV_METAINFO_SCREENSHOTS "")
if(QV_SCREENSHOT_URL)
  if(NOT QV_SCREENSHOT_URL MATCHES "^https://")
    message(FATAL_ERROR "QV_SCREENSHOT_URL must be an https address: ${QV_SCREENSHOT_URL}")
  endif()
  set(QV_METAINFO_SCREENSHOTS "
  <screenshots>
    <screenshot type=\"default\">
      <caption>A puzzle of 22 hexagons with its clues</caption>
      <image type=\"source\">${QV_SCREENSHOT_URL}</image>
    </screenshot>
  </screenshots>")
endif()
