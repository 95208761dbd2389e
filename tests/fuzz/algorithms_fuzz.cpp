// SPDX-License-Identifier: MIT
// libFuzzer target: the input chooses an algorithm, its variant and a case
// (layout, range, arguments) through the same decisions as the randomized
// differential test, and the algorithm must agree with the standard one. A
// difference prints the shrunk case and aborts, so that libFuzzer keeps the
// input.
#include "differential.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    differential::chooser ch(data, size);
    const std::vector<differential::algorithm>& all = differential::algorithms();
    const differential::algorithm& a = all[ch.below(all.size())];
    const int v = static_cast<int>(ch.below(static_cast<std::size_t>(a.variants)));
    const differential::case_params p = differential::draw_case(ch);
    if (!a.check(v, p).empty()) {
        std::fprintf(stderr, "difference: %s\n", differential::failure_line(a, v, p).c_str());
        std::abort();
    }
    return 0;
}
