# cmake -DGROFF=groff -DPAGE=page.1 -P CheckManPage.cmake
# Formats a manual page with all of groff's warnings on. groff exits 0 after a warning, so any
# message at all fails the check: each one is a macro or an escape that a reader sees wrong.
execute_process(
  COMMAND ${GROFF} -man -ww -z -Tutf8 ${PAGE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "${PAGE} does not format cleanly (groff exit ${result}):\n${messages}")
endif()
