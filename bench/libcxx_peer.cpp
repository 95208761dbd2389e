// SPDX-License-Identifier: MIT
// The peer rows for libc++: every algorithm over libc++'s std::deque<int>,
// the standard algorithm (libc++'s own, segmented where libc++ makes it so)
// beside the library's entry point through the adapter, each as a ratio to
// the library over a flat std::vector timed just before and after it.
//
// Google Benchmark from the distribution is built against libstdc++ and
// does not link into a -stdlib=libc++ program, so this program times with
// its own loop and the report's pairing: per repetition, the
// ratio of the variant's time per call to the mean of the two flat runs
// around it; the table shows the median of those ratios.
//
//   libcxx_peer [N ...]   (default 65536 1048576)
#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <vector>

namespace tc = tessel::container;

namespace {

// Keeps a value alive without letting the optimiser see through it.
template <class T>
void keep(const T& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}

struct sum_fn {
    long s = 0;
    void operator()(int x) { s += x; }
};
struct counter_gen {
    int i = 0;
    int operator()() { return ++i; }
};
bool is_odd(int x) {
    return (x & 1) != 0;
}
bool is_zero(int x) {
    return x == 0;
}
const int pattern[3] = {0, 1, 2};

enum path { lib, std_path };

// One call of algorithm a over [f, l) (n elements), into out for copy_if.
template <class It>
void run(int a, path p, It f, It l, std::size_t n, It out) {
    const bool L = p == lib;
    switch (a) {
    case 0:
        keep(L ? tc::segmented_for_each(f, l, sum_fn()).s : std::for_each(f, l, sum_fn()).s);
        break;
    case 1:
        L ? tc::segmented_fill(f, l, 7) : std::fill(f, l, 7);
        break;
    case 2:
        L ? tc::segmented_generate(f, l, counter_gen()) : std::generate(f, l, counter_gen());
        break;
    case 3:
        keep(L ? tc::segmented_fill_n(f, n, 7) : std::fill_n(f, n, 7));
        break;
    case 4:
        keep(L ? tc::segmented_generate_n(f, n, counter_gen())
               : std::generate_n(f, n, counter_gen()));
        break;
    case 5: {
        // Every other element matches; replacing 1 by 1 keeps the input as it
        // is, and the values are hidden so that the stores are not dropped.
        int oldv = 1, newv = 1;
        asm volatile("" : "+r"(oldv), "+r"(newv));
        L ? tc::segmented_replace(f, l, oldv, newv) : std::replace(f, l, oldv, newv);
        break;
    }
    case 6:
        L ? tc::segmented_replace_if(f, l, is_odd, 1) : std::replace_if(f, l, is_odd, 1);
        break;
    case 7:
        keep(L ? tc::segmented_is_sorted(f, l) : std::is_sorted(f, l));
        break;
    case 8:
        keep(L ? tc::segmented_is_sorted_until(f, l) : std::is_sorted_until(f, l));
        break;
    case 9:
        keep(L ? tc::segmented_copy_if(f, l, out, is_odd) : std::copy_if(f, l, out, is_odd));
        break;
    case 10:
        keep(L ? tc::segmented_find_end(f, l, pattern, pattern + 3)
               : std::find_end(f, l, pattern, pattern + 3));
        break;
    default:
        if (L) {
            keep(tc::segmented_find_last_if(f, l, is_zero));
        } else {
            typedef std::reverse_iterator<It> rev;
            keep(std::find_if(rev(l), rev(f), is_zero));
        }
        break;
    }
    asm volatile("" : : : "memory");
}

const char* const names[] = {"for_each",        "fill",    "generate",   "fill_n",
                             "generate_n",      "replace", "replace_if", "is_sorted",
                             "is_sorted_until", "copy_if", "find_end",   "find_last_if"};

// The values that make each algorithm visit the whole range.
int value(int a, std::size_t i) {
    switch (a) {
    case 0:
        return int(i & 1023);
    case 5:
    case 6:
        return int(i & 1);
    case 1:
    case 2:
    case 3:
    case 4:
        return 0;
    default:
        return int(i);
    }
}

typedef std::chrono::steady_clock clock_type;

// Seconds per call, over at least 2 ms.
template <class C>
__attribute__((noinline)) double time_calls(int a, path p, C& in, C& out, std::size_t n) {
    run(a, p, in.begin(), in.end(), n, out.begin());
    long calls = 0;
    const clock_type::time_point t0 = clock_type::now();
    double elapsed = 0;
    do {
        run(a, p, in.begin(), in.end(), n, out.begin());
        ++calls;
        elapsed = std::chrono::duration<double>(clock_type::now() - t0).count();
    } while (elapsed < 2e-3 || calls < 2);
    return elapsed / double(calls);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::strtoul(argv[i], nullptr, 10));
    }
    if (sizes.empty()) {
        sizes = {65536, 1048576};
    }
    const int repetitions = 9;
    std::printf("libc++ std::deque<int> (block path: %s): ns per element of flat, ratio to "
                "flat (median of %d paired runs)\n",
                TESSEL_CONTAINER_STD_DEQUE_SEGMENTED ? "yes" : "no", repetitions);
    std::printf("%-16s %9s %10s %16s %16s %14s\n", "algorithm", "N", "flat ns", "std::deque std",
                "std::deque lib", "std/lib");
    int slower = 0;
    for (std::size_t n : sizes) {
        for (int a = 0; a != 12; ++a) {
            std::vector<int> flat_in(n), flat_out(n);
            std::deque<int> deq_in(n), deq_out(n);
            for (std::size_t i = 0; i != n; ++i) {
                flat_in[i] = deq_in[i] = value(a, i);
            }
            std::vector<double> flat_ns, std_ratio, lib_ratio;
            for (int r = 0; r != repetitions; ++r) {
                const double f0 = time_calls(a, lib, flat_in, flat_out, n);
                const double s = time_calls(a, std_path, deq_in, deq_out, n);
                const double l = time_calls(a, lib, deq_in, deq_out, n);
                const double f1 = time_calls(a, lib, flat_in, flat_out, n);
                const double f = (f0 + f1) / 2;
                flat_ns.push_back(f * 1e9 / double(n));
                std_ratio.push_back(s / f);
                lib_ratio.push_back(l / f);
            }
            const double sr = median(std_ratio), lr = median(lib_ratio);
            slower += lr > sr ? 1 : 0;
            std::printf("%-16s %9zu %10.3f %15.2fx %15.2fx %13.2fx\n", names[a], n, median(flat_ns),
                        sr, lr, sr / lr);
        }
    }
    std::printf("(std/lib above 1: the library is faster than libc++'s own algorithm over "
                "its deque; %d rows below 1)\n",
                slower);
    return 0;
}
