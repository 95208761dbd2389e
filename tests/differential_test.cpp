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

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

unsigned long long setting(int argc, char** argv, const char* flag, const char* env,
                           unsigned long long fallback) {
    for (int a = 1; a + 1 < argc; ++a) {
        if (std::strcmp(argv[a], flag) == 0) {
            return std::strtoull(argv[a + 1], nullptr, 0);
        }
    }
    const char* e = std::getenv(env);
    return e != nullptr && *e != '\0' ? std::strtoull(e, nullptr, 0) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    for (int a = 1; a < argc; a += 2) {
        if (a + 1 == argc ||
            (std::strcmp(argv[a], "--seed") != 0 && std::strcmp(argv[a], "--cases") != 0)) {
            std::fprintf(stderr, "usage: %s [--seed S] [--cases N]\n", argv[0]);
            return 2;
        }
    }
    const unsigned long long seed = setting(argc, argv, "--seed", "TESSEL_DIFF_SEED", 20240611);
    const unsigned long long cases = setting(argc, argv, "--cases", "TESSEL_DIFF_CASES", 1000);
    const int most_reported = 10;

    int failures = 0;
    unsigned long long runs = 0;
    for (unsigned long long k = 0; k != cases && failures < most_reported; ++k) {
        differential::chooser ch(seed + k);
        const differential::case_params p = differential::draw_case(ch);
        for (const differential::algorithm& a : differential::algorithms()) {
            for (int v = 0; v != a.variants; ++v) {
                ++runs;
                if (a.check(v, p).empty()) {
                    continue;
                }
                std::fprintf(stderr, "seed %llu: %s\n", seed + k,
                             differential::failure_line(a, v, p).c_str());
                ++failures;
            }
        }
    }
    std::printf("differential_test: %llu cases from seed %llu, %llu runs, %d differences\n", cases,
                seed, runs, failures);
    return failures == 0 ? 0 : 1;
}
