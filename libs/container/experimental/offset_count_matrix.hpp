// SPDX-License-Identifier: MIT
// The shape matrix of the counted algorithms: every shape of n values, for
// every start offset and every count that fits behind it (offset + count
// <= n), for n in 0, 1, 2, 5, 12. The check object is built as
// {offset, count} and called by the shape harness on each container.
#ifndef TESSEL_TEST_OFFSET_COUNT_MATRIX_HPP
#define TESSEL_TEST_OFFSET_COUNT_MATRIX_HPP

#include "shape_harness.hpp"

#include <cstddef>
#include <iterator>

namespace test_detail {

template <class Check>
void for_each_offset_count_shape(const int* data, int filler) {
    std::size_t size_count = 0;
    const std::size_t* ns = shape_matrix_sizes(size_count);
    for (std::size_t k = 0; k < size_count; ++k) {
        const std::size_t n = ns[k];
        for (std::size_t offset = 0; offset <= n; ++offset) {
            for (std::size_t count = 0; count <= n - offset; ++count) {
                const Check check = {offset, count};
                for_each_shape_fam_cat<int, std::bidirectional_iterator_tag>(2, data, n, filler,
                                                                             check);
            }
        }
    }
}

} // namespace test_detail

#endif
