# Installs the library into a scratch prefix, then configures, builds and
# runs a separate project that finds it with find_package(tessel).
cmake_minimum_required(VERSION 3.20)
set(work "${BINARY_DIR}/consumer_check")
file(REMOVE_RECURSE "${work}")
foreach(step
        "${CMAKE_COMMAND};--install;${BINARY_DIR};--prefix;${work}/prefix"
        "${CMAKE_COMMAND};-S;${SOURCE_DIR}/consumer;-B;${work}/build;-DCMAKE_PREFIX_PATH=${work}/prefix;-DCMAKE_CXX_COMPILER=${CXX};-DCMAKE_CXX_FLAGS=${CXX_FLAGS};-DCMAKE_BUILD_TYPE=Release"
        "${CMAKE_COMMAND};--build;${work}/build"
        "${work}/build/consumer")
    execute_process(COMMAND ${step} RESULT_VARIABLE rv OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rv EQUAL 0)
        message(FATAL_ERROR "step failed (${rv}): ${step}\n${out}\n${err}")
    endif()
endforeach()
message(STATUS "consumer built against the installed package and ran: ${out}")
