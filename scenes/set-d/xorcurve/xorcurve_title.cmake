# The build of one XOR-fill title: its text screen ('~' ends a line 8 rows
# down, '^' 16 rows down, '@' the text), the 8 x 8 font of the family's
# charset, the text rows' gradient, the scroll text of its stored length, the
# start-up dialog's picture, its XM module of the size it plays, a data
# library and the program.
#
#   xorcurve_title(NUMBER nnn MODULE_SIZE bytes SCROLL_LENGTH n PICTURE_TEXT line...)
# Sources in data/titles/remake-nnn/: text.txt, scroll.txt and module.txt.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(XORCURVE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(xorcurve_title)
  cmake_parse_arguments(M "" "NUMBER;MODULE_SIZE;SCROLL_LENGTH" "PICTURE_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${XORCURVE_TEMPLATES}/charset.txt)
  remake_text(OUTPUT text.txt SOURCE ${src}/text.txt ARGS --charset-file ${charset} --controls "~^@" --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --charset-file ${charset} --width ${M_SCROLL_LENGTH} --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --blank-missing --layout strip --pitch 496)
  # 00FFFF to FF00FF in 15 steps of 17 and back, for every text row.
  set(stops 00FFFF)
  foreach(i RANGE 1 9)
    list(APPEND stops FF00FF 00FFFF)
  endforeach()
  string(REPLACE ";" "," stops "${stops}")
  remake_colours(OUTPUT text_colours.rgb ARGS --stops ${stops} --count 271 --format rgb)
  set(SCROLL_COLOURS)
  foreach(r RANGE 0 15)
    if(r LESS 8)
      foreach(k ${r})
        math(EXPR k0 "2 * ${r}")
        math(EXPR k1 "2 * ${r} + 1")
        foreach(k ${k0} ${k1})
          math(EXPR g "255 - 17 * ${k}")
          math(EXPR b "17 * ${k} - 17")
          if(b LESS 0)
            set(b 0)
          endif()
          string(APPEND SCROLL_COLOURS "255, ${g}, ${b}, ")
        endforeach()
      endforeach()
    else()
      string(APPEND SCROLL_COLOURS "0, 0, 0, 0, 0, 0, ")
    endif()
  endforeach()
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000022,2060a0,000022 OUTPUT picture.bmp BARS 6
    BAR_HEIGHT 9 BACKGROUND 000022 TEXT ${M_PICTURE_TEXT})
  remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
  set(N ${M_NUMBER})
  set(MODULE_SIZE ${M_MODULE_SIZE})
  set(SCROLL_LENGTH ${M_SCROLL_LENGTH})
  scene_title_targets(${name} ${p} FAMILY xorcurve TEMPLATES ${XORCURVE_TEMPLATES}
    DATA ${p}_text ${gen}/text.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin
         ${p}_text_colours ${gen}/text_colours.rgb ${p}_module ${gen}/module.xm ${p}_picture ${gen}/picture.bmp
    RESOURCE BITMAP 0x67 ${p}_picture)
endfunction()
