# The build of one option-menu title: its checked pages in the menu charset,
# the 8 x 7 font of 51 glyphs, the logo with its four greys (when it has one),
# its music (an XM module or an SC68 tune of the size it plays, or none), the
# start-up dialog's picture and jingle, a data library (so the scene tests can
# load every title's data) and the program.
#
#   optmenu_title(NUMBER nnn PAGES n MAX m,m,... DEFAULTS d,d,... LAST_ROW r
#                 WRITER BLUE|RED|GREY|YELLOW|GREEN
#                 STARS FALLING|DRIFTING|RISING_GREEN|RISING_WHITE|BIG_FALLING STAR_COUNT n
#                 [LOGO_TEXT "..." LOGO_STYLE style [LOGO_FORM STANDARD|HALF_214|RED_GREEN_STANDARD|HALF_215|WHITE_DOUBLE]
#                  [LOGO_FONT font] [LOGO_ARGS ...] [LOGO_COLOURS C,C,C,C]]
#                 [FONT font] [FONT_ARGS ...]
#                 [SIMPLE] [DELETE_RESETS row | DELETE_REDRAWS row]
#                 MUSIC XM|SC68|NONE [MODULE_SIZE bytes] PICTURE_TEXT line...)
# FONT and FONT_ARGS draw the 8 x 7 font (default brimel6 with a free bottom
# row); LOGO_FONT, LOGO_ARGS and the four LOGO_COLOURS (dark to light, default
# four greys) the logo. SIMPLE: the right button acts once a press (no hold, no repeat); otherwise a
# held right button repeats every 0.3 s. Sources in data/titles/remake-nnn/:
# pages.txt (the pages, '~' ending each line and '@' each page) and, for XM
# music, module.txt.
set(OPTMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(optmenu_title)
  cmake_parse_arguments(M "SIMPLE"
    "NUMBER;PAGES;MAX;DEFAULTS;LAST_ROW;WRITER;STARS;STAR_COUNT;MODULE_SIZE;LOGO_TEXT;LOGO_STYLE;LOGO_FORM;LOGO_FONT;LOGO_COLOURS;FONT;DELETE_RESETS;DELETE_REDRAWS;MUSIC"
    "PICTURE_TEXT;LOGO_ARGS;FONT_ARGS" ${ARGN})
  scene_font_default(M brimel6 --pad 0,0,0,1)
  scene_defaults(M LOGO_FONT brimel16 LOGO_COLOURS 404040,808080,B0B0B0,F0F0F0)
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${OPTMENU_TEMPLATES}/optmenu_charset.txt)

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --charset-file ${charset} --controls "~@" --end none)
  remake_font(OUTPUT font.bin FONT ${M_FONT} ARGS --charset-file ${charset} --blank-missing ${M_FONT_ARGS} --layout strip)
  set(logo_files)
  set(LOGO nullptr)
  set(LOGO_PALETTE nullptr)
  set(LOGO_COLOURS 0)
  set(LOGO_FORM nullptr)
  set(UPLOAD_ROWS 264)
  if(M_LOGO_TEXT)
    remake_colours(OUTPUT logo_greys.pal ARGS --stops 000000,${M_LOGO_COLOURS} --count 5 --format rgb)
    remake_logo(OUTPUT logo.idx FONT ${M_LOGO_FONT} USE_PALETTE logo_greys.pal
      ARGS --text ${M_LOGO_TEXT} ${M_LOGO_ARGS} --style ${M_LOGO_STYLE} --bevel --outline 000000 --size 106x29 --format indexed)
    set(logo_files ${p}_logo ${gen}/logo.idx ${p}_logo_palette ${gen}/logo_greys.pal)
    set(LOGO ${p}_logo)
    set(LOGO_PALETTE ${p}_logo_palette)
    set(LOGO_COLOURS "(int)(R${M_NUMBER}_LOGO_PALETTE_SIZE / 3)")
    set(form STANDARD)
    if(M_LOGO_FORM)
      set(form ${M_LOGO_FORM})
    endif()
    set(LOGO_FORM "&optmenu::LOGO_${form}")
    set(UPLOAD_ROWS 285)
  endif()
  set(music_files)
  set(MODULE nullptr)
  set(MODULE_SIZE_CHECK "true")
  set(MODULE_SIZE_VALUE 0)
  if(M_MUSIC STREQUAL "XM")
    remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
    set(music_files ${p}_module ${gen}/module.xm)
  elseif(M_MUSIC STREQUAL "SC68")
    remake_tune(${p}_tune CHIP ym SEED ${name} TITLE "${name}" SIZE ${M_MODULE_SIZE})
    set(music_files ${p}_module ${${p}_tune_SC68})
  endif()
  if(music_files)
    set(MODULE ${p}_module)
    set(MODULE_SIZE_CHECK "R${M_NUMBER}_MODULE_SIZE == ${M_MODULE_SIZE}")
    set(MODULE_SIZE_VALUE "(int)R${M_NUMBER}_MODULE_SIZE")
  endif()
  scene_dialog_picture(${p} TITLE ${name} STYLE chrome COPPER 000010,3050A0,000010 OUTPUT picture.bmp BARS 6
    BAR_HEIGHT 8 BACKGROUND 000000 TEXT ${M_PICTURE_TEXT})

  set(N ${M_NUMBER})
  set(PAGES ${M_PAGES})
  string(REPLACE "," ", " MAX "${M_MAX}")
  string(REPLACE "," ", " DEFAULTS "${M_DEFAULTS}")
  string(REGEX MATCHALL "," commas "${M_MAX}")
  list(LENGTH commas OPTION_COUNT)
  math(EXPR OPTION_COUNT "${OPTION_COUNT} + 1")
  set(LAST_ROW ${M_LAST_ROW})
  set(WRITER WRITER_${M_WRITER})
  set(STARS STARS_${M_STARS})
  set(STAR_COUNT ${M_STAR_COUNT})
  math(EXPR STAR_SEED "${M_NUMBER}")
  set(HOLDS 1)
  if(M_SIMPLE)
    set(HOLDS 0)
  endif()
  set(DELETE_FORM DELETE_NOTHING)
  set(DELETE_ROW 0)
  if(DEFINED M_DELETE_RESETS)
    set(DELETE_FORM DELETE_RESETS)
    set(DELETE_ROW ${M_DELETE_RESETS})
  elseif(DEFINED M_DELETE_REDRAWS)
    set(DELETE_FORM DELETE_REDRAWS)
    set(DELETE_ROW ${M_DELETE_REDRAWS})
  endif()
  set(MUSIC MUSIC_${M_MUSIC})
  configure_file(${OPTMENU_TEMPLATES}/optmenu_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${OPTMENU_TEMPLATES}/optmenu_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_optmenu)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${logo_files} ${music_files}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_optmenu)
endfunction()
