# The build of the staged picture show: its intro and end pictures (320 x 256)
# and three side pictures (128 x 256), each of up to 32 colour numbers with
# its palette (drawn by remake-picgen), the 8 x 17 font of the scene's
# charset, its 13 checked pages (10 lines of 16), the dissolve mask (128 x 170
# hexadecimal levels), the start-up dialog's picture and jingle, its XM module
# of the size it plays, a data library and the program.
#
#   stageshow_title(NUMBER nnn MODULE_SIZE bytes SEED n DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-nnn/: pages.txt, dissolve.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(STAGESHOW_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(stageshow_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;SEED" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${STAGESHOW_TEMPLATES}/stageshow_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 16 --lines 10 --charset-file ${charset} --end none)
  remake_text(OUTPUT dissolve.txt SOURCE ${src}/dissolve.txt ARGS --width 128 --lines 170 --charset 0123456789ABCDEF --end none)
  remake_font(OUTPUT font.bin FONT brimel8
    ARGS --charset-file ${charset} --blank-missing --scale 1x2 --pad 0,0,0,1 --map 1=3 --shadow 1,1,1 --layout strip --pitch 400)
  remake_picture(OUTPUT intro.idx PALETTE intro.pal
    ARGS --kind landscape --size 320x256 --format indexed --max-colours 32 --colours 000822,60A0E0 --seed ${M_SEED})
  remake_picture(OUTPUT end.idx PALETTE end.pal
    ARGS --kind plasma --size 320x256 --format indexed --max-colours 32 --colours 200010,E08040,40E0A0 --seed ${M_SEED})
  set(side_colours 103050,70C0F0 301010,F0A060 103010,A0F070)
  set(side_files)
  foreach(k 0 1 2)
    list(GET side_colours ${k} colours)
    remake_picture(OUTPUT side${k}.idx PALETTE side${k}.pal
      ARGS --kind bands --size 128x256 --format indexed --max-colours 32 --colours ${colours} --seed ${M_SEED}${k})
    list(APPEND side_files ${p}_side${k} ${gen}/side${k}.idx ${p}_side${k}_palette ${gen}/side${k}.pal)
  endforeach()
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 111133,0055AA,111133 TEXT ${M_DIALOG_TEXT})
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${STAGESHOW_TEMPLATES}/stageshow_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${STAGESHOW_TEMPLATES}/stageshow_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_stageshow)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_intro ${gen}/intro.idx ${p}_intro_palette ${gen}/intro.pal ${p}_end ${gen}/end.idx
         ${p}_end_palette ${gen}/end.pal ${side_files} ${p}_font ${gen}/font.bin ${p}_pages ${gen}/pages.txt
         ${p}_dissolve ${gen}/dissolve.txt ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x67 ${p}_dialog)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_stageshow)
endfunction()
