// SPDX-License-Identifier: MIT
// Quick start: a std::deque walked block by block.
//
// Including the adapter header is all it takes: every segmented_* algorithm
// then sees that a std::deque's iterators walk fixed-size blocks and runs a
// plain loop over each block, as it would over an array.
#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <cstdio>
#include <deque>

int main() {
    std::deque<int> samples;
    for (int i = 0; i != 100000; ++i) {
        samples.push_back(i % 1000);
    }

    // Clamp every sample above 900, then add them all up.
    tessel::container::segmented_replace_if(
        samples, [](int x) { return x > 900; }, 900);
    long total = 0;
    tessel::container::segmented_for_each(samples.begin(), samples.end(),
                                          [&total](int x) { total += x; });

    // The last sample at the clamp, as a position in the deque.
    const std::deque<int>::iterator last_clamped =
        tessel::container::segmented_find_last_if(samples, [](int x) { return x == 900; });

    // Each run of 1000 samples sums to 0 + ... + 900 plus 99 clamped ones.
    const long expected = 100 * (900L * 901 / 2 + 99L * 900);
    std::printf("block path: %s, total %ld, last clamped sample at %ld\n",
                TESSEL_CONTAINER_STD_DEQUE_SEGMENTED ? "yes" : "no", total,
                static_cast<long>(last_clamped - samples.begin()));
    return total == expected && last_clamped - samples.begin() == 99999 ? 0 : 1;
}
