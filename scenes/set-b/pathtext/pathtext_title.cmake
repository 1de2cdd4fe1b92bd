# The build of one path-letter title: its checked items (one a source line,
# 32 letters with the control letters, ended by "~"; the last by "~@") and
# scroll texts, the sheet of 47 glyphs in 32 turns packed with the title's tag
# into its 43840 bytes, the two scroller fonts, the 320 x 48 logo with its 16
# colours, the bounce table, its XM module, a data library and the program.
#
#   pathtext_title(NUMBER 063 SECOND_COPY_ROW 94 LOGO_TEXT "..." [DATA_OF NNN])
# Sources in data/titles/remake-NNN/ (DATA_OF: another title's): items.txt,
# scroll_a.txt, scroll_b.txt, bounce.txt (500 pairs of numbers) and module.txt.
set(PATHTEXT_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(pathtext_title)
  cmake_parse_arguments(V "" "NUMBER;SECOND_COPY_ROW;LOGO_TEXT;DATA_OF" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  if(V_DATA_OF)
    set(src ${CMAKE_SOURCE_DIR}/data/titles/remake-${V_DATA_OF})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT items.txt SOURCE ${src}/items.txt
    ARGS --charset "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:'+-/?!() abcdefghijklmnopqrstu" --controls "~@")
  remake_text(OUTPUT scroll_a.txt SOURCE ${src}/scroll_a.txt
    ARGS --width 458 --lines 1 --charset-file ${PATHTEXT_TEMPLATES}/pathtext_a_charset.txt --controls abcde)
  remake_text(OUTPUT scroll_b.txt SOURCE ${src}/scroll_b.txt
    ARGS --width 452 --lines 1 --charset-file ${PATHTEXT_TEMPLATES}/pathtext_b_charset.txt --controls abcpq)
  remake_font(OUTPUT sheet.bin FONT brimel8
    ARGS --charset "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:'+-/?!()" --cell 11x11 --pad 2,2,3,3 --layout rotations:32)
  remake_pack(OUTPUT sheet.pp INPUT ${gen}/sheet.bin TAG "QPK!" SIZE 43840)
  remake_font(OUTPUT font_a.bin FONT brimel16
    ARGS --charset-file ${PATHTEXT_TEMPLATES}/pathtext_a_charset.txt --scale 2 --layout strip --pitch 1392)
  remake_font(OUTPUT font_b.bin FONT brimel16
    ARGS --charset-file ${PATHTEXT_TEMPLATES}/pathtext_b_charset.txt --blank-missing --scale 2x3 --cell 32x47
         --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --cell 26x40 --style chrome --bevel --outline 000000 --size 320x48
         --format indexed --max-colours 16)
  add_custom_command(OUTPUT ${gen}/module.xm COMMAND xm-writer ${src}/module.txt ${gen}/module.xm
    DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/bounce.txt)
  file(STRINGS ${src}/bounce.txt bounce_rows REGEX "^[0-9]")
  string(JOIN ", " BOUNCE ${bounce_rows})

  set(N ${V_NUMBER})
  set(SECOND_COPY_ROW ${V_SECOND_COPY_ROW})
  configure_file(${PATHTEXT_TEMPLATES}/pathtext_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PATHTEXT_TEMPLATES}/pathtext_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_pathtext)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_items ${gen}/items.txt ${p}_scroll_a ${gen}/scroll_a.txt ${p}_scroll_b ${gen}/scroll_b.txt
         ${p}_sheet ${gen}/sheet.pp ${p}_font_a ${gen}/font_a.bin ${p}_font_b ${gen}/font_b.bin
         ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${p}_module ${gen}/module.xm)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_pathtext)
endfunction()
