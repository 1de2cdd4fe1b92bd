# The build of one copper-band option menu title: its checked pages and scroll
# text, the 8 x 7 font (characters 32 to 90), the stencil and pointer sprite
# (digit texts), the copper list and segment colours (number tables read into
# the data), its XM module of the size it plays, a data library and the program.
#
#   coppermenu_title(NUMBER nnn MAX m,m,... LEAVE_ROW r STATE_OFFSET s POINTER_WIDTH 6|8
#                    [CURSOR_WHEN_ACTIVE] MODULE_SIZE bytes [POINTER_COLOURS r,g,b r,g,b r,g,b]
#                    [FONT font] [FONT_ARGS ...] [PICTURE_TEXT line...])
# POINTER_COLOURS: the pointer's colours 1 to 3 (default three greens); FONT and
# FONT_ARGS draw the font (default brimel6 with a free bottom row).
# PICTURE_TEXT: the picture start-up dialog (its picture and jingle) instead of the plain one.
# Sources in data/titles/remake-nnn/: pages.txt (two pages of 40-character
# lines, '~' ending a line and '^' a page), scroll.txt, stencil.txt (7 lines
# of 320 '0'/'1'), pointer.txt (5 lines of 6 digits 0..3), copper.txt (31
# lines "line r g b"), segments.txt (46 lines "r g b", 0..15) and module.txt.
set(COPPERMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(coppermenu_title)
  cmake_parse_arguments(M "CURSOR_WHEN_ACTIVE" "NUMBER;MODULE_SIZE;MAX;LEAVE_ROW;STATE_OFFSET;POINTER_WIDTH;FONT"
    "PICTURE_TEXT;POINTER_COLOURS;FONT_ARGS" ${ARGN})
  scene_font_default(M brimel6 --pad 0,0,0,1)
  if(NOT M_POINTER_COLOURS)
    set(M_POINTER_COLOURS 85,187,0 119,221,0 153,255,0)
  endif()
  set(POINTER_PALETTE)
  foreach(colour ${M_POINTER_COLOURS})
    list(APPEND POINTER_PALETTE "{${colour}}")
  endforeach()
  string(REPLACE ";" ", " POINTER_PALETTE "${POINTER_PALETTE}")
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-range 32-90 --controls "~^" --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --charset-range 32-90 --end none)
  remake_text(OUTPUT stencil.txt SOURCE ${src}/stencil.txt ARGS --width 320 --lines 7 --charset 01 --end none)
  remake_text(OUTPUT pointer.txt SOURCE ${src}/pointer.txt ARGS --width ${M_POINTER_WIDTH} --lines 5 --charset 0123 --end none)
  remake_font(OUTPUT font.bin FONT ${M_FONT} ARGS --charset-range 32-90 ${M_FONT_ARGS} --layout strip)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src}/copper.txt ${src}/segments.txt)
  foreach(table copper segments)
    file(STRINGS ${src}/${table}.txt rows)
    set(body)
    foreach(row ${rows})
      string(REGEX REPLACE "[ \t]+" ", " row "${row}")
      string(APPEND body "{${row}}, ")
    endforeach()
    string(TOUPPER ${table} var)
    set(${var} "${body}")
  endforeach()
  set(JINGLE nullptr)
  set(JINGLE_SIZE 0)
  set(dialog_files)
  set(dialog_resource)
  if(M_PICTURE_TEXT)
    scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 100008,A03050,100008 BARS 6 BAR_HEIGHT 8
      BACKGROUND 000000 TEXT ${M_PICTURE_TEXT})
    set(dialog_files ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp)
    set(dialog_resource RESOURCE BITMAP 0x67 ${p}_dialog)
    set(JINGLE ${p}_jingle)
    set(JINGLE_SIZE "(int)R${M_NUMBER}_JINGLE_SIZE")
  endif()
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  string(REPLACE "," ", " MAX "${M_MAX}")
  string(REGEX MATCHALL "," commas "${M_MAX}")
  list(LENGTH commas OPTION_COUNT)
  math(EXPR OPTION_COUNT "${OPTION_COUNT} + 1")
  set(LEAVE_ROW ${M_LEAVE_ROW})
  set(STATE_OFFSET ${M_STATE_OFFSET})
  set(POINTER_WIDTH ${M_POINTER_WIDTH})
  set(CURSOR_WHEN_ACTIVE 0)
  if(M_CURSOR_WHEN_ACTIVE)
    set(CURSOR_WHEN_ACTIVE 1)
  endif()
  configure_file(${COPPERMENU_TEMPLATES}/coppermenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${COPPERMENU_TEMPLATES}/coppermenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_coppermenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_stencil ${gen}/stencil.txt
         ${p}_pointer ${gen}/pointer.txt ${p}_font ${gen}/font.bin ${p}_module ${gen}/module.xm ${dialog_files}
    ${dialog_resource})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_coppermenu)
endfunction()
