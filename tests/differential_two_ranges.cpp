// SPDX-License-Identifier: MIT
// The differential test's algorithms over two ranges: copies, moves,
// transforms, exchanges and comparisons (see differential.hpp).
#include "differential.hpp"

namespace differential {

std::vector<algorithm> two_range_algorithms() {
    return {
        entry<algo_copy>(),          entry<algo_copy_n>(),
        entry<algo_copy_backward>(), entry<algo_move>(),
        entry<algo_move_backward>(), entry<algo_transform>(),
        entry<algo_swap_ranges>(),   entry<algo_equal>(),
        entry<algo_mismatch>(),      entry<algo_lexicographical_compare>(),
    };
}

} // namespace differential
