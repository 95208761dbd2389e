# SPDX-License-Identifier: MIT
# Runs reporter_probe in each mode and checks its exact standard error output
# and exit status. Usage: cmake -DPROBE=<exe> -DSOURCE=<reporter_probe.cpp> -P
cmake_minimum_required(VERSION 3.20)
file(STRINGS "${SOURCE}" lines)

# Line number of the first source line containing a marker text.
function(line_of marker out)
    set(n 0)
    foreach(l IN LISTS lines)
        math(EXPR n "${n} + 1")
        string(FIND "${l}" "${marker}" pos)
        if(NOT pos EQUAL -1)
            set(${out} ${n} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "marker not found: ${marker}")
endfunction()

function(expect mode want_rv want_err)
    execute_process(COMMAND "${PROBE}" ${mode} RESULT_VARIABLE rv OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT "${rv}" STREQUAL "${want_rv}")
        message(FATAL_ERROR "mode ${mode}: exit status '${rv}', expected '${want_rv}'")
    endif()
    if(NOT "${err}" STREQUAL "${want_err}")
        message(FATAL_ERROR "mode ${mode}: stderr\n${err}\nexpected\n${want_err}")
    endif()
    if(NOT "${out}" STREQUAL "")
        message(FATAL_ERROR "mode ${mode}: unexpected stdout '${out}'")
    endif()
endfunction()

expect(pass 0 "No errors detected.\n")

line_of("probe: equality failure" l1)
expect(one 1 "${SOURCE}(${l1}): test 'sum == 15' ('14' == '15') failed in function 'void probe_one()'\n1 error detected.\n")

line_of("probe: boolean failure" l2)
expect(bool 1 "${SOURCE}(${l2}): test 'ready' failed in function 'void probe_bool()'\n1 error detected.\n")

line_of("probe: unsigned failure" l3)
expect(unsigned 1 "${SOURCE}(${l3}): test 'size == 4u' ('3' == '4') failed in function 'void probe_unsigned()'\n1 error detected.\n")

# 300 failures: every one reported, the status capped at 255.
line_of("CHECK(i < 0)" l4)
string(REPEAT "${SOURCE}(${l4}): test 'i < 0' failed in function 'void probe_many()'\n" 300 many)
expect(many 255 "${many}300 errors detected.\n")

# A forgotten report_errors() aborts with a message instead of exiting 0.
execute_process(COMMAND "${PROBE}" forget RESULT_VARIABLE rv ERROR_VARIABLE err)
if("${rv}" STREQUAL "0" OR NOT "${err}" STREQUAL "main() should return report_errors()\n")
    message(FATAL_ERROR "mode forget: status '${rv}', stderr '${err}'")
endif()
message(STATUS "reporter output and exit statuses as expected")
