# The build of one multi-line scroller: its line texts (one line of the
# source a scroll line, joined with '~'), its font in the member's layout,
# its pictures (one colour, drawn from the title's name), its tune (an SC68
# tune composed from its name, or an XM module written from module.txt), the
# picture start-up dialog, a data library and the program.
#
#   multiscroll_title(NUMBER nnn KIND LINES|RED|CYCLE TUNE_SIZE bytes
#                     PICTURE_TEXT "..." [SECOND_TEXT "..."] STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: lines.txt (LINES 25 lines, RED 35, CYCLE
# 61) and, for RED and CYCLE, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(MULTISCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(multiscroll_title)
  cmake_parse_arguments(V "" "NUMBER;KIND;TUNE_SIZE;PICTURE_TEXT;SECOND_TEXT;STYLE;COPPER" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  set(pictures)
  if(V_KIND STREQUAL "LINES")
    set(lines 25)
    # The font's charset draws the two umlauts as their plain letters; its
    # glyph 49 is the blank.
    remake_text(OUTPUT lines.txt SOURCE ${src}/lines.txt
      ARGS --lines 25 --charset-file ${MULTISCROLL_TEMPLATES}/lines_text_charset.txt --line-end "~")
    remake_font(OUTPUT font.bin FONT brimel6 ARGS --charset-file ${MULTISCROLL_TEMPLATES}/lines_font_charset.txt --layout strip)
    remake_logo(OUTPUT picture_a.idx FONT brimel16
      ARGS --text ${V_PICTURE_TEXT} --scale 2x4 --style chrome --size 320x256 --format indexed --max-colours 2)
    remake_logo(OUTPUT picture_b.idx FONT brimel16
      ARGS --text ${V_SECOND_TEXT} --scale 2x3 --style chrome --size 320x256 --format indexed --max-colours 2)
    set(pictures ${p}_picture_a ${gen}/picture_a.idx ${p}_picture_b ${gen}/picture_b.idx)
    set(PICTURE_A ${p}_picture_a)
    set(PICTURE_B ${p}_picture_b)
    scene_title_tune(${p}_tune TITLE ${name} SIZE ${V_TUNE_SIZE})
    set(tune ${${p}_tune_SC68})
  else()
    set(PICTURE_B nullptr)
    if(V_KIND STREQUAL "RED")
      set(lines 35)
      remake_text(OUTPUT lines.txt SOURCE ${src}/lines.txt
        ARGS --lines 35 --charset-file ${MULTISCROLL_TEMPLATES}/red_charset.txt --line-end "~")
      remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${MULTISCROLL_TEMPLATES}/red_charset.txt --layout strip)
      set(PICTURE_A nullptr)
    else()
      set(lines 61)
      remake_text(OUTPUT lines.txt SOURCE ${src}/lines.txt
        ARGS --lines 61 --charset-file ${MULTISCROLL_TEMPLATES}/cycle_charset.txt --line-end "~")
      # 6 x 5 glyphs in cells of 5 rows of 8 bytes, one after another.
      remake_font(OUTPUT font.bin FONT brimel6
        ARGS --charset-file ${MULTISCROLL_TEMPLATES}/cycle_charset.txt --pad 0,0,-2,-1 --pad 0,0,2,0 --layout glyphs)
      remake_logo(OUTPUT picture_a.idx FONT brimel16
        ARGS --text ${V_PICTURE_TEXT} --scale 2x3 --style chrome --size 320x215 --format indexed --max-colours 2)
      set(pictures ${p}_picture_a ${gen}/picture_a.idx)
      set(PICTURE_A ${p}_picture_a)
    endif()
    scene_title_module(TITLE ${name})
    set(tune ${gen}/module.xm)
  endif()
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_STYLE} COPPER ${V_COPPER} TEXT ${V_NUMBER})

  set(N ${V_NUMBER})
  set(KIND KIND_${V_KIND})
  set(LINES ${lines})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  configure_file(${MULTISCROLL_TEMPLATES}/multiscroll_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${MULTISCROLL_TEMPLATES}/multiscroll_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_multiscroll)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_lines ${gen}/lines.txt ${p}_font ${gen}/font.bin ${pictures} ${p}_tune ${tune}
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_multiscroll)
endfunction()
