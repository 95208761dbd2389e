// SPDX-License-Identifier: MIT
// Randomized differential test of the execution-policy overloads against the
// sequential standard algorithms (see differential_parallel.hpp), over the
// layouts of differential.hpp drawn larger:
//
//   differential_parallel_test [--seed S] [--cases N]
//
// (or TESSEL_DIFF_SEED, TESSEL_DIFF_CASES), as differential_test.
#include "differential_parallel.hpp"

int main(int argc, char** argv) {
    using namespace differential;
    large_layouts() = true;
    std::vector<algorithm> list = parallel::one_range_algorithms();
    const std::vector<algorithm> two = parallel::two_range_algorithms();
    list.insert(list.end(), two.begin(), two.end());
    return run_cases(argc, argv, list, "differential_parallel_test");
}
