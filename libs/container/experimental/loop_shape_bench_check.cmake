# SPDX-License-Identifier: MIT
# Checks loop_shape_bench's report layout and check sums (never its timings),
# and that a bad command line is refused before anything is timed.
# Run as: cmake -DPROG=<path to loop_shape_bench> -P loop_shape_bench_check.cmake

cmake_policy(VERSION 3.20)

if(NOT PROG)
    message(FATAL_ERROR "PROG (the loop_shape_bench executable) is not set")
endif()

set(failures 0)
function(fail msg)
    message(SEND_ERROR "${msg}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
endfunction()

# --- a normal run ---
set(count 3)
execute_process(COMMAND ${PROG} ${count} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
    fail("run with count ${count}: exit status ${rc}, stderr: ${err}")
endif()
if(NOT err STREQUAL "")
    fail("run with count ${count}: unexpected stderr: ${err}")
endif()

math(EXPR chk50 "3 * ${count} * 50000")
math(EXPR chk100 "3 * ${count} * 100000")
set(ns " *[0-9]+\\.[0-9][0-9][0-9]")

# One regular expression per expected line, in order.
set(expected
    "^shape  pct_neg   ns/elem   taken-branch model \\(per elem\\)$"
    "^A        0%     ${ns}   2\\.0   \\(chk=0\\)$"
    "^B        0%     ${ns}   1\\.0   \\(chk=0\\)$"
    "^A       50%     ${ns}   1\\.5   \\(chk=${chk50}\\)$"
    "^B       50%     ${ns}   2\\.0   \\(chk=${chk50}\\)$"
    "^A      100%     ${ns}   1\\.0   \\(chk=${chk100}\\)$"
    "^B      100%     ${ns}   3\\.0   \\(chk=${chk100}\\)$"
    "^$"
    "^alignment sweep, shape A, pct_neg=0 \\(loop head offset within 64B line\\)$")
foreach(pad RANGE 0 60 4)
    if(pad LESS 10)
        set(pad " ${pad}")
    endif()
    list(APPEND expected "^  pad ${pad} : ${ns} ns/elem$")
endforeach()
list(APPEND expected "^\\(chk=0\\)$")

if(NOT out MATCHES "\n$")
    fail("output does not end with a newline")
endif()
string(REGEX REPLACE "\n$" "" body "${out}")
string(REPLACE "\n" ";" lines "${body}")
list(LENGTH lines n_lines)
list(LENGTH expected n_expected)
if(NOT n_lines EQUAL n_expected)
    fail("expected ${n_expected} lines, got ${n_lines}:\n${out}")
endif()
math(EXPR last "${n_expected} - 1")
foreach(i RANGE ${last})
    list(GET expected ${i} want)
    if(i LESS n_lines)
        list(GET lines ${i} got)
    else()
        set(got "<missing>")
    endif()
    if(NOT got MATCHES "${want}")
        fail("line ${i}: '${got}' does not match '${want}'")
        break() # later lines would only repeat the shift
    endif()
endforeach()

# --- refused command lines: status 2, one line on stderr, nothing on stdout ---
set(bad_cases "0" "-5" "abc" "12x" "99999999999" "3 4")
foreach(case IN LISTS bad_cases)
    separate_arguments(args UNIX_COMMAND "${case}")
    execute_process(COMMAND ${PROG} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc STREQUAL "2")
        fail("args '${case}': exit status ${rc}, expected 2")
    endif()
    if(NOT out STREQUAL "")
        fail("args '${case}': unexpected stdout: ${out}")
    endif()
    if(NOT err MATCHES "^usage: loop_shape_bench \\[count\\]: [^\n]+\n$")
        fail("args '${case}': expected one usage line on stderr, got: '${err}'")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "loop_shape_bench: ${failures} check(s) failed")
endif()
