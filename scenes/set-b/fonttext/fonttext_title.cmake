# The build of one bouncing-sprite trainer menu: its 720 x 146 logo with the
# 16-colour palette that the sprites and the sparkle share, the frame below it
# with the holes the copper shows through, the 16 x 16 menu font and the
# 32 x 72 scroll font of the family's charsets, its checked pages (11 rows of
# 26 characters each) and scroll text (515 characters, 5 source lines of 103),
# the family's XM module (written from data/titles/remake-093/module.txt), a data
# library and the program.
#
#   fonttext_title(NUMBER 093 MODULE_SIZE bytes PAGES 1|2 OPTION_ROW r OPTIONS n
#                  NUMBER_ROW r|0 GATED 0|1 LOGO_TEXT "..." LOGO_STYLE style)
# Sources in data/titles/remake-NNN/: pages.txt and scroll.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(FONTTEXT_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
# The frame's holes (picture coordinates below the logo, x0,y0,x1,y1 each),
# inside the copper lines (window columns 102 to 613, the picture shown from 42).
set(FONTTEXT_HOLES "64,4,568,96+64,104,568,200+64,208,568,300")
function(fonttext_title)
  cmake_parse_arguments(V "" "NUMBER;MODULE_SIZE;PAGES;OPTION_ROW;OPTIONS;NUMBER_ROW;GATED;LOGO_TEXT;LOGO_STYLE" "" ${ARGN})
  set(name remake-${V_NUMBER})
  set(p r${V_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(menu_charset ${FONTTEXT_TEMPLATES}/fonttext_menu_charset.txt)
  set(scroll_charset ${FONTTEXT_TEMPLATES}/fonttext_scroll_charset.txt)

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 26 --lines 11 --charset-file ${menu_charset} --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width 103 --lines 5 --charset-file ${scroll_charset} --controls @)
  remake_logo(OUTPUT logo.idx FONT brimel16 PALETTE logo.pal
    ARGS --text ${V_LOGO_TEXT} --scale 3 --style ${V_LOGO_STYLE} --bevel --outline 000000 --size 720x146
         --format indexed --max-colours 16)
  remake_picture(OUTPUT frame.idx ARGS --kind holes --size 720x314 --format indexed --colours 000000,EEEEEE
    --holes ${FONTTEXT_HOLES})
  remake_logo(OUTPUT sprites.idx FONT brimel16 USE_PALETTE logo.pal
    ARGS --text OOOOOOOO --scale 4x5 --fixed --size 512x89 --style ${V_LOGO_STYLE} --outline 000000 --format indexed)
  remake_logo(OUTPUT sparkle.idx FONT brimel16 USE_PALETTE logo.pal
    ARGS --text +:+.+:+.+: --scale 2 --fixed --size 320x32 --style ${V_LOGO_STYLE} --format indexed)
  remake_font(OUTPUT menu_font.bin FONT brimel8 ARGS --charset-file ${menu_charset} --scale 2 --layout strip)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 ARGS --charset-file ${scroll_charset} --scale 4x9 --layout strip)
  remake_module(OUTPUT module.xm SOURCE ${CMAKE_SOURCE_DIR}/data/titles/remake-093/module.txt)

  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000011,334455,000011 TEXT ${V_NUMBER})
  set(N ${V_NUMBER})
  set(MODULE_SIZE ${V_MODULE_SIZE})
  set(PAGES ${V_PAGES})
  set(OPTION_ROW ${V_OPTION_ROW})
  set(OPTIONS ${V_OPTIONS})
  set(NUMBER_ROW ${V_NUMBER_ROW})
  set(GATED ${V_GATED})
  configure_file(${FONTTEXT_TEMPLATES}/fonttext_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FONTTEXT_TEMPLATES}/fonttext_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_fonttext)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_logo ${gen}/logo.idx
         ${p}_palette ${gen}/logo.pal ${p}_frame ${gen}/frame.idx ${p}_sprites ${gen}/sprites.idx
         ${p}_sparkle ${gen}/sparkle.idx ${p}_menu_font ${gen}/menu_font.bin ${p}_scroll_font ${gen}/scroll_font.bin
         ${p}_module ${gen}/module.xm
         ${p}_dialog_picture ${gen}/dialog.bmp ${p}_jingle ${${p}_jingle_SC68}
    RESOURCE BITMAP 0x67 ${p}_dialog_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_fonttext)
endfunction()
