# A test: the same seed gives the same spins, and another seed gives others.

function(trace result seed)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/trace-${result}.jsonl)
    execute_process(COMMAND ${PLAYTEST} --frames 5000 --seed ${seed} --trace ${file} COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${file} text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

trace(first 1)
trace(again 1)
trace(other 2)
if(NOT first STREQUAL again)
    message(FATAL_ERROR "Two plays of one seed differ: compare trace-first.jsonl and trace-again.jsonl")
elseif(first STREQUAL other)
    message(FATAL_ERROR "Two seeds gave the same trace")
endif()
