# The build of one wave-scroller title: its checked scroll text (with the 'a'
# pause and 'b' page codes) and page, its 16 x 16 scroll font, its Future
# Composer 1.4 tune (fc-writer), a data library (so the scene tests can load
# the member's data) and the program. The page font, the logo pictures, the
# colour list and the XM remix are the family's (wavescroll_common).
#
#   wavescroll_title(NUMBER nnn SCROLL_LENGTH characters+1 LOGO 1|2 [REMIX]
#                    [SCROLL_FONT font ARGS...])
# Sources in data/titles/remake-nnn/: scroll.txt (one line), page.txt (8 lines
# of 40 characters) and tune.txt (the Future Composer 1.4 description).
set(WAVESCROLL_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(wavescroll_title)
  cmake_parse_arguments(W "REMIX" "NUMBER;SCROLL_LENGTH;LOGO;SCROLL_FONT" "SCROLL_FONT_ARGS" ${ARGN})
  set(name remake-${W_NUMBER})
  set(p r${W_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  math(EXPR characters "${W_SCROLL_LENGTH} - 1")

  remake_text(OUTPUT scroll.txt SOURCE ${src}/scroll.txt
    ARGS --width ${characters} --lines 1 --charset-range 32-90 --controls ab)
  remake_text(OUTPUT page.txt SOURCE ${src}/page.txt ARGS --width 40 --lines 8 --charset-range 32-126 --end none)
  if(NOT W_SCROLL_FONT)
    set(W_SCROLL_FONT brimel16)
  endif()
  remake_font(OUTPUT scroll_font.bin FONT ${W_SCROLL_FONT}
    ARGS --charset-range 32-90 --blank-missing ${W_SCROLL_FONT_ARGS} --layout glyphs)
  add_custom_command(OUTPUT ${gen}/tune.fc COMMAND fc-writer ${src}/tune.txt ${gen}/tune.fc
    DEPENDS fc-writer ${src}/tune.txt COMMENT "fc-writer ${name}")

  set(N ${W_NUMBER})
  set(SCROLL_LENGTH ${W_SCROLL_LENGTH})
  set(LOGO ${W_LOGO})
  if(W_REMIX)
    set(REMIX "wavescroll_remix, (int)WAVESCROLL_REMIX_SIZE")
  else()
    set(REMIX "nullptr, 0")
  endif()
  configure_file(${WAVESCROLL_TEMPLATES}/wavescroll_data.cpp.in ${gen}/data.cpp @ONLY)
  configure_file(${WAVESCROLL_TEMPLATES}/wavescroll_main.cpp.in ${gen}/main.cpp @ONLY)
  add_library(${name}-data ${REMAKE_LIBRARY_KIND} ${gen}/data.cpp)
  target_compile_options(${name}-data PRIVATE ${REMAKE_WARNINGS})
  target_link_libraries(${name}-data PUBLIC scene_wavescroll wavescroll_common)
  remake_embed(${name}-data HEADER ${p}_data
    DATA ${p}_scroll ${gen}/scroll.txt ${p}_page ${gen}/page.txt ${p}_scroll_font ${gen}/scroll_font.bin
         ${p}_tune ${gen}/tune.fc)
  remake_executable(${name} SOURCES ${gen}/main.cpp DEPS ${name}-data scene_wavescroll)
endfunction()
