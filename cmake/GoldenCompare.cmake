# lq_compare_with_golden(<tag> <out> <golden>): fails the calling script with
# the first lines of the difference when <out> is not byte for byte <golden>.
# For scripts run with `cmake -P` that check a program's printout.
function(lq_compare_with_golden tag out golden)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${out} ${golden} RESULT_VARIABLE differs)
  if(differs)
    set(changes "")
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND ${DIFF} ${golden} ${out} OUTPUT_VARIABLE changes)
      string(SUBSTRING "${changes}" 0 4000 changes)
    endif()
    message(FATAL_ERROR "${tag}: ${out} differs from ${golden}\n${changes}")
  endif()
endfunction()
