// SPDX-License-Identifier: MIT
// The second half of the report's rows, registered in a translation unit of
// its own (see report_harness.hpp).
#include "report_harness.hpp"

namespace report_harness {

void register_second_half(std::size_t n) {
    for_each_row_second_half(registration{n});
}

} // namespace report_harness
