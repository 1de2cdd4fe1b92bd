# The build of one dissolving-page title: its 14 checked pages of 11 lines of
# 38 characters, the scroll text of 768 characters, the 8 x 8 page font and
# the 16 x 16 scroll font, its 320 x 78 logo and 24 x 20 special picture in
# one palette and its 60 x 5 sprite, its music (an XM module of the size it
# plays, or the MP3 beside the program, rendered from the title's own tune
# and encoded at build time), a data library and the program. The colour
# rows, dissolve orders and wave are made in the title's data template.
#
#   dissolve_title(NUMBER nnn MUSIC XM|MP3 MODULE_SIZE bytes LOGO_TEXT "..." LOGO_STYLE style
#                  SPRITE_TEXT "..." [TEXTS_OF NNN])
# Sources in data/titles/remake-nnn/: pages.txt, scroll.txt and module.txt;
# TEXTS_OF: the pages and the scroll text are another title's.
set(DISSOLVE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(dissolve_title)
  cmake_parse_arguments(M "" "NUMBER;MUSIC;MODULE_SIZE;LOGO_TEXT;LOGO_STYLE;SPRITE_TEXT;TEXTS_OF" "" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(texts ${src})
  if(M_TEXTS_OF)
    set(texts ${CMAKE_SOURCE_DIR}/data/titles/remake-${M_TEXTS_OF})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${DISSOLVE_TEMPLATES}/dissolve_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${texts}/pages.txt ARGS --width 38 --lines 11 --charset-file ${charset} --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${texts}/scroll.txt ARGS --width 768 --lines 1 --charset-range 32-90 --controls "x")
  remake_font(OUTPUT page_font.bin FONT brimel8 ARGS --blank-missing --charset-file ${charset} --layout glyphs)
  remake_font(OUTPUT scroll_font.bin FONT brimel16 ARGS --blank-missing --charset-range 32-90 --layout glyphs)
  remake_logo(OUTPUT logo.idx PALETTE logo.pal FONT brimel16
    ARGS --text ${M_LOGO_TEXT} --cell 22x44 --style ${M_LOGO_STYLE} --bevel --outline 000000
         --size 320x78 --format indexed --max-colours 32)
  remake_logo(OUTPUT special.idx USE_PALETTE logo.pal FONT brimel16
    ARGS --text "!" --cell 16x18 --style ${M_LOGO_STYLE} --outline 000000 --size 24x20 --format indexed)
  remake_logo(OUTPUT sprite.idx PALETTE sprite.pal FONT brimel8
    ARGS --text ${M_SPRITE_TEXT} --style chrome --size 60x5 --format indexed --max-colours 8)
  set(N ${M_NUMBER})
  set(music_data)
  set(MODULE nullptr)
  set(MODULE_SIZE 0)
  set(MODULE_CHECK true)
  set(MUSIC DISSOLVE_${M_MUSIC})
  if(M_MUSIC STREQUAL "XM")
    remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
    set(music_data ${p}_module ${gen}/module.xm)
    set(MODULE ${p}_module)
    set(MODULE_SIZE "(int)R${M_NUMBER}_MODULE_SIZE")
    set(MODULE_CHECK "R${M_NUMBER}_MODULE_SIZE == ${M_MODULE_SIZE}")
  else()
    # The stream: the module rendered for a minute and encoded; it loops.
    remake_module(OUTPUT module.xm SOURCE ${src}/module.txt)
    set(wav ${gen}/${name}.wav)
    set(mp3 ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.mp3)
    add_custom_command(OUTPUT ${mp3}
      COMMAND render-xm ${gen}/module.xm ${wav} --seconds 60 > /dev/null
      COMMAND ${LAME_PROGRAM} --quiet -b 128 ${wav} ${mp3}
      DEPENDS render-xm ${gen}/module.xm COMMENT "Encoding the stream of ${name}")
    add_custom_target(${name}-mp3 DEPENDS ${mp3})
    install(FILES ${mp3} DESTINATION bin)
  endif()
  configure_file(${DISSOLVE_TEMPLATES}/dissolve_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${DISSOLVE_TEMPLATES}/dissolve_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_dissolve)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_page_font ${gen}/page_font.bin
         ${p}_scroll_font ${gen}/scroll_font.bin ${p}_logo ${gen}/logo.idx ${p}_palette1 ${gen}/logo.pal
         ${p}_special ${gen}/special.idx ${p}_sprite ${gen}/sprite.idx ${p}_palette2 ${gen}/sprite.pal ${music_data})
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_dissolve)
  if(M_MUSIC STREQUAL "MP3")
    add_dependencies(${name} ${name}-mp3)
  endif()
endfunction()
