// SPDX-License-Identifier: MIT
// The library as a user's program calls it: one function that runs sixteen
// algorithms in turn over the same std::deque<int>, beside one that runs the
// standard algorithms over the same deque. In one function the compiler
// weighs every call against the others (inlining, registers, code size),
// which the report's one-algorithm benchmarks never show.
//
//   mixed/lib, mixed/std  the whole sequence, one benchmark each
//   mixed/paired          both sequences in turn, every call timed inside
//                         its sequence; a counter per algorithm gives the
//                         median over the pairs of std time / lib time
//                         (above 1 = the library is faster), in thread CPU
//                         time
//
// The two sequences are the same source with the library's or the standard
// names: sequence() is instantiated once per path and marked noinline, so
// each is one function of sixteen calls, as in a program.
#include "algorithm_rows.hpp"

#include <container/adapters/std_deque.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <deque>
#include <functional>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace tc = tessel::container;
using bench_rows::keep;
using bench_rows::lib_path;
using bench_rows::std_path;

typedef std::deque<int> container;

// Seconds of this thread's CPU time: the machine may be shared, and another
// process's turn on the core is not the call's time.
double thread_seconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

const char* const names[] = {"copy",         "equal",           "transform", "transform_binary",
                             "replace_copy", "replace_copy_if", "count_if",  "find",
                             "min_element",  "minmax_element",  "reduce",    "accumulate",
                             "partial_sum",  "inclusive_scan",  "replace",   "for_each"};
const std::size_t steps = sizeof(names) / sizeof(names[0]);

struct is_negative {
    bool operator()(int x) const { return x < 0; }
};
struct add_one {
    int operator()(int x) const { return x + 1; }
};

// Times each call where `laps` is given (the paired run), else only runs it.
struct stopwatch {
    double* laps;
    std::size_t k = 0;
    double t0 = 0;
    explicit stopwatch(double* l) : laps(l) {}
    void start() {
        if (laps) {
            t0 = thread_seconds();
        }
    }
    void stop() {
        if (laps) {
            laps[k] = thread_seconds() - t0;
        }
        ++k;
    }
};

#define TESSEL_MIXED_CALL(LIB, STD)                                                                \
    do {                                                                                           \
        w.start();                                                                                 \
        if constexpr (std::is_same<Path, lib_path>::value) {                                       \
            keep(LIB);                                                                             \
        } else {                                                                                   \
            keep(STD);                                                                             \
        }                                                                                          \
        bench_rows::clobber();                                                                     \
        w.stop();                                                                                  \
    } while (0)

// The sequence: `a` is read (never written), `b` (as long) takes the outputs.
template <class Path>
__attribute__((noinline)) void sequence(const container& a, container& b, double* laps, Path) {
    stopwatch w(laps);
    const auto f = a.begin(), l = a.end();
    const auto o = b.begin();
    const int absent = 1 << 30;
    TESSEL_MIXED_CALL(tc::segmented_copy(f, l, o), std::copy(f, l, o));
    // b equals a here, so equal runs to the end.
    TESSEL_MIXED_CALL(tc::segmented_equal(f, l, b.begin()), std::equal(f, l, b.begin()));
    TESSEL_MIXED_CALL(tc::segmented_transform(f, l, o, add_one()),
                      std::transform(f, l, o, add_one()));
    TESSEL_MIXED_CALL(tc::segmented_transform(f, l, b.begin(), o, std::plus<int>()),
                      std::transform(f, l, b.begin(), o, std::plus<int>()));
    TESSEL_MIXED_CALL(tc::segmented_replace_copy(f, l, o, 7, 8), std::replace_copy(f, l, o, 7, 8));
    TESSEL_MIXED_CALL(tc::segmented_replace_copy_if(f, l, o, is_negative(), 0),
                      std::replace_copy_if(f, l, o, is_negative(), 0));
    TESSEL_MIXED_CALL(tc::segmented_count_if(f, l, is_negative()),
                      std::count_if(f, l, is_negative()));
    TESSEL_MIXED_CALL(tc::segmented_find(f, l, absent), std::find(f, l, absent));
    TESSEL_MIXED_CALL(tc::segmented_min_element(f, l), std::min_element(f, l));
    TESSEL_MIXED_CALL(tc::segmented_minmax_element(f, l), std::minmax_element(f, l));
    TESSEL_MIXED_CALL(tc::segmented_reduce(f, l, 0L), std::reduce(f, l, 0L));
    TESSEL_MIXED_CALL(tc::segmented_accumulate(f, l, 0L), std::accumulate(f, l, 0L));
    TESSEL_MIXED_CALL(tc::segmented_partial_sum(f, l, o), std::partial_sum(f, l, o));
    TESSEL_MIXED_CALL(tc::segmented_inclusive_scan(f, l, o), std::inclusive_scan(f, l, o));
    TESSEL_MIXED_CALL((tc::segmented_replace(b.begin(), b.end(), 3, 4), b.front()),
                      (std::replace(b.begin(), b.end(), 3, 4), b.front()));
    TESSEL_MIXED_CALL(tc::segmented_for_each(f, l, bench_rows::sum_fn()),
                      std::for_each(f, l, bench_rows::sum_fn()).s);
}

// Unordered values of both signs, as a program's data would be.
container input(std::size_t n) {
    container a(n);
    unsigned x = 12345u;
    for (int& v : a) {
        x = x * 1664525u + 1013904223u;
        v = int(x >> 8) % 20001 - 10000;
    }
    return a;
}

std::size_t size_arg = std::size_t(1) << 20;

template <class Path>
void whole(benchmark::State& state) {
    const container a = input(size_arg);
    container b(a.size());
    for (auto _ : state) {
        sequence(a, b, nullptr, Path());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(steps) *
                            std::int64_t(a.size()));
}

// Both sequences in turn, which one first alternating; per algorithm the
// median of the pairs' ratios.
void paired(benchmark::State& state) {
    const container a = input(size_arg);
    container b(a.size());
    std::vector<std::vector<double>> ratios(steps);
    double lib[steps], std_[steps];
    bool lib_first = true;
    for (auto _ : state) {
        if (lib_first) {
            sequence(a, b, lib, lib_path());
            sequence(a, b, std_, std_path());
        } else {
            sequence(a, b, std_, std_path());
            sequence(a, b, lib, lib_path());
        }
        lib_first = !lib_first;
        for (std::size_t k = 0; k != steps; ++k) {
            ratios[k].push_back(std_[k] / lib[k]);
        }
    }
    for (std::size_t k = 0; k != steps; ++k) {
        std::vector<double>& r = ratios[k];
        std::nth_element(r.begin(), r.begin() + std::ptrdiff_t(r.size() / 2), r.end());
        state.counters[std::string("std/lib:") + names[k]] = r[r.size() / 2];
    }
}

} // namespace

int main(int argc, char** argv) {
    // --n=N sets the deque's length (1M by default).
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--n=", 0) == 0) {
            size_arg = std::size_t(std::stoull(arg.substr(4)));
        } else {
            rest.push_back(argv[i]);
        }
    }
    int rest_argc = int(rest.size());
    benchmark::RegisterBenchmark("mixed/lib", whole<lib_path>)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("mixed/std", whole<std_path>)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("mixed/paired", paired)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&rest_argc, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
