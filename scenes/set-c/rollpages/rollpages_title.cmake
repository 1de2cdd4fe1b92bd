# The build of one rolling-letter pages title: its nine checked pages (8
# lines of 40 characters, '~' after a line, '@' after a page), the 8 x 8 font
# of 192 cells (characters 32 to 223, those the font lacks blank), the 704 x
# 512 one-colour logo (the title's name) packed under the title's tag to the
# size it plays, its XM module, the picture start-up dialog (picture 0x68), a
# data library and the program.
#
#   rollpages_title(NUMBER nnn TAG QZWC LOGO_SIZE bytes MODULE_SIZE bytes
#                   LOGO_TEXT "..." "..." STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: pages.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(ROLLPAGES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(rollpages_title)
  cmake_parse_arguments(V "" "NUMBER;TAG;LOGO_SIZE;MODULE_SIZE;STYLE;COPPER" "LOGO_TEXT" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 40 --lines 8 --charset-range 32-126 --line-end "~" --page-end "@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-223 --blank-missing --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16
    TEXT ${V_LOGO_TEXT} ARGS --scale 6x12 --size 704x512 --format indexed --max-colours 2)
  remake_pack(OUTPUT logo.pp INPUT ${gen}/logo.idx TAG ${V_TAG} SIZE ${V_LOGO_SIZE})
  scene_title_module(TITLE ${name})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_STYLE} COPPER ${V_COPPER} TEXT ${V_NUMBER})

  set(N ${V_NUMBER})
  set(TAG ${V_TAG})
  set(LOGO_SIZE ${V_LOGO_SIZE})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  configure_file(${ROLLPAGES_TEMPLATES}/rollpages_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${ROLLPAGES_TEMPLATES}/rollpages_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_rollpages)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.pp
         ${p}_module ${gen}/module.xm ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x68 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_rollpages)
endfunction()
