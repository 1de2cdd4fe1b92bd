# The build of one fading-window option menu title: its checked page and scroll
# text, the 8 x 7 font in 16-pixel cells (characters 32 to 90), the one-bit
# picture (the title's name in large letters), the sprite and stencil (digit
# texts), its XM module of the size it plays, a data library and the program.
#
#   fadewindow_title(NUMBER nnn [PLAIN] [MAX m,... DEFAULTS d,... REACH k LEAVE_ROW r FORM WRAPS|TOGGLES]
#                    [BANDS BLUE|YELLOW|GREEN] [SPRITE WIDTH,X] MODULE_SIZE bytes LOGO_TEXT "..."
#                    [LOGO_ARGS ...] [FONT font] [FONT_ARGS ...] [PICTURE_TEXT line...])
# LOGO_ARGS letter the picture (default --scale 3x6); FONT and FONT_ARGS draw the
# font (default brimel6 in 16 x 7 cells).
# PLAIN: the page without menu, highlight or scroller; any click fades out.
# PICTURE_TEXT: the picture start-up dialog (its picture and jingle).
# Sources in data/titles/remake-nnn/: page.txt ('~' ending a line, '@' the
# page), scroll.txt, sprite.txt (5 lines of 23 '0'/'1'), stencil.txt (7 lines
# of 320 '0'/'1') and module.txt.
set(FADEWINDOW_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(fadewindow_title)
  cmake_parse_arguments(M "PLAIN" "NUMBER;MAX;DEFAULTS;MODULE_SIZE;LOGO_TEXT;REACH;LEAVE_ROW;FORM;BANDS;SPRITE;FONT"
    "PICTURE_TEXT;LOGO_ARGS;FONT_ARGS" ${ARGN})
  scene_font_default(M brimel6 --pad 0,0,8,1)
  if(NOT M_LOGO_ARGS)
    set(M_LOGO_ARGS --scale 3x6)
  endif()
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --charset-range 32-90 --controls "~^@" --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --charset-range 32-90 --end none)
  set(SPRITE 23,297)
  if(M_SPRITE)
    set(SPRITE ${M_SPRITE})
  endif()
  string(REPLACE "," ";" sprite_values "${SPRITE}")
  list(GET sprite_values 0 SPRITE_WIDTH)
  list(GET sprite_values 1 SPRITE_X)
  remake_text(OUTPUT sprite.txt SOURCE ${src}/sprite.txt ARGS --width ${SPRITE_WIDTH} --lines 5 --charset 01 --end none)
  remake_text(OUTPUT stencil.txt SOURCE ${src}/stencil.txt ARGS --width 320 --lines 7 --charset 01 --end none)
  remake_font(OUTPUT font.bin FONT ${M_FONT} ARGS --charset-range 32-90 ${M_FONT_ARGS} --layout strip)
  remake_logo(OUTPUT picture.idx FONT brimel16
    ARGS --text ${M_LOGO_TEXT} ${M_LOGO_ARGS} --style chrome --size 320x256 --format indexed --max-colours 2)
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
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
  set(MENU 1)
  if(M_PLAIN)
    set(MENU 0)
  endif()
  set(REACH 6)
  set(LEAVE_ROW 5)
  set(FORM FADEWINDOW_FORM)
  set(BANDS BANDS_BLUE)
  foreach(v REACH LEAVE_ROW)
    if(DEFINED M_${v})
      set(${v} ${M_${v}})
    endif()
  endforeach()
  if(M_FORM STREQUAL "TOGGLES")
    set(FORM FADEWINDOW_TOGGLE_FORM)
  endif()
  if(M_BANDS)
    set(BANDS BANDS_${M_BANDS})
  endif()
  # The picture's inner and outer colours by the band order.
  set(PICTURE_INNER "68, 68, 102")
  set(PICTURE_OUTER "85, 85, 119")
  if(BANDS STREQUAL "BANDS_YELLOW")
    set(PICTURE_INNER "102, 102, 68")
    set(PICTURE_OUTER "119, 119, 85")
  elseif(BANDS STREQUAL "BANDS_GREEN")
    set(PICTURE_INNER "0, 102, 68")
    set(PICTURE_OUTER "0, 119, 85")
  endif()
  if(NOT M_MAX)
    set(M_MAX -1,-1,-1,-1,-1,-1)
    set(M_DEFAULTS 0,0,0,0,0,0)
  endif()
  string(REPLACE "," ", " MAX "${M_MAX}")
  string(REPLACE "," ", " DEFAULTS "${M_DEFAULTS}")
  set(MODULE_SIZE ${M_MODULE_SIZE})
  configure_file(${FADEWINDOW_TEMPLATES}/fadewindow_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${FADEWINDOW_TEMPLATES}/fadewindow_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_fadewindow)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_page ${gen}/page.txt ${p}_scroll ${gen}/scroll.txt ${p}_sprite ${gen}/sprite.txt
         ${p}_stencil ${gen}/stencil.txt ${p}_font ${gen}/font.bin ${p}_picture ${gen}/picture.idx
         ${p}_module ${gen}/module.xm ${dialog_files}
    ${dialog_resource})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_fadewindow)
endfunction()
