// SPDX-License-Identifier: MIT
// The floor that a loop per block sets: every row of the report, the
// standard algorithm over one std::vector<int> whole against the same
// algorithm run piece after piece over the same vector, in pieces of 128,
// 256 and 1024 elements. Nothing segmented is involved; the memory is the
// same; what the pieces add is what any loop over blocks of that size pays
// (entering and leaving a loop per piece, its exit mispredicted, the
// remainder of an unrolled or vectorised loop). A library cell over blocks
// of b elements is at that floor when its ratio to flat matches the piece
// ratio at b.
//
//   piece_floor [N]   (default 65536; N a multiple of 1024)
//
// Ratios are medians of paired runs, as in the report: per repetition, the
// pieced time over the mean of the whole-range runs just before and after.
#include "algorithm_rows.hpp"
#include "paired_timing.hpp"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace bench_rows;

const int repetitions = 9;
const std::size_t pieces[] = {128, 256, 1024};

struct floor_table {
    std::size_t n;
    template <class Row, template <class, class> class Calls>
    void measure() {
        Calls<Row, std::vector<int>> c(n);
        std::printf("%-24s", Row::name());
        for (std::size_t piece : pieces) {
            std::vector<double> ratio;
            for (int r = 0; r != repetitions; ++r) {
                const double f0 = time_calls(c, n, std_path());
                const double p = time_pieces(c, n, piece, std_path());
                const double f1 = time_calls(c, n, std_path());
                ratio.push_back(p / ((f0 + f1) / 2));
            }
            std::printf(" %11.2fx", median(ratio));
        }
        std::printf("\n");
    }
    // An erase over a whole container has no pieces.
    template <class Row>
    void measure_container() {}
};

} // namespace

int main(int argc, char** argv) {
    const std::size_t n = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 65536;
    if (n == 0 || n % 1024 != 0) {
        std::fprintf(stderr, "piece_floor: N must be a positive multiple of 1024\n");
        return 1;
    }
    std::printf("\n==== the floor of a loop per block: the standard algorithm over pieces of one "
                "std::vector<int>, N = %zu (median of %d paired runs) ====\n",
                n, repetitions);
    std::printf("%-24s %12s %12s %12s\n", "algorithm", "pieces 128", "pieces 256", "pieces 1024");
    floor_table table = {n};
    // A binary search looks at a few elements of one piece: no loop per block.
    for_each_row(rows_by_kind<floor_table>{table});
    std::printf("(time over pieces of b elements / time over the whole vector: what a loop per "
                "block of b costs by itself; compare the library's deq128, deq256, deq1024 ratios "
                "to flat)\n");
    return 0;
}
