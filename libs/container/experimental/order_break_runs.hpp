// SPDX-License-Identifier: MIT
// The shape runs of the sortedness test programs, and their oracle:
// ascending and descending data over every shape, and the same data with the
// order broken at exactly one position, moved over the range so that it falls
// on the first and last element of segments and next to empty ones in turn.
// The fillers would break the order if the algorithm read past the range:
// -999 is below every ascending value, 99999 above every descending one.
#ifndef TESSEL_TEST_ORDER_BREAK_RUNS_HPP
#define TESSEL_TEST_ORDER_BREAK_RUNS_HPP

#include "shape_harness.hpp"

#include <container/vector.hpp>

#include <cstddef>
#include <iterator>

namespace test_detail {

// The oracle of the shape checks: the smallest i >= 1 with
// comp(values[i], values[i - 1]), or the number of values if there is none.
template <class Comp>
std::size_t first_order_break(const tessel::container::vector<int>& values, Comp comp) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (comp(values[i], values[i - 1])) {
            return i;
        }
    }
    return values.size();
}

// less_check expects the ascending order, greater_check the descending one.
template <class LessCheck, class GreaterCheck>
void run_order_break_shapes(LessCheck less_check, GreaterCheck greater_check) {
    int ascending[16];
    int descending[16];
    for (int i = 0; i < 16; ++i) {
        ascending[i] = 10 * (i + 1);
        descending[i] = 160 - 10 * i;
    }
    std::size_t size_count = 0;
    const std::size_t* ns = shape_matrix_sizes(size_count);
    for (std::size_t k = 0; k < size_count; ++k) {
        const std::size_t n = ns[k];
        for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, ascending, n, -999,
                                                                     less_check);
        if (n < 2) {
            for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, descending, n, 99999,
                                                                         greater_check);
            continue;
        }
        for (std::size_t j = 1; j < n; ++j) {
            int data[16];
            for (std::size_t i = 0; i < 16; ++i) {
                data[i] = ascending[i];
            }
            data[j] = data[j - 1] - 1; // the first descent is at j
            for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, data, n, -999,
                                                                         less_check);
        }
        for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, descending, n, 99999,
                                                                     greater_check);
        for (std::size_t j = 1; j < n; ++j) {
            int data[16];
            for (std::size_t i = 0; i < 16; ++i) {
                data[i] = descending[i];
            }
            data[j] = data[j - 1] + 1; // the first ascent is at j
            for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, data, n, 99999,
                                                                         greater_check);
        }
    }
}

} // namespace test_detail

#endif
