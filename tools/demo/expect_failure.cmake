# Runs PROGRAM with the environment setting ENV and passes when it exits
# with a failure status and MESSAGE appears in what it wrote.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENV} ${PROGRAM} --frames 1
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} succeeded with ${ENV}; it must fail")
endif()
string(FIND "${out}${err}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "missing \"${MESSAGE}\" in:\n${out}${err}")
endif()
