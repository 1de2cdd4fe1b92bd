# The build of one animated picture title: its 320 x 200 picture (a
# landscape drawn by code) and 320 x 256 atlas (saucer frames of 64 x 64) in
# the title's 32-colour palette, the region sequences and frame origins
# (worked out from the region table), the 32 x 32 font in seven colours, the
# checked scroll text, its tune composed from its name, the picture start-up
# dialog, a data library and the program.
#
#   animpic_title(NUMBER nnn TUNE_SIZE bytes SCROLL_LENGTH n STYLE style COPPER c,c,c)
# Sources in data/titles/remake-nnn/: scroll.txt (one line of SCROLL_LENGTH
# characters; '~' and '#' pause, '<' and '>' set the speed, '[', ']' and '|'
# flip the strip).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(ANIMPIC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(ANIMPIC_PALETTE 000000,EECCAA,DD3322,990000,AA4433,EE7755,558800,7777DD,5555BB,333388,222266,111144,000022,663300,995500,DD8800,442244,FFEE00,222222,333333,555555,777777,999999,AAAAAA,CCCCCC,EEEEEE,666633,555522,444422,333311,222200,111100)
function(animpic_title)
  cmake_parse_arguments(V "" "NUMBER;TUNE_SIZE;SCROLL_LENGTH;STYLE;COPPER" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${V_SCROLL_LENGTH} --lines 1 --charset-file ${ANIMPIC_TEMPLATES}/animpic_charset.txt --controls "0~#<>[]|")
  remake_colours(OUTPUT palette.rgb ARGS --stops ${ANIMPIC_PALETTE} --count 32 --format rgb)
  remake_picture(OUTPUT picture.idx USE_PALETTE palette.rgb
    ARGS --kind landscape --size 320x200 --format indexed --colours 7777DD,EECCAA --horizon 120 --seed ${V_NUMBER})
  remake_picture(OUTPUT atlas.idx USE_PALETTE palette.rgb
    ARGS --kind saucer --size 320x256 --frame 64x64 --columns 5 --format indexed)
  # 16 x 16 capitals doubled: body 6, light edge 7, dark edge 5, a purple shadow.
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset-file ${ANIMPIC_TEMPLATES}/animpic_charset.txt --blank-missing --scale 2 --map 1=6 --bevel 7,5
         --shadow 2,2,3 --layout strip)
  scene_title_tune(${p}_tune TITLE ${name} SIZE ${V_TUNE_SIZE})
  scene_dialog_picture(${p} TITLE ${name} STYLE ${V_STYLE} COPPER ${V_COPPER} TEXT ${V_NUMBER})

  set(N ${V_NUMBER})
  set(TUNE_SIZE ${V_TUNE_SIZE})
  set(SCROLL_LENGTH ${V_SCROLL_LENGTH})
  configure_file(${ANIMPIC_TEMPLATES}/animpic_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${ANIMPIC_TEMPLATES}/animpic_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_animpic)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_picture ${gen}/picture.idx ${p}_atlas ${gen}/atlas.idx
         ${p}_font ${gen}/font.bin ${p}_tune ${${p}_tune_SC68}
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_animpic)
endfunction()
