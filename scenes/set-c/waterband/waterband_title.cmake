# The build of one wobbling-band title: its 320 x 62 logo lettered with its
# name, the 320 x 256 band picture (a landscape by remake-picgen) and the
# 31 x 15 sprite with its number, each in its own palette; the 8 x 8 font of
# the family's 46 characters side by side; its checked text (LINES lines of
# 42 characters); the 256-entry wave (remake-wavegen); its XM module of the
# size it plays; the picture start-up dialog; a data library and the program.
#
#   waterband_title(NUMBER nnn MODULE_SIZE bytes LINES n FULLSCREEN_TEXT_X x
#                   LOGO_TEXT "..." STYLE style PICTURE_COLOURS c,c,... SEED s [FADE_OUT])
# Sources in data/titles/remake-nnn/: text.txt, module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(WATERBAND_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(waterband_title)
  cmake_parse_arguments(W "FADE_OUT" "NUMBER;MODULE_SIZE;LINES;FULLSCREEN_TEXT_X;LOGO_TEXT;STYLE;PICTURE_COLOURS;SEED"
    "" ${ARGN})
  set(name remake-${W_NUMBER})
  set(p r${W_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${WATERBAND_TEMPLATES}/charset.txt)
  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt ARGS --width 42 --lines ${W_LINES} --charset-file ${charset})
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --layout strip)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${W_LOGO_TEXT} --scale 2x2 --style ${W_STYLE} --bevel --outline 000000 --size 320x62 --format indexed
         --max-colours 32)
  remake_picture(OUTPUT picture.idx PALETTE picture.pal
    ARGS --kind landscape --size 320x256 --format indexed --max-colours 64 --colours ${W_PICTURE_COLOURS}
         --seed ${W_SEED})
  remake_logo(OUTPUT sprite.idx FONT brimel8 PALETTE sprite.pal
    ARGS --text ${W_NUMBER} --style ${W_STYLE} --outline 000000 --size 31x15 --format indexed --max-colours 16)
  add_custom_command(OUTPUT ${gen}/wave.bin
    COMMAND remake-wavegen --count 256 --centre 128 --amplitude 127 --output ${gen}/wave.bin
    DEPENDS remake-wavegen COMMENT "Drawing the wave of ${name}")
  scene_dialog_picture(${p} TITLE ${name} STYLE ${W_STYLE} COPPER 221144,FF0000,221144 TEXT "R" "${W_NUMBER}")
  scene_title_module(TITLE ${name})
  set(N ${W_NUMBER})
  set(MODULE_SIZE ${W_MODULE_SIZE})
  set(LINES ${W_LINES})
  set(FULLSCREEN_TEXT_X ${W_FULLSCREEN_TEXT_X})
  if(W_FADE_OUT)
    set(FADE_OUT 1)
  else()
    set(FADE_OUT 0)
  endif()
  scene_title_targets(${name} ${p} FAMILY waterband TEMPLATES ${WATERBAND_TEMPLATES}
    DATA ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo.pal ${p}_picture ${gen}/picture.idx
         ${p}_picture_palette ${gen}/picture.pal ${p}_sprite ${gen}/sprite.idx ${p}_sprite_palette ${gen}/sprite.pal
         ${p}_font ${gen}/font.bin ${p}_text ${gen}/text.txt ${p}_wave ${gen}/wave.bin ${p}_module ${gen}/module.xm
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
