# The build of one option-page title: its checked page and font, a data
# library (so the scene tests can load every title's data) and the program.
# The members are silent.
#
#   optpage_title(NUMBER nnn LINES n OPTIONS n VALUE_COLUMN c [NUMBER_MAX n] BAND_MARK row
#                 CENTRE_X x,full WINDOW WxH FULL WxH [QUESTION "caption" | DIALOG]
#                 [INFO LOGO_TEXT "..." LOGO_STYLE style] [FONT font] [FONT_ARGS ...])
# QUESTION: the caption of the "Start FullScreen ?" box (default "Darid
# Iverorad Edered"); DIALOG: the start-up dialog instead. INFO: the info
# screen's third band mark at 510, its logo and option line 9 (11 in full screen).
# FONT and FONT_ARGS draw the 8 x 8 font (default brimel8 as it is). Sources in
# data/titles/remake-nnn/: text.txt (LINES lines of 80 characters, the options'
# initial values at the value columns).
set(OPTPAGE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(optpage_title)
  cmake_parse_arguments(S "DIALOG;INFO" "NUMBER;LINES;OPTIONS;VALUE_COLUMN;NUMBER_MAX;BAND_MARK;CENTRE_X;WINDOW;FULL;QUESTION;LOGO_TEXT;LOGO_STYLE;FONT"
    "FONT_ARGS" ${ARGN})
  scene_defaults(S FONT brimel8)
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt
    ARGS --width 80 --lines ${S_LINES} --charset-range 32-126 --end none)
  remake_font(OUTPUT font.bin FONT ${S_FONT} ARGS --charset-range 32-126 ${S_FONT_ARGS} --layout glyphs)
  set(QUESTION "\"Darid Iverorad Edered\"")
  if(S_QUESTION)
    set(QUESTION "\"${S_QUESTION}\"")
  elseif(S_DIALOG)
    set(QUESTION nullptr)
  endif()
  set(OPTION_LINE "8, 10")
  set(BAND_MARK_3 0)
  set(LOGO nullptr)
  set(logo_files)
  if(S_INFO)
    set(OPTION_LINE "9, 11")
    set(BAND_MARK_3 510)
    set(LOGO ${p}_logo)
    remake_logo(OUTPUT logo.rgba FONT brimel16
      ARGS --text ${S_LOGO_TEXT} --scale 2x2 --style ${S_LOGO_STYLE} --bevel --outline 000000
           --shadow 000000 --shadow-offset 3,3 --background 000000 --size 320x70 --format rgba)
    set(logo_files ${p}_logo ${gen}/logo.rgba)
  endif()

  set(N ${S_NUMBER})
  set(LINES ${S_LINES})
  set(OPTIONS ${S_OPTIONS})
  set(VALUE_COLUMN ${S_VALUE_COLUMN})
  set(NUMBER_MAX 0)
  if(S_NUMBER_MAX)
    set(NUMBER_MAX ${S_NUMBER_MAX})
  endif()
  set(BAND_MARK ${S_BAND_MARK})
  string(REPLACE "," ", " CENTRE_X "${S_CENTRE_X}")
  string(REPLACE "x" ", " WINDOW "${S_WINDOW}")
  string(REPLACE "x" ", " FULL "${S_FULL}")
  configure_file(${OPTPAGE_TEMPLATES}/optpage_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${OPTPAGE_TEMPLATES}/optpage_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_optpage)
  remake_embed(${name}-data HEADER ${p}_data DATA ${p}_text ${gen}/text.txt ${p}_font ${gen}/font.bin ${logo_files})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_optpage)
endfunction()
