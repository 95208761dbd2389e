// SPDX-License-Identifier: MIT
// The differential test's algorithms over one range (see differential.hpp).
#include "differential.hpp"

namespace differential {

std::vector<algorithm> one_range_algorithms() {
    return {
        entry<algo_for_each>(),
        entry<algo_fill>(),
        entry<algo_generate>(),
        entry<algo_fill_n>(),
        entry<algo_generate_n>(),
        entry<algo_replace>(),
        entry<algo_replace_if>(),
        entry<algo_is_sorted>(),
        entry<algo_is_sorted_until>(),
        entry<algo_copy_if>(),
        entry<algo_find_end>(),
        entry<algo_find_last_if>(),
        // Counts, searches, folds and extremes over one range.
        entry<algo_count>(),
        entry<algo_count_if>(),
        entry<algo_find>(),
        entry<algo_find_if>(),
        entry<algo_find_if_not>(),
        entry<algo_find_last>(),
        entry<algo_all_any_none>(),
        entry<algo_for_each_n>(),
        entry<algo_accumulate>(),
        entry<algo_reduce>(),
        entry<algo_min_max_element>(),
        entry<algo_minmax_element>(),
        entry<algo_adjacent_find>(),
        entry<algo_find_end_pred>(),
    };
}

} // namespace differential
