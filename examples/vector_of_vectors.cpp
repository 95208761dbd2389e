// SPDX-License-Identifier: MIT
// A vector of vectors as one sequence: joined() views the rows end to end,
// and the algorithms run a plain loop over each row (empty rows included).
#include <container/adapters/joined.hpp>
#include <container/segmented_algorithms.hpp>

#include <cstdio>
#include <vector>

int main() {
    // Rows of different lengths, some empty, as readings arrive in batches.
    std::vector<std::vector<double>> batches = {{0.5, 1.5}, {}, {2.0, 2.5, 3.0}, {}, {4.0}};
    auto readings = tessel::container::joined(batches);

    // Sorted across the batch boundaries?
    const bool sorted = tessel::container::segmented_is_sorted(readings);

    // Mark the readings above 2.2 and find where the order first breaks
    // once one of them is set back to zero.
    tessel::container::segmented_replace_if(
        readings, [](double x) { return x > 2.2; }, -1.0);
    batches[4][0] = 0.0;
    const auto until = tessel::container::segmented_is_sorted_until(readings);

    long position = 0;
    for (auto it = readings.begin(); it != until; ++it) {
        ++position;
    }
    std::printf("sorted before: %s; after the marks the order breaks at reading %ld\n",
                sorted ? "yes" : "no", position);
    // 0.5 1.5 2.0 -1 ...: the fourth reading (index 3) breaks the order.
    return sorted && position == 3 ? 0 : 1;
}
