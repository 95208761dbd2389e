// SPDX-License-Identifier: MIT
// The range forms that hand back a position refuse a temporary container,
// whose positions would dangle; views that borrow their elements and
// lvalues are taken (compile_fail.cmake).
// case: TEMPORARY_IS_SORTED_UNTIL: is_sorted_until: the position found would dangle
// case: TEMPORARY_FIND_LAST_IF: find_last_if: the position found would dangle
// case: TEMPORARY_FIND_END: find_end: the position found would dangle
// case: TEMPORARY_FIND: segmented_find: the position found would dangle
// case: TEMPORARY_MINMAX_ELEMENT: minmax_element: the positions found would dangle
// case: TEMPORARY_ADJACENT_FIND: adjacent_find: the position found would dangle
// case: TEMPORARY_LOWER_BOUND: lower_bound: the position found would dangle
// case: TEMPORARY_UPPER_BOUND: upper_bound: the position found would dangle
// case: TEMPORARY_EQUAL_RANGE: equal_range: the positions found would dangle
// case: TEMPORARY_PARTITION_POINT: partition_point: the position found would dangle
#include <container/adapters/joined.hpp>
#include <container/segmented_algorithms.hpp>

#include <vector>

namespace tc = tessel::container;

static bool is_two(int x) {
    return x == 2;
}

int main() {
    std::vector<std::vector<int>> rows = {{1, 2}, {3}};
    std::vector<int> flat = {1, 2, 3};
    const std::vector<int> pattern = {2, 3};
    // A temporary joined view borrows the rows: its positions stay valid.
    const bool ok =
        tc::segmented_is_sorted_until(tc::joined(rows)) == tc::joined(rows).end() &&
        tc::segmented_find_last_if(tc::joined(rows), is_two) != tc::joined(rows).end() &&
        tc::segmented_find_end(flat, pattern) != flat.end() &&
        tc::segmented_is_sorted(std::vector<int>(flat)) &&
        tc::segmented_find(tc::joined(rows), 3) != tc::joined(rows).end() &&
        tc::segmented_count(std::vector<int>(flat), 2) == 1;
#ifdef TEMPORARY_IS_SORTED_UNTIL
    tc::segmented_is_sorted_until(std::vector<int>(flat));
#endif
#ifdef TEMPORARY_FIND_LAST_IF
    tc::segmented_find_last_if(std::vector<int>(flat), is_two);
#endif
#ifdef TEMPORARY_FIND_END
    tc::segmented_find_end(std::vector<int>(flat), pattern);
#endif
#ifdef TEMPORARY_FIND
    tc::segmented_find(std::vector<int>(flat), 2);
#endif
#ifdef TEMPORARY_MINMAX_ELEMENT
    tc::segmented_minmax_element(std::vector<int>(flat));
#endif
#ifdef TEMPORARY_ADJACENT_FIND
    tc::segmented_adjacent_find(std::vector<int>(flat));
#endif
#ifdef TEMPORARY_LOWER_BOUND
    tc::segmented_lower_bound(std::vector<int>(flat), 2);
#endif
#ifdef TEMPORARY_UPPER_BOUND
    tc::segmented_upper_bound(std::vector<int>(flat), 2);
#endif
#ifdef TEMPORARY_EQUAL_RANGE
    tc::segmented_equal_range(std::vector<int>(flat), 2);
#endif
#ifdef TEMPORARY_PARTITION_POINT
    tc::segmented_partition_point(std::vector<int>(flat), is_two);
#endif
    return ok ? 0 : 1;
}
