# The build of one XOR ray moiré title: its five checked pages (11 lines of
# 28 characters each, '~' after a line, '@' after a page), the 8 x 8 font
# (characters 32 to 95), the window-shape mask (the title's name cut out of
# the window above its text), the small bitmap under it, its tune composed
# from its name, the picture start-up dialog, a data library and the program.
#
#   xorrays_title(NUMBER nnn TUNE_SIZE bytes MASK_TEXT "..." BITMAP_TEXT "..."
#                 STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: pages.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(XORRAYS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(xorrays_title)
  cmake_parse_arguments(V "" "NUMBER;TUNE_SIZE;MASK_TEXT;BITMAP_TEXT;STYLE;COPPER" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 28 --lines 11 --charset-range 32-95 --line-end "~" --page-end "@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-95 --layout strip)
  remake_logo(OUTPUT mask.idx FONT brimel16
    ARGS --text ${V_MASK_TEXT} --at 24,12 --size 256x144 --format indexed --max-colours 2)
  remake_logo(OUTPUT bitmap.idx FONT brimel6
    ARGS --text ${V_BITMAP_TEXT} --fixed --size 31x6 --format indexed --max-colours 2)
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${V_TUNE_SIZE})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_STYLE} COPPER ${V_COPPER} TEXT ${V_NUMBER})

  set(N ${V_NUMBER})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  configure_file(${XORRAYS_TEMPLATES}/xorrays_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${XORRAYS_TEMPLATES}/xorrays_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_xorrays)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_mask ${gen}/mask.idx
         ${p}_bitmap ${gen}/bitmap.idx ${p}_tune ${${p}_tune_SC68}
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_xorrays)
endfunction()
