# The build of one wireframe-cracktro title: its checked scroll text, the 8x8
# font sheet, the start-up dialog's picture and jingle, its tune (an SC68 tune
# of the tune kit, or an XM module written from data/titles/remake-NNN/module.txt),
# a data library (so the scene tests can load every member's data) and the program.
#
#   wirevec_title(NUMBER 089 OBJECT PLATE|LOGO SCROLL_LENGTH n
#                 PROJECTION scale,depth OFFSETS x,y RATES a,b,c START a,b,c
#                 STARS flat|diagonal COUNTDOWN c MUSIC SC68|XM TUNE_SIZE bytes [SMALL_TUNE]
#                 [TUNE_SEED seed] [PLAIN_BACKDROP | BARS_ONLY] [GLYPH_SPACING 8|10]
#                 [COLOUR r,g,b] PICTURE_TEXT "..." "..." | DATA_OF remake-MMM)
# SMALL_TUNE: an SC68 tune too small for the full YM routine is composed for
# the tiny two-voice one. TUNE_SEED (the title's name when not given) picks
# the tune the kit composes.
# PLAIN_BACKDROP: stars, object and scroller on black, without the colour
# lines, the grey bands and the scroller's shadow. BARS_ONLY: the colour lines
# and their bars behind, without the grey bands and the scroller's shadow.
# COLOUR: the object's lines and the stars (white when not given).
# GLYPH_SPACING 10: a glyph every ten steps, the strip shifted whole so that
# two blank columns follow each glyph (8: the last glyph column repeats).
# DATA_OF: the start-up dialog's picture and jingle and the tune are those of
# an earlier title, which this one shares them with.
# Sources in data/titles/remake-NNN/: scroll.txt (one line of SCROLL_LENGTH characters).
set(WIREVEC_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(wirevec_title)
  cmake_parse_arguments(W "SMALL_TUNE;PLAIN_BACKDROP;BARS_ONLY"
    "NUMBER;OBJECT;SCROLL_LENGTH;PROJECTION;OFFSETS;RATES;START;STARS;COUNTDOWN;MUSIC;TUNE_SIZE;TUNE_SEED;GLYPH_SPACING;COLOUR;DATA_OF"
    "PICTURE_TEXT" ${ARGN})
  set(name remake-${W_NUMBER})
  set(p r${W_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --width ${W_SCROLL_LENGTH} --lines 1 --charset-range 32-126)
  # 95 glyphs from the space on; the sheet holds 96, the last one blank.
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-126 --layout strip --pitch 768)
  set(data_of ${name})
  if(W_DATA_OF)
    set(data_of ${W_DATA_OF})
    get_property(W_PICTURE_TEXT GLOBAL PROPERTY WIREVEC_PICTURE_TEXT_${data_of})
    if(NOT W_PICTURE_TEXT)
      message(FATAL_ERROR "${name}: ${data_of} is not a wire-object title built before it")
    endif()
  endif()
  set_property(GLOBAL PROPERTY WIREVEC_PICTURE_TEXT_${name} ${W_PICTURE_TEXT})
  scene_dialog_picture(${p} TITLE ${data_of} STYLE chrome COPPER 000000,204080,000000 OUTPUT picture.bmp
    BACKGROUND 000000 TEXT ${W_PICTURE_TEXT})
  if(NOT W_TUNE_SEED)
    set(W_TUNE_SEED ${data_of})
  endif()
  if(W_MUSIC STREQUAL "XM")
    set(tune ${gen}/module.xm)
    add_custom_command(OUTPUT ${tune} COMMAND xm-writer ${src}/module.txt ${tune}
      DEPENDS xm-writer ${src}/module.txt COMMENT "xm-writer ${name}")
  elseif(W_SMALL_TUNE)
    remake_jingle(${p}_tune SEED ${W_TUNE_SEED} TITLE "${name}" CHIP ym VARIATIONS 4 SIZE ${W_TUNE_SIZE})
    set(tune ${${p}_tune_SC68})
  else()
    remake_tune(${p}_tune CHIP ym SEED ${W_TUNE_SEED} TITLE "${name}" SIZE ${W_TUNE_SIZE})
    set(tune ${${p}_tune_SC68})
  endif()

  set(N ${W_NUMBER})
  foreach(v OBJECT SCROLL_LENGTH PROJECTION OFFSETS RATES START COUNTDOWN MUSIC TUNE_SIZE)
    set(${v} ${W_${v}})
  endforeach()
  string(REPLACE ";" "," PROJECTION "${W_PROJECTION}")
  string(REPLACE ";" "," OFFSETS "${W_OFFSETS}")
  string(REPLACE ";" "," RATES "${W_RATES}")
  string(REPLACE ";" "," START "${W_START}")
  set(PLAIN 0)
  if(W_PLAIN_BACKDROP)
    set(PLAIN 1)
  endif()
  set(BARS_ONLY 0)
  if(W_BARS_ONLY)
    set(BARS_ONLY 1)
  endif()
  set(COLOUR 255,255,255)
  if(W_COLOUR)
    string(REPLACE ";" "," COLOUR "${W_COLOUR}")
  endif()
  set(SPACING 8)
  set(SHIFT 327)
  if(W_GLYPH_SPACING EQUAL 10)
    set(SPACING 10)
    set(SHIFT 329)
  endif()
  if(W_STARS STREQUAL "diagonal")
    set(DIAGONAL 1)
  else()
    set(DIAGONAL 0)
  endif()
  configure_file(${WIREVEC_TEMPLATES}/wirevec_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${WIREVEC_TEMPLATES}/wirevec_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_wirevec)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_tune ${tune}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_wirevec)
endfunction()
