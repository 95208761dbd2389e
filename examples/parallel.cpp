// SPDX-License-Identifier: MIT
// Every core on a std::deque: the execution-policy overloads split the range
// into runs of whole blocks and run the block loops of each run on oneTBB's
// threads. Link tessel::container_parallel (it brings oneTBB); without it
// the same calls run on one thread.
#include <container/adapters/std_deque.hpp>
#include <container/execution.hpp>

#include <cstdio>
#include <deque>
#include <execution>
#include <functional>
#include <vector>

namespace tc = tessel::container;

int main() {
    std::deque<double> readings(2000000);
    tc::segmented_fill(std::execution::par, readings.begin(), readings.end(), 1.5);

    // A sum, a count and a search, each over runs of whole blocks.
    const double sum =
        tc::segmented_reduce(std::execution::par, readings.begin(), readings.end(), 0.0);
    readings[1500000] = -1.0;
    const auto negative = tc::segmented_count_if(std::execution::par, readings.begin(),
                                                 readings.end(), [](double x) { return x < 0; });
    const auto first_negative = tc::segmented_find_if(
        std::execution::par, readings.begin(), readings.end(), [](double x) { return x < 0; });

    // A running total into a flat output: per-run totals, then the scans.
    std::vector<double> running(readings.size());
    tc::segmented_inclusive_scan(std::execution::par, readings.begin(), readings.end(),
                                 running.begin());

    std::printf("sum %.1f, %ld negative at %ld, running total %.1f\n", sum,
                static_cast<long>(negative), static_cast<long>(first_negative - readings.begin()),
                running.back());
    const bool ok = sum == 3000000.0 && negative == 1 &&
                    first_negative - readings.begin() == 1500000 &&
                    running.back() == 3000000.0 - 2.5;
    return ok ? 0 : 1;
}
