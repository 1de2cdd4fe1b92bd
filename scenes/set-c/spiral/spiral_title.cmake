# The build of one sprite-spiral title: the 16 x 16 scroll font (brimel8 at
# twice its size) in the scene's charset, the four grey ball frames in the
# scene's palette, its checked scroll text, the start-up dialog's picture and
# jingle (the run's, from remake-184), a data library and the program.
#
#   spiral_title(NUMBER 184 SCROLL_LENGTH n [GLYPH_STEPS 16])
# Sources in data/titles/remake-NNN/: scroll.txt (one line of SCROLL_LENGTH
# characters of the charset).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(SPIRAL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(spiral_title)
  cmake_parse_arguments(S "" "NUMBER;SCROLL_LENGTH;GLYPH_STEPS" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset " !     '()  ,-. 0123456789:    ? abcdefghijklmnopqrstuvwxyz ")
  if(NOT S_GLYPH_STEPS)
    set(S_GLYPH_STEPS 16)
  endif()

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${S_SCROLL_LENGTH} --lines 1 --charset ${charset})
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset ${charset} --scale 2 --layout strip)
  remake_colours(OUTPUT sprite.pal
    ARGS --stops 000000,FFFFFF,DDDDDD,BBBBBB,999999,777777,555555,333333 --count 8 --format rgb)
  remake_picture(OUTPUT sprite.idx USE_PALETTE sprite.pal
    ARGS --kind greyballs --size 64x16 --frame 16x16 --diameters 15,12,9,5 --format indexed)
  scene_dialog_picture(${p} TITLE remake-184 STYLE chrome COPPER 110011,FF11FF,110011 TEXT "BALL" "ROOM")

  set(N ${S_NUMBER})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  set(GLYPH_STEPS ${S_GLYPH_STEPS})
  configure_file(${SPIRAL_TEMPLATES}/spiral_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${SPIRAL_TEMPLATES}/spiral_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_spiral)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_font ${gen}/font.bin ${p}_sprite ${gen}/sprite.idx ${p}_scroll ${gen}/scroll.txt
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_spiral)
endfunction()
