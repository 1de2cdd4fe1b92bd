# The build of a program on the sine-scroller scene: its landscape, riding
# object and logo, the two fonts, its page and scroll texts, its XM module.
#
#   ddsine_title(NUMBER 425 TITLE "Window title" LOGO "LETTERING")
# Sources in data/titles/remake-NNN/: page.txt (8 lines of at most 20
# characters), scroll.txt (one line, capitals) and tune.txt (for xm-writer).
include(${CMAKE_SOURCE_DIR}/software/ddshell/ddshell_title.cmake)
set(DDSINE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The scroller font's glyph n is character 32 + n up to 'Z'; characters the
# lettering has no glyph for are blank.
set(DDSINE_SCROLL_CHARSET " !\"    '() +,-./0123456789:  = ? ABCDEFGHIJKLMNOPQRSTUVWXYZ")

function(ddsine_title)
  cmake_parse_arguments(S "" "NUMBER;TITLE;LOGO" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --charset-range 32-125 --lines 8 --line-end ~)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --charset-range 32-34,39-41,43-58,61,63,65-90)
  remake_font(OUTPUT text_font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs --scale 2)
  remake_font(OUTPUT scroll_font.bin FONT brimel16
    ARGS --charset "${DDSINE_SCROLL_CHARSET}" --layout glyphs --scale 3 --cell 48x52)
  ddshell_picture(OUTPUT back.bin PALETTE back.pal
    ARGS --kind landscape --size 768x240 --horizon 150 --colours 102060,F0A060 --max-colours 200 --seed ${S_NUMBER})
  ddshell_picture(OUTPUT strip.bin PALETTE strip.pal
    ARGS --kind plasma --size 32x149 --colours 803010,F0D070,406080 --max-colours 64 --seed ${S_NUMBER})
  remake_logo(OUTPUT logo.bin FONT brimel16 PALETTE logo.pal
    ARGS --text "${S_LOGO}" --scale 2x3 --bold --size 320x54 --style gold --outline 301000 --format indexed
         --max-colours 64)
  ddshell_module(OUTPUT tune.xm SOURCE ${src}/tune.txt)
  # Cursor 136 of the windowed class: a gold cross, its hot spot in the middle.
  remake_logo(OUTPUT cursor.cur FONT brimel8
    ARGS --text "+" --scale 2 --size 16x16 --style gold --outline 000000 --format bmp32 --hotspot 6,6)

  set(N ${S_NUMBER})
  set(TITLE "${S_TITLE}")
  configure_file(${DDSINE_DIR}/ddsine_main.cpp.in ${gen}/main.cpp @ONLY)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS scene_ddsine)
  remake_embed(${name} HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_scroll ${gen}/scroll.txt ${p}_text_font ${gen}/text_font.bin
         ${p}_scroll_font ${gen}/scroll_font.bin ${p}_back ${gen}/back.bin ${p}_back_pal ${gen}/back.pal
         ${p}_strip ${gen}/strip.bin ${p}_strip_pal ${gen}/strip.pal ${p}_logo ${gen}/logo.bin
         ${p}_logo_pal ${gen}/logo.pal ${p}_tune ${gen}/tune.xm ${p}_cursor ${gen}/cursor.cur
    RESOURCE CURSOR 136 ${p}_cursor)
endfunction()
