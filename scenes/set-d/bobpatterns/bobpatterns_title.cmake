# The build of one bob-pattern title: its two checked scroll texts, the
# 32 x 29 font in shade numbers side by side, its 320 x 98 logo with its
# palette, its XM module of the size it plays, a data library and the
# program. The balls' frames, the wave, the shade rows and the thirteen
# patterns are made in the title's data template.
#
#   bobpatterns_title(NUMBER nnn TIMING SCALED|FIXED MODULE_SIZE bytes LOGO_TEXT "..." LOGO_STYLE style
#                     [DATA_OF NNN])
# Sources in data/titles/remake-nnn/ (DATA_OF: another title's, whose data the
# title shares): scroll_top.txt, scroll_bottom.txt (one line each) and module.txt.
set(BOBPATTERNS_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(bobpatterns_title)
  cmake_parse_arguments(M "" "NUMBER;TIMING;MODULE_SIZE;LOGO_TEXT;LOGO_STYLE;DATA_OF" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  if(M_DATA_OF)
    set(src ${CMAKE_SOURCE_DIR}/data/titles/remake-${M_DATA_OF})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !?()+-/:=,.'")
  remake_text(OUTPUT scroll_top.txt SOURCE ${src}/scroll_top.txt ARGS --lines 1 --charset "${charset}")
  remake_text(OUTPUT scroll_bottom.txt SOURCE ${src}/scroll_bottom.txt ARGS --lines 1 --charset "${charset}")
  # Face in shade 2, lit edges 3 and shaded edges 1.
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --blank-missing --charset "${charset}^" --scale 2 --cell 32x29 --map 1=2 --bevel 3,1 --layout strip)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    ARGS --text ${M_LOGO_TEXT} --cell 40x60 --style ${M_LOGO_STYLE} --bevel --outline 000000
         --size 320x98 --format indexed --max-colours 32)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(TIMING ${M_TIMING})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${BOBPATTERNS_TEMPLATES}/bobpatterns_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${BOBPATTERNS_TEMPLATES}/bobpatterns_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_bobpatterns)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll_top ${gen}/scroll_top.txt ${p}_scroll_bottom ${gen}/scroll_bottom.txt ${p}_font ${gen}/font.bin
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/module.xm)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_bobpatterns)
endfunction()
