# The build of one three-layer page title: its checked pages (13 lines of 60
# characters of the family's charset each), the 8 x 9 font, the start-up
# dialog's picture and jingle, a data library and the program.
#
#   cmytext_title(NUMBER nnn PAGES n ROW_BYTES 480|483 DIALOG_TEXT "..." "..."
#                 [MUSIC XM MODULE_SIZE bytes | MUSIC WAVE SECONDS s])
# Sources in data/titles/remake-nnn/: pages.txt; with MUSIC, module.txt (the XM
# module, or the tune rendered into the looped WAVE resource 104).
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(CMYTEXT_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(cmytext_title)
  cmake_parse_arguments(M "" "NUMBER;PAGES;ROW_BYTES;MUSIC;MODULE_SIZE;SECONDS" "DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(src ${CMAKE_SOURCE_DIR}/data/titles/${name})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})
  set(charset ${CMYTEXT_TEMPLATES}/cmytext_charset.txt)
  remake_text(OUTPUT pages.txt SOURCE ${src}/pages.txt ARGS --width 60 --lines 13 --charset-file ${charset} --end none)
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-file ${charset} --pad 0,0,0,1 --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 004444,AA00AA,444400 TEXT ${M_DIALOG_TEXT})
  set(MUSIC CMYTEXT_SILENT)
  set(MUSIC_DATA nullptr)
  set(MUSIC_SIZE 0)
  set(music_data)
  set(music_resource)
  if(M_MUSIC STREQUAL "XM")
    scene_title_module(TITLE ${name})
    set(MUSIC CMYTEXT_XM)
    set(MUSIC_DATA ${p}_module)
    set(MUSIC_SIZE ${M_MODULE_SIZE})
    set(music_data ${p}_module ${gen}/module.xm)
  elseif(M_MUSIC STREQUAL "WAVE")
    scene_title_module(TITLE ${name})
    add_custom_command(OUTPUT ${gen}/loop.wav
      COMMAND render-xm ${gen}/module.xm ${gen}/loop.wav --seconds ${M_SECONDS} --layout 1
      DEPENDS render-xm ${gen}/module.xm COMMENT "Rendering ${name}'s WAVE loop")
    set(MUSIC CMYTEXT_WAVE_LOOP)
    set(music_data ${p}_loop ${gen}/loop.wav)
    set(music_resource WAVE 104 ${p}_loop)
  elseif(M_MUSIC)
    message(FATAL_ERROR "cmytext_title(${M_NUMBER}): MUSIC is XM or WAVE")
  endif()
  set(N ${M_NUMBER})
  set(PAGES ${M_PAGES})
  set(ROW_BYTES ${M_ROW_BYTES})
  scene_title_targets(${name} ${p} FAMILY cmytext TEMPLATES ${CMYTEXT_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${p}_jingle ${${p}_jingle_SC68}
         ${p}_dialog ${gen}/dialog.bmp ${music_data}
    RESOURCE BITMAP 0x67 ${p}_dialog ${music_resource})
endfunction()
