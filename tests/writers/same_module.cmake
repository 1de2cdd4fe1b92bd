# Runs WRITER on the description with sharps and on its twin with numbers and
# fails unless both are accepted and give the same module byte for byte.
foreach(kind sharps numbers)
  execute_process(COMMAND ${WRITER} ${DIR}/${CASE}-${kind}.txt ${OUT}/${CASE}-${kind}.bin
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CASE}-${kind}.txt refused: ${err}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${CASE}-sharps.bin ${OUT}/${CASE}-numbers.bin
  RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${CASE}: the description with sharps writes another module")
endif()
