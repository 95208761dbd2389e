# SPDX-License-Identifier: MIT
# Checks what copy_if_pred_audit only prints: the deque's block layout and,
# on every report line, one predicate application per source element.
# Run as: cmake -DPROG=<path to copy_if_pred_audit> -P copy_if_pred_audit_check.cmake

cmake_policy(VERSION 3.20)

if(NOT PROG)
    message(FATAL_ERROR "PROG (the copy_if_pred_audit executable) is not set")
endif()

execute_process(COMMAND ${PROG} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)

# Every problem found, reported together at the end.
set(problems "")
if(NOT rc STREQUAL "0")
    list(APPEND problems "exit status ${rc}, stderr: ${err}")
endif()

if(NOT out MATCHES "(^|\n)deque block_size<8>, 64 elems: first segment holds 8 elements, 9 segments spanned\n")
    list(APPEND problems "the block-check line does not read 8 and 9")
endif()

string(REPLACE "\n" ";" lines "${out}")
set(reports 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "pred_applied=")
        continue()
    endif()
    math(EXPR reports "${reports} + 1")
    if(NOT line MATCHES "pred_applied=([0-9]+) +mandated=([0-9]+) +extra=(-?[0-9]+) ")
        list(APPEND problems "unreadable report line: '${line}'")
        continue()
    endif()
    if(NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR NOT CMAKE_MATCH_3 STREQUAL "0")
        list(APPEND problems "predicate not applied once per element: '${line}'")
    endif()
endforeach()
if(NOT reports EQUAL 30)
    list(APPEND problems "${reports} report lines, expected 30")
endif()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "copy_if_pred_audit:\n  ${text}\noutput was:\n${out}")
endif()
