# Compiles faulty_traits.cpp once per missing piece of the traits and expects
# each build to fail with the library's message naming that piece. A build
# that succeeds, or fails without the message, is reported with its case.
# -DCXX=... -DFLAGS=... -DINCLUDE=... -DSOURCE=... -DSTD=...
set(cases
    "segment_iterator|lacks the typedef segment_iterator"
    "local_iterator|lacks the typedef local_iterator"
    "segment|lacks static segment_iterator segment\\(It\\)"
    "local|lacks static local_iterator local\\(It\\)"
    "begin|lacks static local_iterator begin\\(segment_iterator\\)"
    "end|lacks static local_iterator end\\(segment_iterator\\)"
    "compose|lacks static It compose\\(segment_iterator, local_iterator\\)")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(failed 0)
# The complete specialisation compiles: the check names nothing that is there.
execute_process(COMMAND ${CXX} ${flags} -std=c++${STD} -fsyntax-only -I${INCLUDE} ${SOURCE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(SEND_ERROR "complete traits: the build failed:\n${out}")
    set(failed 1)
endif()
foreach(c IN LISTS cases)
    string(REPLACE "|" ";" parts "${c}")
    list(GET parts 0 piece)
    list(GET parts 1 expected)
    execute_process(COMMAND ${CXX} ${flags} -std=c++${STD} -fsyntax-only -I${INCLUDE}
                            -DMISSING_${piece} ${SOURCE}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(rc EQUAL 0)
        message(SEND_ERROR "missing ${piece}: the build succeeded")
        set(failed 1)
    elseif(NOT out MATCHES "${expected}")
        message(SEND_ERROR "missing ${piece}: no message matching '${expected}' in:\n${out}")
        set(failed 1)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "traits check: some cases failed")
endif()
list(LENGTH cases n)
message(STATUS "traits check: the complete specialisation compiles; ${n} missing pieces named")
