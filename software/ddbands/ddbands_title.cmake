# The build of a program on the grey-bands scene: its logo, the skyline of its
# bands, the proportional font, its scroll text and its XM module.
#
#   ddbands_title(NUMBER 434 TITLE "Window title" LOGO "LETTERING")
# Sources in data/titles/remake-NNN/: scroll.txt (one line of capitals and the
# font's signs, '@' where the scroller pauses) and tune.txt (for xm-writer).
include(${CMAKE_SOURCE_DIR}/software/ddshell/ddshell_title.cmake)
set(DDBANDS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The font's alphabet and glyph widths, as the scene reads them.
set(DDBANDS_ALPHABET "ABCDEFGHIJKLMNOPQRSTUVWXYZ 1234567890#$.!'@")
set(DDBANDS_WIDTHS "16,16,16,16,16,16,16,16,8,16,16,16,24,16,15,16,20,16,16,16,16,16,24,16,16,16,24,12,16,16,16,17,16,15,16,16,16,37,37,10,12,17,0")

function(ddbands_title)
  cmake_parse_arguments(S "" "NUMBER;TITLE;LOGO" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --charset "${DDBANDS_ALPHABET}")
  remake_font(OUTPUT font.bin FONT brimel16
    ARGS --charset "${DDBANDS_ALPHABET}" --blank-missing --cell 16x46 --layout prop --glyph-widths ${DDBANDS_WIDTHS}
         --pitch 728 --format rgb0 --gradient FFE080,F08020,A02010)
  remake_logo(OUTPUT logo.bin FONT brimel16
    ARGS --text "${S_LOGO}" --scale 2x4 --bold --size 320x74 --style chrome --outline 102040 --format rgb0)
  ddshell_picture(OUTPUT skyline.bin PALETTE skyline.pal
    ARGS --kind skyline --size 640x156 --count 6 --colours 000000,FFFFFF --max-colours 2 --seed ${S_NUMBER})
  ddshell_module(OUTPUT tune.xm SOURCE ${src}/tune.txt)

  set(N ${S_NUMBER})
  set(TITLE "${S_TITLE}")
  configure_file(${DDBANDS_DIR}/ddbands_main.cpp.in ${gen}/main.cpp @ONLY)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS scene_ddbands)
  remake_embed(${name} HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.bin
         ${p}_skyline ${gen}/skyline.bin ${p}_tune ${gen}/tune.xm)
endfunction()
