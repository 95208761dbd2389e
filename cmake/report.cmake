# SPDX-License-Identifier: MIT
# The `report` target: build and run every deliverable program in a fixed
# order (suites, diagnostics, benchmark report). Steps are registered with
# tessel_report_step(<target> [args...]), tessel_report_step(PINNED <target>
# [args...]) for a timing run kept on one core, tessel_report_step(BUILT
# <custom target> <file> [args...]) for a timing program a custom target
# builds (also kept on one core), or, for a step that is not a target of its own,
# tessel_report_step(COMMAND <command> [args...]).
#
# Every step's output goes to the terminal and to ${TESSEL_REPORT_FILE}; the
# charts are written beside it, and the last lines say where both are.
get_property(_tessel_steps GLOBAL PROPERTY TESSEL_REPORT_COMMANDS)
set(TESSEL_REPORT_FILE ${PROJECT_BINARY_DIR}/report.txt)
set(_tessel_tee ${PROJECT_SOURCE_DIR}/cmake/report_step.sh ${TESSEL_REPORT_FILE})
# Timing steps run on one core (the last) where taskset exists, so the
# scheduler does not move them between cores mid-measurement.
find_program(TESSEL_TASKSET taskset)
cmake_host_system_information(RESULT _tessel_cores QUERY NUMBER_OF_LOGICAL_CORES)
set(_tessel_pin)
if(TESSEL_TASKSET AND _tessel_cores GREATER 1)
    math(EXPR _tessel_last_core "${_tessel_cores} - 1")
    set(_tessel_pin ${TESSEL_TASKSET} -c ${_tessel_last_core})
endif()
string(JOIN " " _tessel_pin_text ${_tessel_pin})
set(_tessel_cmds COMMAND ${CMAKE_COMMAND} -E rm -f ${TESSEL_REPORT_FILE}
    COMMAND ${_tessel_tee} "tessel::container report: ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}, ${CMAKE_BUILD_TYPE}, ${TESSEL_REPORT_KIND}"
            ${CMAKE_COMMAND} -E echo "${_tessel_cores} logical cores, timing steps pinned with: ${_tessel_pin_text}")
set(_tessel_deps)
foreach(_step IN LISTS _tessel_steps)
    string(REPLACE "|" ";" _parts "${_step}")
    list(POP_FRONT _parts _head)
    string(JOIN " " _args ${_parts})
    if(_head STREQUAL "PINNED")
        list(POP_FRONT _parts _head)
        string(JOIN " " _args ${_parts})
        list(APPEND _tessel_deps ${_head})
        list(APPEND _tessel_cmds COMMAND ${_tessel_tee} "${_head} ${_args}"
             ${_tessel_pin} $<TARGET_FILE:${_head}> ${_parts})
    elseif(_head STREQUAL "BUILT")
        # A program built by a custom target: BUILT <target> <file> [args...].
        list(POP_FRONT _parts _head _file)
        string(JOIN " " _args ${_parts})
        list(APPEND _tessel_deps ${_head})
        list(APPEND _tessel_cmds COMMAND ${_tessel_tee} "${_head} ${_args}"
             ${_tessel_pin} ${_file} ${_parts})
    elseif(_head STREQUAL "COMMAND")
        # Titled by the script it runs, else by the program.
        list(GET _parts 0 _title)
        foreach(_part IN LISTS _parts)
            if(_part MATCHES "\\.py$")
                set(_title "${_part}")
                break()
            endif()
        endforeach()
        get_filename_component(_title "${_title}" NAME)
        list(APPEND _tessel_cmds COMMAND ${_tessel_tee} "${_title}" ${_parts})
    else()
        list(APPEND _tessel_deps ${_head})
        list(APPEND _tessel_cmds COMMAND ${_tessel_tee} "${_head} ${_args}"
             $<TARGET_FILE:${_head}> ${_parts})
    endif()
endforeach()
list(APPEND _tessel_cmds
     COMMAND ${CMAKE_COMMAND} -E echo "report: ${TESSEL_REPORT_FILE}"
     COMMAND ${CMAKE_COMMAND} -E echo "charts: ${PROJECT_BINARY_DIR}/report_*.png")
add_custom_target(report ${_tessel_cmds} USES_TERMINAL VERBATIM)
if(_tessel_deps)
    add_dependencies(report ${_tessel_deps})
endif()
