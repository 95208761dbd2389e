// SPDX-License-Identifier: MIT
// The version header against the CMake project's version, which the build
// passes in as PROJECT_MAJOR, PROJECT_MINOR, PROJECT_PATCH and
// PROJECT_VERSION_TEXT: each number, the packed number and the string agree.
#include "test_reporter.hpp"

#include <container/version.hpp>

#include <string>

int main() {
    CHECK_EQ(TESSEL_CONTAINER_VERSION_MAJOR, PROJECT_MAJOR);
    CHECK_EQ(TESSEL_CONTAINER_VERSION_MINOR, PROJECT_MINOR);
    CHECK_EQ(TESSEL_CONTAINER_VERSION_PATCH, PROJECT_PATCH);
    CHECK_EQ(TESSEL_CONTAINER_VERSION, PROJECT_MAJOR * 10000 + PROJECT_MINOR * 100 + PROJECT_PATCH);
    CHECK_EQ(std::string(TESSEL_CONTAINER_VERSION_STRING), std::string(PROJECT_VERSION_TEXT));
    // Usable where only the preprocessor runs.
#if TESSEL_CONTAINER_VERSION != PROJECT_MAJOR * 10000 + PROJECT_MINOR * 100 + PROJECT_PATCH
    CHECK(!"TESSEL_CONTAINER_VERSION differs in #if");
#endif
    return tessel::report_errors();
}
