# The build of one rising-picture screen: its picture and sprite lettered in
# the scene's two palettes (remake-logogen), the 32 x 21 shaded font in the
# scene's charset, its checked scroll text, the start-up dialog's picture and
# jingle, its tune, a data library and the program.
#
#   picsprite_title(NUMBER 082 SCROLL_LENGTH n TUNE_SIZE bytes [TUNE_OF remake-MMM]
#                   PICTURE_TEXT "..." "..." SPRITE_TEXT "..." DIALOG_TEXT "..." "...")
# Sources in data/titles/remake-NNN/: scroll.txt (one line of SCROLL_LENGTH
# characters of the charset). TUNE_OF: the title plays the tune made for that
# title (the same tune kit seed) rather than one of its own.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(PICSPRITE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(picsprite_title)
  cmake_parse_arguments(S "" "NUMBER;SCROLL_LENGTH;TUNE_SIZE;TUNE_OF;SPRITE_TEXT" "PICTURE_TEXT;DIALOG_TEXT" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890.,!?/[]()-' &:^ ")

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${S_SCROLL_LENGTH} --lines 1 --charset ${charset})
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset ${charset} --blank-missing --scale 2x1 --pad 0,2,0,3 --map 1=2 --bevel 1,3 --layout strip)
  remake_colours(OUTPUT picture.pal ARGS --stops 000000,FFFF00,BBBBBB,FF0000,007777,FF40FF,555555,00FF00 --count 8 --format rgb)
  remake_colours(OUTPUT sprite.pal ARGS --stops 008080,BBBBBB,999999,111111,888888,666666,555555,333333 --count 8 --format rgb)
  set(picture)
  foreach(line ${S_PICTURE_TEXT})
    list(APPEND picture --text ${line})
  endforeach()
  remake_logo(OUTPUT picture.idx FONT brimel16 USE_PALETTE picture.pal
    ARGS ${picture} --scale 2 --style chrome --outline 555555 --copper 007777,007777 --copper-bars 1
         --background 007777 --size 320x170 --format indexed)
  remake_logo(OUTPUT sprite.idx FONT brimel16 USE_PALETTE sprite.pal
    ARGS --text ${S_SPRITE_TEXT} --scale 2 --style chrome --outline 111111 --size 224x60 --format indexed)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,007777,000011 TEXT ${S_DIALOG_TEXT})
  set(tune_title ${name})
  if(S_TUNE_OF)
    set(tune_title ${S_TUNE_OF})
  endif()
  scene_title_tune(${p}_tune TITLE ${tune_title} SIZE ${S_TUNE_SIZE})

  set(N ${S_NUMBER})
  set(SCROLL_LENGTH ${S_SCROLL_LENGTH})
  set(TUNE_SIZE ${S_TUNE_SIZE})
  configure_file(${PICSPRITE_TEMPLATES}/picsprite_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${PICSPRITE_TEMPLATES}/picsprite_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_picsprite)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_picture ${gen}/picture.idx ${p}_sprite ${gen}/sprite.idx ${p}_font ${gen}/font.bin
         ${p}_scroll ${gen}/scroll.txt ${p}_tune ${${p}_tune_SC68} ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_picsprite)
endfunction()
