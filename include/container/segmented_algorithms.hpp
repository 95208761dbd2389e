// SPDX-License-Identifier: MIT
/// \file
/// \brief Every segmented algorithm of the library in one include.
///
/// Each algorithm also has a header of its own under
/// `<container/detail_algo/>`, named after it (`for_each.hpp`,
/// `is_sorted.hpp`, ...).

/// \defgroup nonmodifying Non-modifying
/// \brief Algorithms that read the range: visits of its elements, counts,
/// tests and searches.

/// \defgroup modifying Modifying
/// \brief Algorithms that write the range's elements, or copy them out.

/// \defgroup sorting Sorting
/// \brief Whether a range is sorted, and how far; its smallest and largest
/// elements; the binary searches of a partitioned range.

/// \defgroup numeric Numeric
/// \brief Folds of a range into one value.

#ifndef TESSEL_CONTAINER_SEGMENTED_ALGORITHMS_HPP
#define TESSEL_CONTAINER_SEGMENTED_ALGORITHMS_HPP

#include <container/detail_algo/accumulate.hpp>
#include <container/detail_algo/adjacent_find.hpp>
#include <container/detail_algo/all_of.hpp>
#include <container/detail_algo/binary_search.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/count.hpp>
#include <container/detail_algo/equal_range.hpp>
#include <container/detail_algo/fill.hpp>
#include <container/detail_algo/fill_n.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/find_end.hpp>
#include <container/detail_algo/find_first_of.hpp>
#include <container/detail_algo/find_last.hpp>
#include <container/detail_algo/find_last_if.hpp>
#include <container/detail_algo/for_each.hpp>
#include <container/detail_algo/for_each_n.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/generate_n.hpp>
#include <container/detail_algo/iota.hpp>
#include <container/detail_algo/is_partitioned.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/lower_bound.hpp>
#include <container/detail_algo/max_element.hpp>
#include <container/detail_algo/min_element.hpp>
#include <container/detail_algo/minmax_element.hpp>
#include <container/detail_algo/partition_point.hpp>
#include <container/detail_algo/reduce.hpp>
#include <container/detail_algo/replace.hpp>
#include <container/detail_algo/search.hpp>
#include <container/detail_algo/search_n.hpp>
#include <container/detail_algo/upper_bound.hpp>

// Over two ranges at once (the paired walk).
#include <container/detail_algo/adjacent_difference.hpp>
#include <container/detail_algo/copy.hpp>
#include <container/detail_algo/equal.hpp>
#include <container/detail_algo/inner_product.hpp>
#include <container/detail_algo/lexicographical_compare.hpp>
#include <container/detail_algo/mismatch.hpp>
#include <container/detail_algo/partition_copy.hpp>
#include <container/detail_algo/remove_copy.hpp>
#include <container/detail_algo/replace_copy.hpp>
#include <container/detail_algo/reverse_copy.hpp>
#include <container/detail_algo/rotate_copy.hpp>
#include <container/detail_algo/scan.hpp>
#include <container/detail_algo/swap_ranges.hpp>
#include <container/detail_algo/transform.hpp>
#include <container/detail_algo/transform_reduce.hpp>
#include <container/detail_algo/unique_copy.hpp>

// Edits in place through two positions at once (the two-position walks).
#include <container/detail_algo/erase.hpp>
#include <container/detail_algo/partition.hpp>
#include <container/detail_algo/remove.hpp>
#include <container/detail_algo/reverse.hpp>
#include <container/detail_algo/rotate.hpp>
#include <container/detail_algo/shift.hpp>
#include <container/detail_algo/stable_partition.hpp>
#include <container/detail_algo/unique.hpp>

#endif
