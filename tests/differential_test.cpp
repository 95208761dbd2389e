// SPDX-License-Identifier: MIT
// Randomized differential test of the twelve segmented algorithms against the
// standard ones (see differential.hpp). Every case runs every algorithm in
// every variant over one drawn layout and range; a difference is shrunk and
// printed as one line with the seed that reproduces it:
//
//   differential_test [--seed S] [--cases N]
//
// (or TESSEL_DIFF_SEED, TESSEL_DIFF_CASES). Case k uses the seed S + k, so
// `--seed <printed seed> --cases 1` runs the failing case alone. The exit
// status is 0 when no case differs.
#include "differential.hpp"

int main(int argc, char** argv) {
    return differential::run_cases(argc, argv, differential::algorithms(), "differential_test");
}
