// SPDX-License-Identifier: MIT
// The peer rows for libc++: every algorithm of the report over libc++'s
// std::deque<int>, the standard algorithm (libc++'s own, segmented where
// libc++ makes it so) beside the library's entry point through the adapter,
// each as a ratio to the library over a flat std::vector timed just before
// and after it. The calls are the report's own rows (algorithm_rows.hpp).
//
// Google Benchmark from the distribution is built against libstdc++ and
// does not link into a -stdlib=libc++ program, so this program times with
// its own loop and the report's pairing: per repetition, the
// ratio of the variant's time per call to the mean of the two flat runs
// around it; the table shows the median of those ratios.
//
//   libcxx_peer [--out=FILE] [N ...]   (default 65536 1048576)
//
// --out also writes the rows to FILE, one a line: algorithm, N, flat ns, and
// the two ratios to flat (libc++'s algorithm, the library), tab-separated,
// for report_summary.py.
#include "algorithm_rows.hpp"
#include "paired_timing.hpp"

#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

namespace {

using namespace bench_rows;

const int repetitions = 9;

// One table row per algorithm and N; counts the rows where the library is
// slower than libc++'s own algorithm.
struct peer_table {
    std::size_t n;
    int& slower;
    std::FILE* out;
    template <class Row, template <class, class> class Calls>
    void measure() {
        Calls<Row, std::vector<int>> flat(n);
        Calls<Row, std::deque<int>> deq(n);
        std::vector<double> flat_ns, std_ratio, lib_ratio;
        for (int r = 0; r != repetitions; ++r) {
            const double f0 = time_calls(flat, n, lib_path());
            const double s = time_calls(deq, n, std_path());
            const double l = time_calls(deq, n, lib_path());
            const double f1 = time_calls(flat, n, lib_path());
            const double f = (f0 + f1) / 2;
            flat_ns.push_back(f * 1e9 / double(n));
            std_ratio.push_back(s / f);
            lib_ratio.push_back(l / f);
        }
        const double sr = median(std_ratio), lr = median(lib_ratio);
        slower += lr > sr ? 1 : 0;
        std::printf("%-24s %9zu %10.3f %15.2fx %15.2fx %13.2fx\n", Row::name(), n, median(flat_ns),
                    sr, lr, sr / lr);
        if (out != nullptr) {
            std::fprintf(out, "%s\t%zu\t%.4f\t%.4f\t%.4f\n", Row::name(), n, median(flat_ns), sr,
                         lr);
        }
    }
    // The erase helpers: the same pairing over whole containers.
    template <class Row>
    void measure_container() {
        measure<Row, container_calls>();
    }
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    std::FILE* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--out=", 6) == 0) {
            out = std::fopen(argv[i] + 6, "w");
            if (out == nullptr) {
                std::fprintf(stderr, "libcxx_peer: cannot write %s\n", argv[i] + 6);
                return 1;
            }
        } else {
            sizes.push_back(std::strtoul(argv[i], nullptr, 10));
        }
    }
    if (sizes.empty()) {
        sizes = {65536, 1048576};
    }
    std::printf("libc++ std::deque<int> (block path: %s): ns per element of flat, ratio to "
                "flat (median of %d paired runs)\n",
                TESSEL_CONTAINER_STD_DEQUE_SEGMENTED ? "yes" : "no", repetitions);
    std::printf("%-24s %9s %10s %16s %16s %14s\n", "algorithm", "N", "flat ns", "std::deque std",
                "std::deque lib", "std/lib");
    int slower = 0;
    for (std::size_t n : sizes) {
        peer_table table = {n, slower, out};
        // The binary searches are timed per lookup by the report; the deque's
        // random access makes libc++'s own search over it O(log n) already.
        for_each_row(rows_by_kind<peer_table>{table});
    }
    std::printf("(std/lib above 1: the library is faster than libc++'s own algorithm over "
                "its deque; %d rows below 1)\n",
                slower);
    if (out != nullptr) {
        std::fclose(out);
    }
    return 0;
}
