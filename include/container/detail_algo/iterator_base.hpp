// SPDX-License-Identifier: MIT
// The iterator vocabulary of the algorithms: iterator_traits, the category
// tags, advance and distance, begin and end, and from C++20 std::ranges'
// begin, end and borrowed_range.
//
// <iterator> as a whole also brings the stream iterators and with them the
// stream and locale machinery, which alone takes longer to compile than
// <algorithm>. With libstdc++ and libc++ the vocabulary comes from their own
// finer headers, which hold exactly these declarations; any other standard
// library gets <iterator> (and <ranges> from C++20).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_ITERATOR_BASE_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_ITERATOR_BASE_HPP

#include <cstddef> // names the standard library (__GLIBCXX__, _LIBCPP_VERSION)
#if __cplusplus >= 202002L
#include <version> // __cpp_lib_ranges
#endif

#if defined(__GLIBCXX__) && defined(__has_include)
#if __has_include(<bits/stl_iterator_base_funcs.h>) && __has_include(<bits/range_access.h>)
#define TESSEL_CONTAINER_ITERATOR_BASE_FOUND 1
#include <bits/range_access.h>
#include <bits/stl_iterator_base_funcs.h>
#include <bits/stl_iterator_base_types.h>
#if defined(__cpp_lib_ranges)
#include <bits/ranges_base.h>
#endif
#endif
#elif defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 170000
#define TESSEL_CONTAINER_ITERATOR_BASE_FOUND 1
#include <__iterator/access.h>
#include <__iterator/advance.h>
#include <__iterator/distance.h>
#include <__iterator/iterator_traits.h>
#if defined(__cpp_lib_ranges)
#include <__ranges/access.h>
#include <__ranges/concepts.h>
#endif
#endif

#if !defined(TESSEL_CONTAINER_ITERATOR_BASE_FOUND)
#include <iterator>
#if defined(__cpp_lib_ranges)
#include <ranges>
#endif
#endif
#undef TESSEL_CONTAINER_ITERATOR_BASE_FOUND

#endif
