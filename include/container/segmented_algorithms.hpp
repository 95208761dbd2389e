// Every segmented algorithm of the library in one include.
#ifndef TESSEL_CONTAINER_SEGMENTED_ALGORITHMS_HPP
#define TESSEL_CONTAINER_SEGMENTED_ALGORITHMS_HPP

#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/fill.hpp>
#include <container/detail_algo/fill_n.hpp>
#include <container/detail_algo/find_end.hpp>
#include <container/detail_algo/find_last_if.hpp>
#include <container/detail_algo/for_each.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/generate_n.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/replace.hpp>

// Over two ranges at once (the paired walk).
#include <container/detail_algo/adjacent_difference.hpp>
#include <container/detail_algo/copy.hpp>
#include <container/detail_algo/equal.hpp>
#include <container/detail_algo/inner_product.hpp>
#include <container/detail_algo/lexicographical_compare.hpp>
#include <container/detail_algo/mismatch.hpp>
#include <container/detail_algo/remove_copy.hpp>
#include <container/detail_algo/replace_copy.hpp>
#include <container/detail_algo/scan.hpp>
#include <container/detail_algo/swap_ranges.hpp>
#include <container/detail_algo/transform.hpp>

#endif
