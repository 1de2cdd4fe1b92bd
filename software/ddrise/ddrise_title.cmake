# The build of one program on the rising-pages scene: its logo lettering, the
# 8x8 font, its checked pages, its XM module and the program.
#
#   ddrise_title(NUMBER 459 TITLE "Window title" LOGO "LETTERING" [PAGES_OF NNN])
# Sources in data/titles/remake-NNN/: pages.txt (7 pages of 10 lines of at most
# 40 characters; PAGES_OF: another program's) and tune.txt (the module's
# description for xm-writer).
include(${CMAKE_SOURCE_DIR}/software/ddshell/ddshell_title.cmake)
set(DDRISE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(ddrise_title)
  cmake_parse_arguments(S "" "NUMBER;TITLE;LOGO;PAGES_OF" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(pages ${src})
  if(S_PAGES_OF)
    set(pages ${CMAKE_SOURCE_DIR}/data/titles/remake-${S_PAGES_OF})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${pages}/pages.txt
    ARGS --charset-range 32-63,65-125 --lines 10 --line-end ~ --page-end @)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout glyphs)
  remake_logo(OUTPUT logo.bin FONT brimel16 PALETTE logo.pal
    ARGS --text "${S_LOGO}" --scale 2x2 --bold --size 320x44 --fill FFFFFF --format indexed --max-colours 2)
  ddshell_module(OUTPUT tune.xm SOURCE ${src}/tune.txt)

  set(N ${S_NUMBER})
  set(TITLE "${S_TITLE}")
  configure_file(${DDRISE_DIR}/ddrise_main.cpp.in ${gen}/main.cpp @ONLY)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS scene_ddrise)
  remake_embed(${name} HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.bin ${p}_tune ${gen}/tune.xm)
endfunction()
