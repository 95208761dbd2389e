# SPDX-License-Identifier: MIT
# Installs the library into a scratch prefix, checks the installed layout
# (every header of the source tree under include/tessel/container, nothing
# under include/container), then configures, builds and runs a separate
# project that finds it with find_package(tessel).
cmake_minimum_required(VERSION 3.20)
set(work "${BINARY_DIR}/consumer_check")
file(REMOVE_RECURSE "${work}")

function(run step)
    execute_process(COMMAND ${step} RESULT_VARIABLE rv OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rv EQUAL 0)
        message(FATAL_ERROR "step failed (${rv}): ${step}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

run("${CMAKE_COMMAND};--install;${BINARY_DIR};--prefix;${work}/prefix")

set(installed "${work}/prefix/include/tessel")
if(EXISTS "${work}/prefix/include/container")
    message(FATAL_ERROR "headers installed under include/container; expected include/tessel")
endif()
file(GLOB_RECURSE headers RELATIVE "${INCLUDE_DIR}" "${INCLUDE_DIR}/container/*")
list(LENGTH headers count)
if(count EQUAL 0)
    message(FATAL_ERROR "no headers found under ${INCLUDE_DIR}/container")
endif()
foreach(header IN LISTS headers)
    if(NOT EXISTS "${installed}/${header}")
        message(FATAL_ERROR "${header} is not installed under include/tessel")
    endif()
endforeach()

run("${CMAKE_COMMAND};-S;${SOURCE_DIR}/consumer;-B;${work}/build;-DCMAKE_PREFIX_PATH=${work}/prefix;-DCMAKE_CXX_COMPILER=${CXX};-DCMAKE_CXX_FLAGS=${CXX_FLAGS};-DCMAKE_BUILD_TYPE=Release;-DWITH_PARALLEL=${WITH_PARALLEL}")
run("${CMAKE_COMMAND};--build;${work}/build")
run("${work}/build/consumer")
if(WITH_PARALLEL)
    set(serial_out "${out}")
    run("${work}/build/consumer_parallel")
    set(out "${serial_out}; ${out}")
endif()
message(STATUS "${count} headers installed under include/tessel; the consumer built against "
               "them and ran: ${out}")
