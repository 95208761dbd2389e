// SPDX-License-Identifier: MIT
/// \file
/// \brief The library's version, for code that has to tell releases apart at
/// compile time.
///
/// It follows the CMake project's version; a test holds the two equal.

/// \defgroup version Version and configuration macros
/// \brief The version of the headers, and the library's macros.
#ifndef TESSEL_CONTAINER_VERSION_HPP
#define TESSEL_CONTAINER_VERSION_HPP

/// \ingroup version
/// \brief The major version number.
#define TESSEL_CONTAINER_VERSION_MAJOR 0
/// \ingroup version
/// \brief The minor version number.
#define TESSEL_CONTAINER_VERSION_MINOR 2
/// \ingroup version
/// \brief The patch version number.
#define TESSEL_CONTAINER_VERSION_PATCH 0

/// \ingroup version
/// \brief One number for comparisons in `#if`: major * 10000 + minor * 100 +
/// patch.
#define TESSEL_CONTAINER_VERSION                                                                   \
    (TESSEL_CONTAINER_VERSION_MAJOR * 10000 + TESSEL_CONTAINER_VERSION_MINOR * 100 +               \
     TESSEL_CONTAINER_VERSION_PATCH)

/// \ingroup version
/// \brief The version as a string literal, "major.minor.patch".
#define TESSEL_CONTAINER_VERSION_STRING "0.2.0"

#endif // TESSEL_CONTAINER_VERSION_HPP
