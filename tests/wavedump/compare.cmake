# Runs the wave dump and compares its output byte for byte with the golden
# file. With NEEDS_X86_64_V3 set, a machine whose processor lacks an
# x86-64-v3 feature skips the run (the test's SKIP_REGULAR_EXPRESSION).
#
#   cmake -DDUMP=<program> -DGOLDEN=<file> -DOUT=<file> [-DNEEDS_X86_64_V3=ON] -P compare.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/GoldenCompare.cmake)

if(NEEDS_X86_64_V3)
  set(cpuinfo "")
  if(EXISTS /proc/cpuinfo)
    file(READ /proc/cpuinfo cpuinfo)
  endif()
  foreach(feature avx avx2 bmi1 bmi2 f16c fma abm movbe xsave)
    if(NOT cpuinfo MATCHES "flags[^\n]*[ \t]${feature}[ \n]")
      message("wavedump: skipped: this processor has no ${feature}, so it cannot run x86-64-v3 code")
      return()
    endif()
  endforeach()
endif()

execute_process(COMMAND ${DUMP} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wavedump: ${DUMP} failed: ${status}")
endif()
lq_compare_with_golden(wavedump ${OUT} ${GOLDEN})
