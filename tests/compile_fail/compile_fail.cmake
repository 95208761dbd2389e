# SPDX-License-Identifier: MIT
# Compile-fail checks. SOURCE lists its cases in lines of the form
#   // case: NAME: REGEX
# Each case compiles SOURCE with -DNAME and expects the build to fail with a
# message matching REGEX; SOURCE without any case macro must compile. A build
# that succeeds, or fails without the message, is reported with its case.
# -DCXX=... -DFLAGS=... -DINCLUDE=... -DSOURCE=... -DSTD=<the compiler's own
# option for the standard, e.g. -std=c++2b where c++23 is not yet spelled>
file(STRINGS "${SOURCE}" case_lines REGEX "^// case: ")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(failed 0)
execute_process(COMMAND ${CXX} ${flags} ${STD} -fsyntax-only -I${INCLUDE} ${SOURCE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(SEND_ERROR "no case macro: the build failed:\n${out}")
    set(failed 1)
endif()
set(count 0)
foreach(line IN LISTS case_lines)
    string(REGEX MATCH "^// case: ([A-Za-z_0-9]+): (.*)$" _ "${line}")
    set(name "${CMAKE_MATCH_1}")
    set(expected "${CMAKE_MATCH_2}")
    math(EXPR count "${count} + 1")
    execute_process(COMMAND ${CXX} ${flags} ${STD} -fsyntax-only -I${INCLUDE} -D${name}
                            ${SOURCE}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(rc EQUAL 0)
        message(SEND_ERROR "${name}: the build succeeded")
        set(failed 1)
    elseif(NOT out MATCHES "${expected}")
        message(SEND_ERROR "${name}: no message matching '${expected}' in:\n${out}")
        set(failed 1)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "${SOURCE}: some cases failed")
endif()
if(count EQUAL 0)
    message(FATAL_ERROR "${SOURCE}: no cases")
endif()
message(STATUS "${SOURCE}: compiles as it is; ${count} cases refused with their message")
