# The build of one sine-bar title of set D: its checked pages, 8 x 8 font,
# one-bit logo, its XM module of the size it plays (none in the silent
# members), a data library (so the scene tests can load every title's data)
# and the program.
#
#   logoraster_title(NUMBER nnn PAGES n STEPPING EVERY_FRAME|FAST_ONLY|SET_A
#                    STOP_LINE 64 LOGO_ROW 82 LOGO_TEXT "line" ... [LOGO_FONT font] [LOGO_ARGS ...]
#                    [FONT font] [FONT_ARGS ...] [MODULE_SIZE bytes]
#                    [BAR_A_STOPS C,C,... BAR_B_STOPS C,C,...])
# FONT and FONT_ARGS draw the title's 8 x 8 sheet (default brimel8 as it is);
# LOGO_FONT and LOGO_ARGS its lettering (default brimel16, --scale 1x2 --bold --gap 2).
# Sources in data/titles/remake-nnn/: pages.txt (PAGES pages of 10 lines of 40
# characters) and, with MODULE_SIZE, module.txt (xm-writer). The set-A members
# (STEPPING SET_A) take their two bar lists from the stops.
set(LOGORASTER_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(logoraster_title)
  cmake_parse_arguments(S "" "NUMBER;PAGES;STEPPING;STOP_LINE;LOGO_ROW;LOGO_FONT;FONT;MODULE_SIZE;BAR_A_STOPS;BAR_B_STOPS"
    "LOGO_TEXT;LOGO_ARGS;FONT_ARGS" ${ARGN})
  scene_defaults(S FONT brimel8 LOGO_FONT brimel16)
  if(NOT S_LOGO_ARGS)
    set(S_LOGO_ARGS --scale 1x2 --bold --gap 2)
  endif()
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 40 --lines 10 --charset-range 32-126 --end none)
  remake_font(OUTPUT font.bin FONT ${S_FONT} ARGS --charset-range 32-126 ${S_FONT_ARGS} --layout glyphs)
  # Narrow lettering: it stays inside the columns that every raster row
  # reaches, so no logo pixel is left magenta.
  remake_logo(OUTPUT logo.idx FONT ${S_LOGO_FONT} TEXT ${S_LOGO_TEXT}
    ARGS ${S_LOGO_ARGS} --fill FFFFFF --size 320x44 --format indexed)
  set(data ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_logo ${gen}/logo.idx)
  set(BARS "nullptr, nullptr, logoraster::raster_sine")
  if(S_BAR_A_STOPS)
    remake_colours(OUTPUT bars_a.rgb ARGS --stops ${S_BAR_A_STOPS} --count 54 --format rgb)
    remake_colours(OUTPUT bars_b.rgb ARGS --stops ${S_BAR_B_STOPS} --count 54 --format rgb)
    list(APPEND data ${p}_bars_a ${gen}/bars_a.rgb ${p}_bars_b ${gen}/bars_b.rgb)
    set(BARS "${p}_bars_a, ${p}_bars_b, sinebars::SINEBARS_SINE_TABLE")
  endif()
  set(MODULE "nullptr, 0")
  if(S_MODULE_SIZE)
    remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
    list(APPEND data ${p}_module ${gen}/module.xm)
    set(MODULE "${p}_module, ${S_MODULE_SIZE}")
    set(MODULE_CHECK "static_assert(R${S_NUMBER}_MODULE_SIZE == ${S_MODULE_SIZE}, \"${name} plays its ${S_MODULE_SIZE}-byte module\");")
  endif()
  set(page_list "")
  math(EXPR last "${S_PAGES} - 1")
  foreach(i RANGE ${last})
    string(APPEND page_list "page(${i}), ")
  endforeach()

  set(N ${S_NUMBER})
  set(PAGES ${S_PAGES})
  set(PAGE_LIST ${page_list})
  set(STEPPING RASTER_${S_STEPPING})
  set(STOP_LINE ${S_STOP_LINE})
  set(LOGO_ROW ${S_LOGO_ROW})
  configure_file(${LOGORASTER_TEMPLATES}/logoraster_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${LOGORASTER_TEMPLATES}/logoraster_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_logoraster)
  remake_embed(${name}-data HEADER ${p}_data DATA ${data})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_logoraster)
endfunction()
