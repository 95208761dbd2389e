# SPDX-License-Identifier: MIT
# The `report` target: build and run every deliverable program in a fixed
# order (suites, diagnostics, benchmark report). Steps are registered with
# tessel_report_step(<target> [args...]), tessel_report_step(PINNED <target>
# [args...]) for a timing run kept on one core, tessel_report_step(BUILT
# <custom target> <file> [args...]) for a timing program a custom target
# builds (also kept on one core), or, for a step that is not a target of its own,
# tessel_report_step(COMMAND <command> [args...]).
get_property(_tessel_steps GLOBAL PROPERTY TESSEL_REPORT_COMMANDS)
set(_tessel_cmds)
set(_tessel_deps)
# Timing steps run on one core (the last) where taskset exists, so the
# scheduler does not move them between cores mid-measurement.
find_program(TESSEL_TASKSET taskset)
cmake_host_system_information(RESULT _tessel_cores QUERY NUMBER_OF_LOGICAL_CORES)
set(_tessel_pin)
if(TESSEL_TASKSET AND _tessel_cores GREATER 1)
    math(EXPR _tessel_last_core "${_tessel_cores} - 1")
    set(_tessel_pin ${TESSEL_TASKSET} -c ${_tessel_last_core})
endif()
foreach(_step IN LISTS _tessel_steps)
    string(REPLACE "|" ";" _parts "${_step}")
    list(POP_FRONT _parts _head)
    if(_head STREQUAL "PINNED")
        list(POP_FRONT _parts _head)
        list(APPEND _tessel_deps ${_head})
        list(APPEND _tessel_cmds COMMAND ${CMAKE_COMMAND} -E echo "==== ${_head} ${_parts}"
             COMMAND ${_tessel_pin} $<TARGET_FILE:${_head}> ${_parts})
    elseif(_head STREQUAL "BUILT")
        # A program built by a custom target: BUILT <target> <file> [args...].
        list(POP_FRONT _parts _head _file)
        list(APPEND _tessel_deps ${_head})
        list(APPEND _tessel_cmds COMMAND ${CMAKE_COMMAND} -E echo "==== ${_head} ${_parts}"
             COMMAND ${_tessel_pin} ${_file} ${_parts})
    elseif(_head STREQUAL "COMMAND")
        list(APPEND _tessel_cmds COMMAND ${CMAKE_COMMAND} -E echo "==== ${_parts}"
             COMMAND ${_parts})
    else()
        list(APPEND _tessel_deps ${_head})
        list(APPEND _tessel_cmds COMMAND ${CMAKE_COMMAND} -E echo "==== ${_head} ${_parts}"
             COMMAND $<TARGET_FILE:${_head}> ${_parts})
    endif()
endforeach()
if(_tessel_cmds)
    add_custom_target(report ${_tessel_cmds} USES_TERMINAL VERBATIM)
    add_dependencies(report ${_tessel_deps})
else()
    add_custom_target(report COMMAND ${CMAKE_COMMAND} -E echo "nothing to run")
endif()
