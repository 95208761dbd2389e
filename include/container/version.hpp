// SPDX-License-Identifier: MIT
// The library's version, for code that has to tell releases apart at compile
// time. It follows the CMake project's version; a test holds the two equal.
#ifndef TESSEL_CONTAINER_VERSION_HPP
#define TESSEL_CONTAINER_VERSION_HPP

#define TESSEL_CONTAINER_VERSION_MAJOR 0
#define TESSEL_CONTAINER_VERSION_MINOR 2
#define TESSEL_CONTAINER_VERSION_PATCH 0

// One number for comparisons in #if: major * 10000 + minor * 100 + patch.
#define TESSEL_CONTAINER_VERSION                                                                   \
    (TESSEL_CONTAINER_VERSION_MAJOR * 10000 + TESSEL_CONTAINER_VERSION_MINOR * 100 +               \
     TESSEL_CONTAINER_VERSION_PATCH)

#define TESSEL_CONTAINER_VERSION_STRING "0.2.0"

#endif // TESSEL_CONTAINER_VERSION_HPP
