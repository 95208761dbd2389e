# SPDX-License-Identifier: MIT
# Checks with nm that every find_end_probe object exports exactly the entry
# points of its configuration, under their plain (unmangled) names as text
# symbols, defines nothing else globally (not even weak copies of inline
# functions) and has no main; and that its code layout is the one asked for:
# the thin layout keeps its instances as local functions, the inlined one has
# none left.
# Run as: cmake -DNM=<nm> -DPROBES=<verify><inline>=<object>|... -P find_end_probe_exports_check.cmake
# where <verify> is 1 when the object has the verification probes and
# <inline> is 1 for the inlined layout.

cmake_policy(VERSION 3.20)

if(NOT NM OR NOT PROBES)
    message(FATAL_ERROR "NM and PROBES must be set")
endif()

set(find_end_entries fe_fwd_seg fe_bwd_seg fe_bwd_seg2 fe_deque)
set(verify_entries verify_leaf verify_walk1 verify_walk2)

set(failures 0)
function(fail msg)
    message(SEND_ERROR "${msg}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" probes "${PROBES}")
list(LENGTH probes n_probes)
if(n_probes EQUAL 0)
    message(FATAL_ERROR "PROBES lists no object")
endif()

foreach(probe IN LISTS probes)
    if(NOT probe MATCHES "^([01])([01])=(.+)$")
        fail("malformed entry '${probe}'")
        continue()
    endif()
    set(verify ${CMAKE_MATCH_1})
    set(inline ${CMAKE_MATCH_2})
    set(object ${CMAKE_MATCH_3})
    get_filename_component(what "${object}" NAME)
    set(expected ${find_end_entries})
    if(verify)
        list(APPEND expected ${verify_entries})
    endif()

    execute_process(COMMAND ${NM} "${object}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc STREQUAL "0")
        fail("${what}: nm failed (${rc}): ${err}")
        continue()
    endif()
    string(REPLACE "\n" ";" lines "${out}")

    # "<address> <type> <name>": upper case (and u, v, w) are global.
    set(text_symbols)
    set(instances)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) (.+)$")
            set(type ${CMAKE_MATCH_1})
            set(name ${CMAKE_MATCH_2})
        else()
            continue()
        endif()
        if(name STREQUAL "main")
            fail("${what}: has a main (${type})")
        endif()
        if(type STREQUAL "T")
            list(APPEND text_symbols ${name})
        elseif(type MATCHES "^[DBRGSCWVu]$")
            fail("${what}: also exports ${name} (${type})")
        elseif(type STREQUAL "t" AND name MATCHES "scan_forward|scan_backward|6verify")
            list(APPEND instances ${name})
        endif()
    endforeach()

    list(LENGTH instances n_instances)
    if(inline AND n_instances GREATER 0)
        fail("${what}: inlined layout, but out-of-line instances remain: ${instances}")
    elseif(NOT inline AND NOT instances MATCHES "scan_forward.*scan_backward")
        fail("${what}: thin layout, but no out-of-line scan instances: '${instances}'")
    endif()

    list(SORT text_symbols)
    list(SORT expected)
    if(NOT text_symbols STREQUAL expected)
        fail("${what}: text symbols '${text_symbols}', expected '${expected}'")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "find_end_probe exports: ${failures} check(s) failed")
endif()
message(STATUS "find_end_probe exports: ${n_probes} objects checked")
