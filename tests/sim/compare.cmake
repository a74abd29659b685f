# Runs one harness suite and compares its output, without the lines that
# start with "timing", byte for byte with the suite's golden file.
#
#   cmake -DHARNESS=<program> -DSUITE=<name> [-DARGS=<list of arguments>] -DGOLDEN=<file> -DOUT=<file> -P compare.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/GoldenCompare.cmake)

execute_process(COMMAND ${HARNESS} ${SUITE} ${ARGS} OUTPUT_VARIABLE printed RESULT_VARIABLE status)
string(REGEX REPLACE "(^|\n)timing [^\n]*" "" pinned "${printed}")
file(WRITE ${OUT} "${pinned}")
string(REGEX MATCHALL "(^|\n)timing [^\n]*" timing "${printed}")
message("${timing}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sim: ${HARNESS} ${SUITE} ${ARGS} failed (${status}); output in ${OUT}")
endif()
lq_compare_with_golden(sim ${OUT} ${GOLDEN})
