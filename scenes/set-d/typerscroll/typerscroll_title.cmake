# The build of one page-typer title: three pages (15 lines of exactly 49
# characters, a '~' ending a line early), the scroll text of its stored length
# on one line, the 23 x 12 cap (digits 0 and 5), the 16 colours of the
# palette (entry 0 the background, entry 5 the caps' yellow), the 640 x 256
# picture drawn in that palette, both fonts, and its XM module of the size it
# plays (none for the silent member), a data library and the program.
#
#   typerscroll_title(NUMBER nnn SCROLL_LENGTH n COLOURS RRGGBB,... [MODULE_SIZE bytes] [CAP_OF NNN])
# Sources in data/titles/remake-nnn/: pages.txt, scroll.txt, cap.txt (CAP_OF:
# another title's) and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(TYPERSCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(typerscroll_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;SCROLL_LENGTH;COLOURS;CAP_OF" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(cap ${src})
  if(M_CAP_OF)
    set(cap ${CMAKE_SOURCE_DIR}/data/titles/remake-${M_CAP_OF})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-126 --width 49 --lines 15 --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --charset-file ${TYPERSCROLL_TEMPLATES}/scroll_charset.txt --width ${M_SCROLL_LENGTH} --end none)
  remake_text(OUTPUT cap.txt SOURCE ${cap}/cap.txt ARGS --charset 05 --width 23 --lines 12 --end none)
  remake_font(OUTPUT page_font.bin FONT brimel8
    ARGS --charset-file ${TYPERSCROLL_TEMPLATES}/page_charset.txt --pad 0,2,0,2 --map 1=2 --shadow 1,1,1
         --layout strip --pitch 640)
  remake_font(OUTPUT scroll_font.bin FONT brimel8
    ARGS --charset-file ${TYPERSCROLL_TEMPLATES}/scroll_charset.txt --layout strip --pitch 640)
  remake_colours(OUTPUT palette.rgb ARGS --stops ${M_COLOURS} --count 16 --format rgb)
  remake_picture(OUTPUT picture.idx USE_PALETTE palette.rgb
    ARGS --kind landscape --size 640x256 --format indexed --colours ${M_COLOURS} --seed ${M_NUMBER})
  set(data ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_cap ${gen}/cap.txt
      ${p}_page_font ${gen}/page_font.bin ${p}_scroll_font ${gen}/scroll_font.bin ${p}_palette ${gen}/palette.rgb
      ${p}_picture ${gen}/picture.idx)
  set(N ${M_NUMBER})
  set(SCROLL_LENGTH ${M_SCROLL_LENGTH})
  if(M_MODULE_SIZE)
    remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
    list(APPEND data ${p}_module ${gen}/module.xm)
    set(MODULE ${p}_module)
    set(MODULE_SIZE ${M_MODULE_SIZE})
    set(MODULE_CHECK "static_assert(R${N}_MODULE_SIZE == ${M_MODULE_SIZE}, \"remake-${N} plays a module of ${M_MODULE_SIZE} bytes\");")
  else()
    set(MODULE nullptr)
    set(MODULE_SIZE 0)
    set(MODULE_CHECK "// No music: the player is linked and never started.")
  endif()
  scene_title_targets(${name} ${p} FAMILY typerscroll TEMPLATES ${TYPERSCROLL_TEMPLATES} DATA ${data})
endfunction()
