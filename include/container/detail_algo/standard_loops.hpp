// SPDX-License-Identifier: MIT
// The standard's own loops that some flat paths run as they are
// (std::unique, std::partition, std::rotate): from the standard library's
// finer headers where it has them, as iterator_base.hpp takes the iterator
// vocabulary, since <algorithm> as a whole costs more to compile than most of
// this library.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_STANDARD_LOOPS_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_STANDARD_LOOPS_HPP

#include <cstddef> // names the standard library (__GLIBCXX__, _LIBCPP_VERSION)

#if defined(__GLIBCXX__) && defined(__has_include)
#if __has_include(<bits/stl_algo.h>)
#define TESSEL_CONTAINER_STANDARD_LOOPS_FOUND 1
#include <bits/stl_algo.h>
#endif
#elif defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 170000
#define TESSEL_CONTAINER_STANDARD_LOOPS_FOUND 1
#include <__algorithm/partition.h>
#include <__algorithm/rotate.h>
#include <__algorithm/unique.h>
#endif

#if !defined(TESSEL_CONTAINER_STANDARD_LOOPS_FOUND)
#include <algorithm>
#endif
#undef TESSEL_CONTAINER_STANDARD_LOOPS_FOUND

#endif
