// SPDX-License-Identifier: MIT
// The differential test's algorithms over two ranges that replace or drop
// elements on the way, fold two ranges or scan one into another (see
// differential.hpp). A translation unit of its own beside
// differential_two_ranges.cpp, so that the two build side by side.
#include "differential.hpp"

namespace differential {

std::vector<algorithm> two_range_scan_algorithms() {
    return {
        entry<algo_replace_copy>(),   entry<algo_remove_copy>(),
        entry<algo_partial_sum>(),    entry<algo_adjacent_difference>(),
        entry<algo_inner_product>(),  entry<algo_transform_reduce2>(),
        entry<algo_inclusive_scan>(), entry<algo_exclusive_scan>(),
    };
}

} // namespace differential
