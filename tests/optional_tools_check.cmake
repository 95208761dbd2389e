# SPDX-License-Identifier: MIT
# Configures the project afresh with its test libraries hidden: left at AUTO
# the configure succeeds, builds what needs neither library and says in one
# message what it skipped and which Debian packages bring it; asked for by
# name (ON), a missing library stops the configure.
cmake_minimum_required(VERSION 3.20)
set(work "${BINARY_DIR}/optional_tools_check")
file(REMOVE_RECURSE "${work}")
set(hidden -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

function(configure name)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${work}/${name} -G ${GENERATOR}
                            -DCMAKE_CXX_COMPILER=${CXX} ${hidden} ${ARGN}
                    RESULT_VARIABLE rv OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(rv "${rv}" PARENT_SCOPE)
    set(out "${out}${err}" PARENT_SCOPE)
endfunction()

# Left at AUTO: one message naming both skipped tools and their packages.
configure(auto)
if(NOT rv EQUAL 0)
    message(FATAL_ERROR "auto: the configure failed (${rv}):\n${out}")
endif()
string(REGEX MATCHALL "tessel: not built" found "${out}")
list(LENGTH found count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "auto: expected one skip message, got ${count}:\n${out}")
endif()
string(REGEX MATCH "tessel: not built[^\n]*" lines "${out}")
foreach(word IN ITEMS GoogleTest libgtest-dev googletest benchmark libbenchmark-dev)
    if(NOT lines MATCHES "${word}")
        message(FATAL_ERROR "auto: the skip message does not name ${word}: ${lines}")
    endif()
endforeach()
# What needs neither library is still there; the GoogleTest programs are not.
file(READ "${work}/auto/tests/CTestTestfile.cmake" tests)
if(NOT tests MATCHES "differential_test" OR tests MATCHES "vector_test")
    message(FATAL_ERROR "auto: expected differential_test and no vector_test among:\n${tests}")
endif()

# Asked for by name: the configure fails and names the package to install.
foreach(case IN ITEMS "TESSEL_BUILD_TESTS=libgtest-dev" "TESSEL_BUILD_BENCHMARKS=libbenchmark-dev")
    string(REPLACE "=" ";" parts "${case}")
    list(GET parts 0 option)
    list(GET parts 1 package)
    configure(${option} -D${option}=ON)
    if(rv EQUAL 0)
        message(FATAL_ERROR "${option}=ON: the configure succeeded without the library")
    endif()
    if(NOT out MATCHES "${package}")
        message(FATAL_ERROR "${option}=ON: the error does not name ${package}:\n${out}")
    endif()
endforeach()
# Without oneTBB: one line names libtbb-dev, and nothing parallel is built.
configure(no_tbb -DCMAKE_DISABLE_FIND_PACKAGE_TBB=ON)
if(NOT rv EQUAL 0)
    message(FATAL_ERROR "no_tbb: the configure failed (${rv}):\n${out}")
endif()
if(NOT out MATCHES "oneTBB not found[^\n]*libtbb-dev")
    message(FATAL_ERROR "no_tbb: no line naming libtbb-dev:\n${out}")
endif()
file(READ "${work}/no_tbb/examples/CTestTestfile.cmake" examples)
if(examples MATCHES "example_parallel")
    message(FATAL_ERROR "no_tbb: the parallel example is built without oneTBB")
endif()
message(STATUS "optional test tools: skipped at AUTO, required at ON")
