# The build of one raster-credits title: its credit lines and scroll text in
# the scroller's charset, the 8 x 8 font strip, the two 320 x 6 pulse strips
# of the mask picture, its XM module, the start-up dialog's picture (bitmap
# 104), a data library and the program.
#
#   ringscroll_title(NUMBER nnn STRIP_TEXT "first strip" "second strip" [DATA_OF NNN] PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/ (DATA_OF: another title's, whose data the
# title shares): credits.txt (up to four lines), scroll.txt (one line of 475
# characters) and module.txt.
set(RINGSCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(ringscroll_title)
  cmake_parse_arguments(M "" "NUMBER;DATA_OF" "STRIP_TEXT;PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  if(M_DATA_OF)
    set(src ${CMAKE_SOURCE_DIR}/data/titles/remake-${M_DATA_OF})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${RINGSCROLL_TEMPLATES}/ringscroll_charset.txt)
  remake_text(OUTPUT credits.txt SOURCE ${src}/credits.txt ARGS --charset-file ${charset} --line-end "~" --lines 4)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --charset-file ${charset} --width 475 --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --layout strip)
  list(GET M_STRIP_TEXT 0 strip1)
  list(GET M_STRIP_TEXT 1 strip2)
  remake_logo(OUTPUT strip1.idx PALETTE strip1.pal FONT brimel6
    ARGS --text ${strip1} --style chrome --size 320x6 --format indexed --max-colours 2)
  remake_logo(OUTPUT strip2.idx PALETTE strip2.pal FONT brimel6
    ARGS --text ${strip2} --style chrome --size 320x6 --format indexed --max-colours 2)
  add_custom_command(OUTPUT ${gen}/mask.idx
    COMMAND ${CMAKE_COMMAND} -E cat ${gen}/strip1.idx ${gen}/strip2.idx > ${gen}/mask.idx
    DEPENDS ${gen}/strip1.idx ${gen}/strip2.idx COMMENT "the pulse strips of ${name}")
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE rainbow COPPER 000010,3060C0,000010 TEXT ${M_PICTURE_TEXT})
  set(N ${M_NUMBER})
  configure_file(${RINGSCROLL_TEMPLATES}/ringscroll_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${RINGSCROLL_TEMPLATES}/ringscroll_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_ringscroll)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_credits ${gen}/credits.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin
         ${p}_mask ${gen}/mask.idx ${p}_module ${gen}/module.xm ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_ringscroll)
endfunction()
