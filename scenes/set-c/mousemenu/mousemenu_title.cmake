# The build of one mouse trainer menu title: its two pages written from the
# title's own words (the menu page with its option rows, each ended by its
# "NAH" at the state column, and the leave row; the information page), checked
# (characters 32 to 126, '~' ending a line, '@' a page), the 8 x 8 font in a
# 768-wide strip, the start-up dialog's picture and jingle, the tune when the
# title has one, a data library and the program.
#
#   mousemenu_title(NUMBER nnn ROWS rows FIRST_LINE line STATE_COLUMN 35|34
#                   FADE 2|4 GAME "..." GROUP "..." CREW "..." "..." [TUNE_SIZE bytes [SHORT_TUNE]]
#                   DIALOG_TEXT line...)
# SHORT_TUNE: a tune too small for the full routine, made with the short looping one.
# ROWS counts the leave row; CREW: the cracker and the trainer maker.
include(${CMAKE_SOURCE_DIR}/scenes/common/title_data.cmake)
set(MOUSEMENU_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
set(MOUSEMENU_OPTIONS "UNLIMITED LIVES" "UNLIMITED ENERGY" "UNLIMITED TIME" "UNLIMITED AMMO" "INFINITE FUEL"
  "INVINCIBILITY" "START AT ANY LEVEL" "NO COLLISIONS" "KEEP WEAPONS" "MAXIMUM POWER" "UNLIMITED CREDITS"
  "FREEZE ENEMIES" "SKIP LEVEL WITH F10" "UNLIMITED BOMBS" "UNLIMITED SHIELDS" "EXTRA SPEED" "ALL KEYS"
  "NO FALLING DAMAGE" "UNLIMITED MONEY" "SLOW ENEMIES")

# The menu page: blank lines, two header lines and a blank one above the
# option rows, the rows, then a footer.
function(mousemenu_pages out)
  cmake_parse_arguments(M "" "NUMBER;ROWS;FIRST_LINE;STATE_COLUMN;GAME;GROUP" "CREW" ${ARGN})
  math(EXPR options "${M_ROWS} - 1")
  math(EXPR blanks "${M_FIRST_LINE} - 3")
  set(text "")
  foreach(i RANGE 1 ${blanks})
    if(blanks GREATER 0)
      string(APPEND text "~\n")
    endif()
  endforeach()
  string(APPEND text "${M_GROUP} PRESENTS ${M_GAME} +${options}~\n")
  string(APPEND text "REMAKE-${M_NUMBER}: LEFT BUTTON YES, RIGHT BUTTON NAH~\n~\n")
  list(LENGTH MOUSEMENU_OPTIONS pool)
  math(EXPR first "${M_NUMBER} % ${pool}")
  math(EXPR last "${options} - 1")
  foreach(i RANGE 0 ${last})
    math(EXPR k "(${first} + ${i}) % ${pool}")
    list(GET MOUSEMENU_OPTIONS ${k} name)
    string(LENGTH "${name}" n)
    set(line "${name} ")
    math(EXPR dots_end "${M_STATE_COLUMN} - 1")
    while(n LESS dots_end)
      string(APPEND line ".")
      math(EXPR n "${n} + 1")
    endwhile()
    string(APPEND text "${line}NAH~\n")
  endforeach()
  string(APPEND text "LEAVE THE TRAINER AND START ${M_GAME}~\n~\n")
  list(GET M_CREW 0 cracker)
  list(GET M_CREW 1 trainer)
  string(APPEND text "CRACKED BY ${cracker}, TRAINED BY ${trainer}~\n@\n")
  string(APPEND text "~\n~\n${M_GAME}~\n~\nCRACKED AND TRAINED BY ${M_GROUP}~\n~\n")
  string(APPEND text "CRACK ...... ${cracker}~\nTRAINER .... ${trainer}~\n~\n")
  string(APPEND text "THIS WAS REMAKE-${M_NUMBER}, THE MOUSE TRAINER OF ${M_GROUP}~\n~\n")
  string(APPEND text "PRESS THE LEFT BUTTON TO START THE GAME~\n@\n")
  file(WRITE ${out} "${text}")
endfunction()

function(mousemenu_title)
  cmake_parse_arguments(M "SHORT_TUNE" "NUMBER;ROWS;FIRST_LINE;STATE_COLUMN;FADE;GAME;GROUP;TUNE_SIZE" "CREW;DIALOG_TEXT" ${ARGN})
  set(name remake-${M_NUMBER})
  set(p r${M_NUMBER})
  set(gen ${CMAKE_CURRENT_BINARY_DIR})

  mousemenu_pages(${gen}/pages.src NUMBER ${M_NUMBER} ROWS ${M_ROWS} FIRST_LINE ${M_FIRST_LINE}
    STATE_COLUMN ${M_STATE_COLUMN} GAME "${M_GAME}" GROUP "${M_GROUP}" CREW ${M_CREW})
  remake_text(OUTPUT pages.txt SOURCE ${gen}/pages.src ARGS --charset-range 32-126 --controls "~@")
  remake_font(OUTPUT font.bin FONT brimel8 ARGS --charset-range 32-127 --blank-missing --layout strip)
  scene_dialog_picture(${p} TITLE ${name} STYLE ice COPPER 000044,4466CC,000044 TEXT ${M_DIALOG_TEXT})

  set(N ${M_NUMBER})
  set(ROWS ${M_ROWS})
  set(FIRST_LINE ${M_FIRST_LINE})
  math(EXPR STATE_OFFSET "${M_STATE_COLUMN} * 8")
  set(FADE ${M_FADE})
  set(tune)
  if(M_TUNE_SIZE)
    set(short)
    if(M_SHORT_TUNE)
      set(short SHORT)
    endif()
    scene_title_tune(${p}_tune TITLE ${name} SIZE ${M_TUNE_SIZE} ${short})
    set(tune ${p}_tune ${${p}_tune_SC68})
    set(TUNE "r${N}_tune, (int)R${N}_TUNE_SIZE")
  else()
    set(TUNE "nullptr, 0")
  endif()
  scene_title_targets(${name} ${p} FAMILY mousemenu TEMPLATES ${MOUSEMENU_TEMPLATES}
    DATA ${p}_pages ${gen}/pages.txt ${p}_font ${gen}/font.bin ${tune}
         ${p}_jingle ${${p}_jingle_SC68} ${p}_dialog ${gen}/dialog.bmp
    RESOURCE BITMAP 0x68 ${p}_dialog)
endfunction()
