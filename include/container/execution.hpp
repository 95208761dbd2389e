// SPDX-License-Identifier: MIT
/// \file
/// \brief The execution-policy overloads of the segmented algorithms
/// (C++17 and later): `segmented_X(policy, args...)` for every entry point
/// whose standard algorithm takes an execution policy.
///
/// `std::execution::par` and `par_unseq` split the range into runs of
/// whole segments, sized by element count, and run the algorithm's
/// sequential entry point over each run in a oneTBB task; `seq` and `unseq`
/// run the sequential entry point over the whole range. The overloads take
/// part in overload resolution only for a type for which
/// std::is_execution_policy holds.
///
/// oneTBB is used where `TESSEL_CONTAINER_HAS_TBB` is defined to 1, as the
/// CMake target `tessel::container_parallel` does (link it, not
/// `tessel::container`, to get the tasks). Without it every policy runs
/// sequentially: same results, one thread. A range below the grain
/// (`TESSEL_CONTAINER_PARALLEL_GRAIN` elements, 16384 unless defined before
/// the include) stays on the calling thread.
///
/// As the standard says, an exception that escapes an element access or a
/// function object calls std::terminate, function objects may be copied and
/// called concurrently, and with `par` an output must not overlap the input
/// unless the algorithm allows it (the scans and transform allow the output
/// to be the source).

/// \defgroup parallel Parallel
/// \brief The execution-policy overloads of `<container/execution.hpp>`:
/// runs of whole segments on oneTBB's threads.

#ifndef TESSEL_CONTAINER_EXECUTION_HPP
#define TESSEL_CONTAINER_EXECUTION_HPP

#if __cplusplus < 201703L
#error "<container/execution.hpp> needs C++17 or later"
#endif

#include <version>

#if defined(__cpp_lib_execution)
#include <container/detail_algo/parallel_modifying.hpp>
#include <container/detail_algo/parallel_numeric.hpp>
#include <container/detail_algo/parallel_scan.hpp>
#include <container/detail_algo/parallel_search.hpp>
#endif

#endif
