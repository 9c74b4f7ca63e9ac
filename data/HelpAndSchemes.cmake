# SPDX-License-Identifier: GPL-3.0-or-later
# The colour schemes and the help page with its pictures, in the program's
# folder.

# The scheme list, its lines ended by CR LF as the program writes its files.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/schemes/all.col ${QV_BIN_DIR}/all.col @ONLY
               NEWLINE_STYLE CRLF)

# The help page (naming the project's version), and the pictures it shows:
# boards drawn by the game's own board drawing and the buttons' icons, made
# by a small tool on the headless platform.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/help/quilvane.htm ${QV_BIN_DIR}/quilvane.htm @ONLY)

add_executable(qvhelppictures ${CMAKE_SOURCE_DIR}/tools/helppictures/HelpPictures.cpp)
target_link_libraries(qvhelppictures PRIVATE qv_ui)
set_target_properties(qvhelppictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(QV_HELP_PICTURE_NAMES
    board-new.png board-playing.png board-verify.png board-solved.png
    icon-open.png icon-previous.png icon-random.png icon-next.png icon-create.png
    icon-solution.png icon-dictionary.png icon-verify.png icon-zoom-reset.png
    icon-zoom-in.png icon-zoom-out.png icon-undo.png)
list(TRANSFORM QV_HELP_PICTURE_NAMES PREPEND ${QV_BIN_DIR}/help/ OUTPUT_VARIABLE QV_HELP_PICTURES)
add_custom_command(
  OUTPUT ${QV_HELP_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:qvhelppictures>
          ${QV_BIN_DIR}/help
  DEPENDS qvhelppictures
  COMMENT "Drawing the help page's pictures"
  VERBATIM)
add_custom_target(qv_help_pictures ALL DEPENDS ${QV_HELP_PICTURES})
