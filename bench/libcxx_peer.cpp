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

#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <vector>

namespace {

using namespace bench_rows;

typedef std::chrono::steady_clock clock_type;

// The calls of one row over one container kind: the input (its values set
// by the row), a second container for outputs, and a call.
template <class Row, class C>
struct one_range_calls {
    C in, out;
    explicit one_range_calls(std::size_t n) : in(n), out(n) {
        std::size_t i = 0;
        for (auto& x : in) {
            x = Row::value(i++);
        }
    }
    template <class Path>
    void call(std::size_t n, Path p) {
        Row::run(in.begin(), in.end(), n, out.begin(), p);
    }
};

// Two-range rows: the source holds 0, 1, 2, ... and the destination the
// same values (the comparisons run to the end).
template <class Row, class C>
struct two_range_calls {
    C in, out;
    explicit two_range_calls(std::size_t n) : in(n), out(n) {
        std::size_t i = 0;
        for (auto& x : in) {
            x = int(i++);
        }
        std::copy(in.begin(), in.end(), out.begin());
    }
    template <class Path>
    void call(std::size_t n, Path p) {
        Row::run(in.begin(), in.end(), std::ptrdiff_t(n), out.begin(), out.end(), p);
    }
};

// Seconds per call, over at least 2 ms.
template <class Calls, class Path>
__attribute__((noinline)) double time_calls(Calls& c, std::size_t n, Path p) {
    c.call(n, p);
    long calls = 0;
    const clock_type::time_point t0 = clock_type::now();
    double elapsed = 0;
    do {
        c.call(n, p);
        ++calls;
        elapsed = std::chrono::duration<double>(clock_type::now() - t0).count();
    } while (elapsed < 2e-3 || calls < 2);
    return elapsed / double(calls);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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
    template <class Row>
    void operator()(row<Row>, one_range_tag) {
        measure<Row, one_range_calls>();
    }
    template <class Row>
    void operator()(row<Row>, two_ranges_tag) {
        measure<Row, two_range_calls>();
    }
    // The binary searches are timed per lookup by the report; the deque's
    // random access makes libc++'s own search over it O(log n) already.
    template <class Row>
    void operator()(row<Row>, lookup_tag) {}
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
        for_each_row(peer_table{n, slower, out});
    }
    std::printf("(std/lib above 1: the library is faster than libc++'s own algorithm over "
                "its deque; %d rows below 1)\n",
                slower);
    if (out != nullptr) {
        std::fclose(out);
    }
    return 0;
}
