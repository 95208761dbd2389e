// SPDX-License-Identifier: MIT
// The differential test's algorithms over two ranges (see differential.hpp).
#include "differential.hpp"

namespace differential {

std::vector<algorithm> two_range_algorithms() {
    return {
        // Over two ranges.
        entry<algo_copy>(),           entry<algo_copy_n>(),
        entry<algo_copy_backward>(),  entry<algo_move>(),
        entry<algo_move_backward>(),  entry<algo_transform>(),
        entry<algo_swap_ranges>(),    entry<algo_equal>(),
        entry<algo_mismatch>(),       entry<algo_lexicographical_compare>(),
        entry<algo_replace_copy>(),   entry<algo_remove_copy>(),
        entry<algo_partial_sum>(),    entry<algo_adjacent_difference>(),
        entry<algo_inner_product>(),  entry<algo_transform_reduce2>(),
        entry<algo_inclusive_scan>(), entry<algo_exclusive_scan>(),
    };
}

} // namespace differential
