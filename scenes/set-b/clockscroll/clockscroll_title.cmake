# The build of one countdown music screen: its 640 x 432 picture, the 8 x 8
# clock digits, the 48 x 39 grey scroll font with its widths, the checked
# scroll text of 1800 characters (30 source lines of 60), its XM module
# (written from data/titles/remake-NNN/module.txt), a data library and the program.
#
#   clockscroll_title(NUMBER 131 MODULE_SIZE bytes SKY RRGGBB,RRGGBB SEED n)
# Sources in data/titles/remake-NNN/: scroll.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CLOCKSCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(clockscroll_title)
  cmake_parse_arguments(V "" "NUMBER;MODULE_SIZE;SKY;SEED" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width 60 --lines 30 --charset-range 32-122)
  remake_picture(OUTPUT picture.rgba ARGS --kind landscape --size 640x432 --format rgba --colours ${V_SKY} --seed ${V_SEED})
  remake_font(OUTPUT clock_font.bin FONT brimel8 ARGS --charset 0123456789: --layout strip)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 WIDTHS scroll_widths.bin
    ARGS --charset-range 32-122 --scale 4x4 --cell 48x39 --bevel 15,5 --map 1=10 --layout glyphs)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)

  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,334455,000011 TEXT ${V_NUMBER})
  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  configure_file(${CLOCKSCROLL_TEMPLATES}/clockscroll_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${CLOCKSCROLL_TEMPLATES}/clockscroll_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_clockscroll)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_picture ${gen}/picture.rgba ${p}_clock_font ${gen}/clock_font.bin
         ${p}_scroll_font ${gen}/scroll_font.bin ${p}_scroll_widths ${gen}/scroll_widths.bin ${p}_module ${gen}/module.xm
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_clockscroll)
endfunction()
