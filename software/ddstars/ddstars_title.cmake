# The build of a program on the starfield and text-page scene: its checked
# pages and scroll text, the 16x12 font in the scene's charset, its SoundMon
# module and the program.
#
#   ddstars_title(NUMBER 405 TITLE "Window title")
# Sources in data/titles/remake-NNN/: pages.txt (17 pages of 10 lines of 15
# characters), scroll.txt (one line) and tune.txt (for soundmon-writer).
include(${CMAKE_SOURCE_DIR}/software/ddshell/ddshell_title.cmake)
set(DDSTARS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(ddstars_title)
  cmake_parse_arguments(S "" "NUMBER;TITLE" "" ${ARGN})
  set(name remake-${S_NUMBER})
  set(p r${S_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${DDSTARS_DIR}/ddstars_charset.txt)

  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt
    ARGS --width 15 --lines 10 --charset-file ${charset} --end none)
  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt ARGS --lines 1 --charset-file ${charset})
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --bold --cell 16x12 --layout glyphs)
  ddshell_soundmon_module(OUTPUT tune.bp SOURCE ${src}/tune.txt)

  set(N ${S_NUMBER})
  set(TITLE "${S_TITLE}")
  configure_file(${DDSTARS_DIR}/ddstars_main.cpp.in ${gen}/main.cpp @ONLY)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS scene_ddstars soundmon)
  remake_embed(${name} HEADER ${p}_data
    DATA ${p}_pages ${gen}/pages.txt ${p}_scroll ${gen}/scroll.txt ${p}_font ${gen}/font.bin ${p}_tune ${gen}/tune.bp)
endfunction()
