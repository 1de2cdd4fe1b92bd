# The build of one music disk: its tracks written by the module kit and packed
# with the disk's tag, the three sound cues rendered from short modules, the
# main-screen and intro pictures, the two fonts, the scroll texts, the track
# names, the info text, the dialog's picture and jingle, a data library and
# the program.
#
#   musicdisk_title(NUMBER 021 TAG R021 END_ORDERS 50 31 ... LOGOS "TEXT" "TEXT" "TEXT"
#                   PICTURE_HEIGHTS 63 56 56 31 28 COLOURS 32 INTRO_C 150 [CUES_OF remake-MMM])
# Sources in data/titles/remake-NNN/: track1.txt ... (module descriptions),
# cue104.txt, cue105.txt, cue106.txt, texts.txt (one scroll text a line, a
# 14-character list name and '|' first), tracks.txt (a 14-character name a
# track), info.txt (the info screen's text, remake-021). The member's table
# row is in musicdisk_data.cpp.in through the values below. CUES_OF: the disk
# plays the sound cues of another disk, from that title's cue files.
set(MUSICDISK_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(musicdisk_title)
  cmake_parse_arguments(S "" "NUMBER;TAG;CAPTION;COLOURS;INTRO_C;INTRO_B;STYLE;SEED;CUES_OF"
    "END_ORDERS;LOGOS;PICTURE_HEIGHTS;CUE_SECONDS;BANDS" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(data)

  # Tracks: written, packed with the disk's tag.
  set(TRACK_ROWS "")
  set(i 0)
  foreach(end_order ${S_END_ORDERS})
    math(EXPR n "${i} + 1")
    add_custom_command(OUTPUT ${gen}/track${n}.xm
      COMMAND xm-writer ${src}/track${n}.txt ${gen}/track${n}.xm
      DEPENDS xm-writer ${src}/track${n}.txt COMMENT "xm-writer ${name} track ${n}")
    remake_pack(OUTPUT track${n}.pp INPUT ${gen}/track${n}.xm TAG ${S_TAG})
    list(APPEND data ${p}_track${n} ${gen}/track${n}.pp)
    string(APPEND TRACK_ROWS "    {${p}_track${n}, (int)R${S_NUMBER}_TRACK${n}_SIZE, ${end_order}},\n")
    set(i ${n})
  endforeach()
  set(TRACK_COUNT ${i})

  # Cues 104 to 106: short modules rendered to WAVE images.
  set(cue_src ${src})
  if(S_CUES_OF)
    set(cue_src ${CMAKE_SOURCE_DIR}/data/titles/${S_CUES_OF})
  endif()
  set(c 0)
  foreach(id 104 105 106)
    list(GET S_CUE_SECONDS ${c} seconds)
    add_custom_command(OUTPUT ${gen}/cue${id}.wav
      COMMAND xm-writer ${cue_src}/cue${id}.txt ${gen}/cue${id}.xm
      COMMAND render-xm ${gen}/cue${id}.xm ${gen}/cue${id}.wav --seconds ${seconds} --layout 1
      DEPENDS xm-writer render-xm ${cue_src}/cue${id}.txt COMMENT "Rendering ${name} cue ${id}")
    remake_note_title_data(module cue${id}.wav ${cue_src}/cue${id}.txt ${seconds})
    list(APPEND data ${p}_cue${id} ${gen}/cue${id}.wav)
    math(EXPR c "${c} + 1")
  endforeach()

  # Main-screen pictures: three logos, two raster pictures.
  set(logo_args --style ${S_STYLE} --bevel --outline 000000 --format indexed --max-colours ${S_COLOURS})
  set(k 0)
  foreach(text ${S_LOGOS})
    list(GET S_PICTURE_HEIGHTS ${k} h)
    remake_logo(OUTPUT picture${k}.bin FONT brimel16 PALETTE picture${k}.pal
      ARGS --text ${text} --scale 2 --size 320x${h} ${logo_args})
    math(EXPR k "${k} + 1")
  endforeach()
  list(GET S_PICTURE_HEIGHTS 3 h3)
  list(GET S_PICTURE_HEIGHTS 4 h4)
  remake_picture(OUTPUT picture3.bin PALETTE picture3.pal
    ARGS --kind bands --size 320x${h3} --format indexed --max-colours ${S_COLOURS} --colours 000040,4060FF,FFFFFF,4060FF,000040)
  remake_picture(OUTPUT picture4.bin PALETTE picture4.pal
    ARGS --kind landscape --size 320x${h4} --format indexed --max-colours ${S_COLOURS} --colours 200040,FF8040,404040)
  foreach(k 0 1 2 3 4)
    list(APPEND data ${p}_picture${k} ${gen}/picture${k}.bin ${p}_palette${k} ${gen}/picture${k}.pal)
  endforeach()

  # Intro pictures: A full screen, B the white lettering (when the disk has it), C the landscape.
  remake_picture(OUTPUT intro_a.bin PALETTE intro_a.pal
    ARGS --kind plasma --size 320x256 --format indexed --max-colours 64 --seed ${S_SEED} --colours 000000,802080,FF8000,FFFF80)
  remake_picture(OUTPUT intro_c.bin PALETTE intro_c.pal
    ARGS --kind landscape --size 320x${S_INTRO_C} --format indexed --max-colours 64 --seed ${S_SEED} --colours 000020,6080FF,203020)
  list(APPEND data ${p}_intro_a ${gen}/intro_a.bin ${p}_intro_a_palette ${gen}/intro_a.pal
                   ${p}_intro_c ${gen}/intro_c.bin ${p}_intro_c_palette ${gen}/intro_c.pal)
  if(S_INTRO_B)
    remake_logo(OUTPUT intro_b.bin FONT brimel16
      ARGS --text ${S_INTRO_B} --scale 3 --size 320x184 --fill FFFFFF --format indexed --max-colours 2)
    list(APPEND data ${p}_intro_b ${gen}/intro_b.bin)
    set(INTRO_B "{${p}_intro_b, nullptr, 320, 184}")
  else()
    set(INTRO_B "{nullptr, nullptr, 0, 0}")
  endif()

  # The show's three band pictures (disks with the vector object show).
  if(S_BANDS)
    set(sizes 128x27 128x27 160x24)
    set(BANDS "")
    foreach(b 0 1 2)
      list(GET S_BANDS ${b} text)
      list(GET sizes ${b} size)
      string(REPLACE "x" ";" wh ${size})
      list(GET wh 0 w)
      list(GET wh 1 h)
      remake_logo(OUTPUT band${b}.bin FONT brimel16 PALETTE band${b}.pal
        ARGS --text ${text} --size ${size} --style ice --outline 000000 --format indexed --max-colours 16)
      list(APPEND data ${p}_band${b} ${gen}/band${b}.bin ${p}_band_palette${b} ${gen}/band${b}.pal)
      string(APPEND BANDS "{${p}_band${b}, ${p}_band_palette${b}, ${w}, ${h}}, ")
    endforeach()
    set(BANDS "{${BANDS}}")
  else()
    set(BANDS "{}")
  endif()

  # Fonts: the 8 x 7 panel font (glyph = code - 42, a space first) and the
  # scroller's proportional font in three shades, with its widths.
  remake_font(OUTPUT small_font.bin FONT brimel6
    ARGS --charset-range 32,43-91 --pad 0,0,0,1 --layout strip)
  remake_font(OUTPUT scroll_font.bin FONT brimel8 WIDTHS scroll_widths.bin
    ARGS --charset-range 33-122,32 --bevel 2,3 --layout strip)
  remake_colours(OUTPUT scroll_colours.bin ARGS --stops FFFF80,FF8000,FF0040,8000FF --count 32 --format rgb)
  list(APPEND data ${p}_small_font ${gen}/small_font.bin ${p}_scroll_font ${gen}/scroll_font.bin
                   ${p}_scroll_widths ${gen}/scroll_widths.bin ${p}_scroll_colours ${gen}/scroll_colours.bin
                   ${p}_texts ${src}/texts.txt ${p}_track_names ${src}/tracks.txt)
  if(EXISTS ${src}/info.txt)
    list(APPEND data ${p}_info ${src}/info.txt)
    set(INFO_TEXT "(const char*)${p}_info")
  else()
    set(INFO_TEXT nullptr)
  endif()

  # The start-up dialog's picture and jingle.
  remake_logo(OUTPUT dialog.bmp FONT brimel16
    ARGS --text ${S_NUMBER} --size 75x110 --style ${S_STYLE} --background 000020 --format bmp)
  remake_jingle(${p}_jingle SEED ${name} TITLE "${name}" SIZE 601)

  set(N ${S_NUMBER})
  set(CAPTION ${S_CAPTION})
  set(TAG ${S_TAG})
  list(GET S_PICTURE_HEIGHTS 0 H0)
  list(GET S_PICTURE_HEIGHTS 1 H1)
  list(GET S_PICTURE_HEIGHTS 2 H2)
  set(H3 ${h3})
  set(H4 ${h4})
  set(INTRO_C_HEIGHT ${S_INTRO_C})
  configure_file(${MUSICDISK_TEMPLATES}/musicdisk_main.cpp.in ${gen}/main.cpp @ONLY)
  configure_file(${MUSICDISK_TEMPLATES}/musicdisk_data.cpp.in ${gen}/data.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_musicdisk)
  remake_embed(${name}-data HEADER ${p}_data DATA ${data} ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 103 ${p}_dialog)

  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_musicdisk)
endfunction()
