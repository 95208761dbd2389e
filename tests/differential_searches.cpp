// SPDX-License-Identifier: MIT
// The differential test's binary searches and partitions (see differential.hpp).
#include "differential.hpp"

namespace differential {

std::vector<algorithm> search_algorithms() {
    return {
        // Binary searches and partitions.
        entry<algo_lower_bound>(),   entry<algo_upper_bound>(),     entry<algo_equal_range>(),
        entry<algo_binary_search>(), entry<algo_partition_point>(), entry<algo_is_partitioned>(),
    };
}

} // namespace differential
