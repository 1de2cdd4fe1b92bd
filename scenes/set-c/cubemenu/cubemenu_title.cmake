# The build of one shaded cube trainer: its checked 40 x 25 menu page, the
# 8 x 8 menu font in the page's 60-character charset, its Future Composer
# module (written from module.txt), the picture start-up dialog, a data
# library and the program.
#
#   cubemenu_title(NUMBER nnn MODULE_SIZE bytes STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: menu.txt (25 lines of 40 characters; the
# F1 option's label on line 7, the F2 option's on line 9) and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CUBEMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(cubemenu_title)
  cmake_parse_arguments(V "" "NUMBER;MODULE_SIZE;STYLE;COPPER" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT menu.txt SOURCE ${src}/menu.txt
    ARGS --width 40 --lines 25 --charset-file ${CUBEMENU_TEMPLATES}/cubemenu_charset.txt)
  # The font has one glyph more than the charset names: a blank at its end.
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${CUBEMENU_TEMPLATES}/cubemenu_font_charset.txt --layout strip)
  add_custom_command(OUTPUT ${gen}/module.fc COMMAND fc-writer ${src}/module.txt ${gen}/module.fc
    DEPENDS fc-writer ${src}/module.txt COMMENT "fc-writer ${name}")
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_STYLE} COPPER ${V_COPPER} TEXT ${V_NUMBER})

  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  configure_file(${CUBEMENU_TEMPLATES}/cubemenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${CUBEMENU_TEMPLATES}/cubemenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_cubemenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_menu ${gen}/menu.txt ${p}_font ${gen}/font.bin ${p}_module ${gen}/module.fc
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_cubemenu)
endfunction()
