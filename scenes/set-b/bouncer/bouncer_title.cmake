# The build of one bouncing-letter title: its logo picture (272 x 56, seven
# colours), its small picture (64 x 12) and bob (16 x 15) of three colours
# each, the 16 x 16 letter font of the family's charset (values: 1 grey edge,
# 2 pink shadow, 3 the ramp), its checked scroll text with its control codes
# (1098 bytes), its tune (composed from its name), a data library and the program.
#
#   bouncer_title(NUMBER 136 TUNE_SIZE bytes LOGO_TEXT "..." SMALL_TEXT "...")
# Sources in data/titles/remake-NNN/: scroll.txt (codes written as {N,...}).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(BOUNCER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(bouncer_title)
  cmake_parse_arguments(V "" "NUMBER;TUNE_SIZE;LOGO_TEXT;SMALL_TEXT" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --codes --lines 1
    --charset-file ${BOUNCER_TEMPLATES}/bouncer_font_charset.txt --end none)
  remake_logo(OUTPUT picture1.idx FONT brimel16
    ARGS --text ${V_LOGO_TEXT} --scale 1x3 --style chrome --outline 000000 --size 272x56 --format indexed
         --max-colours 8)
  remake_logo(OUTPUT picture2.idx FONT brimel8
    ARGS --text ${V_SMALL_TEXT} --style ice --size 64x12 --format indexed --max-colours 4)
  remake_logo(OUTPUT bob.idx FONT brimel16 ARGS --text O --style ice --size 16x15 --format indexed --max-colours 4)
  remake_font(OUTPUT font.bin FONT brimel16 ARGS --charset-file ${BOUNCER_TEMPLATES}/bouncer_font_charset.txt
    --blank-missing --shadow 1,1,2 --outline 4 --map 1=3,4=1 --layout strip)
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${V_TUNE_SIZE})

  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,334455,000011 TEXT ${V_NUMBER})
  set(N ${V_NUMBER})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  configure_file(${BOUNCER_TEMPLATES}/bouncer_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${BOUNCER_TEMPLATES}/bouncer_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_bouncer)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_picture1 ${gen}/picture1.idx ${p}_picture2 ${gen}/picture2.idx
         ${p}_bob ${gen}/bob.idx ${p}_font ${gen}/font.bin ${p}_tune ${${p}_tune_SC68}
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_bouncer)
endfunction()
