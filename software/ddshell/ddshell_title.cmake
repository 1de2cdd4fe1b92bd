# What the DirectDraw programs' builds share.
#
# A module written by one of the writers in tools/ from its text description.
function(_ddshell_written_module writer)
  cmake_parse_arguments(M "" "OUTPUT;SOURCE" "" ${ARGN})
  _remake_path(out "${M_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  add_custom_command(OUTPUT ${out}
    COMMAND ${writer} ${M_SOURCE} ${out}
    DEPENDS ${writer} ${M_SOURCE}
    COMMENT "${writer} ${M_OUTPUT}"
    VERBATIM)
endfunction()

#   ddshell_module(OUTPUT tune.xm SOURCE data/titles/remake-NNN/tune.txt)
# The program's XM module, written by xm-writer from its text description.
function(ddshell_module)
  _ddshell_written_module(xm-writer ${ARGN})
endfunction()

#   ddshell_soundmon_module(OUTPUT tune.bp SOURCE data/titles/remake-NNN/tune.txt)
# The program's SoundMon module, written by soundmon-writer from its text description.
function(ddshell_soundmon_module)
  _ddshell_written_module(soundmon-writer ${ARGN})
endfunction()

#   ddshell_picture(OUTPUT pic.bin PALETTE pic.pal ARGS --kind ... --size WxH ...)
# An indexed picture drawn by remake-picgen, with its palette of 3-byte colours.
function(ddshell_picture)
  cmake_parse_arguments(P "" "OUTPUT;PALETTE" "ARGS" ${ARGN})
  _remake_path(out "${P_OUTPUT}" "${CMAKE_CURRENT_BINARY_DIR}")
  _remake_path(pal "${P_PALETTE}" "${CMAKE_CURRENT_BINARY_DIR}")
  _remake_generate(remake-picgen "${P_OUTPUT}" EXTRA "${pal}"
    ARGS ${P_ARGS} --format indexed --palette ${pal} --output ${out})
endfunction()
