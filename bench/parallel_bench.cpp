// SPDX-License-Identifier: MIT
// The parallel section of the report: the execution-policy overloads with
// par against the library's sequential form, against std::X(par, ...) over
// the same std::deque, and against std::X(par, ...) over a std::vector of
// the same values (the flat limit of parallel work); over a std::deque and
// the library's deque, at 1, 2, ... threads (tbb::global_control).
//
// Memory-bound rows: fill, copy, reduce, count, find (ints; reduce also
// doubles). Compute-bound rows: transform, transform_reduce and count_if
// with a function of about 20 ns, over doubles.
//
// Default: N = 4M (memory-bound) and 1M (compute-bound) elements, short
// timings, so the report's run stays under a minute. --long: 16M elements
// and 2M for the compute-bound rows, longer timings. The below_grain rows
// run the memory-bound set at half the grain, where par must stay on the
// calling thread (their lib_par/lib_seq ratio is par's cost there). Results
// go to --benchmark_out=FILE as JSON (the report's chart reads them).
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/execution.hpp>

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <execution>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace tc = tessel::container;
namespace ex = std::execution;

std::size_t n_memory = std::size_t(4) << 20;
std::size_t n_compute = std::size_t(1) << 20;

// About 20 ns a call on this machine (22 ns at -O2 and -O3 alike): 40
// dependent multiply-adds, too many for the compiler to unroll. With 16 it
// unrolled them and, at -O3, vectorised the library's flat loop across
// elements: the rows then timed the vector unit, not the split.
inline double costly(double x) {
    for (int i = 0; i != 40; ++i) {
        x = x * 1.0000001 + 0.25;
    }
    return x;
}

template <class T>
struct layouts {
    std::deque<T> sd;
    tc::deque_impl<T> ld;
    std::vector<T> v;
    std::deque<T> sd_out;
    tc::deque_impl<T> ld_out;
    std::vector<T> v_out;
    explicit layouts(std::size_t n) : sd(n), ld(n), v(n), sd_out(n), ld_out(n), v_out(n) {
        for (std::size_t i = 0; i != n; ++i) {
            v[i] = static_cast<T>(i % 1000);
        }
        std::copy(v.begin(), v.end(), sd.begin());
        std::copy(v.begin(), v.end(), ld.begin());
    }
};

// One set of containers per element type and size (the rows of one type
// come in several sizes).
template <class T>
layouts<T>& data(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<layouts<T>>> sets;
    std::unique_ptr<layouts<T>>& d = sets[n];
    if (!d) {
        d.reset(new layouts<T>(n));
    }
    return *d;
}

// One row: op(policy, first, last, out, library) for every column.
template <class T, class Op>
void add_row(const std::string& row, std::size_t n, Op op, const std::vector<int>& threads) {
    auto add = [&](const std::string& column, auto run) {
        for (int t : threads) {
            benchmark::RegisterBenchmark(
                (row + "/" + column + "/threads:" + std::to_string(t)).c_str(),
                [run, t, n](benchmark::State& state) {
                    tbb::global_control limit(tbb::global_control::max_allowed_parallelism,
                                              static_cast<std::size_t>(t));
                    layouts<T>& d = data<T>(n);
                    for (auto _ : state) {
                        run(d);
                        benchmark::ClobberMemory();
                    }
                    state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
                })
                ->Unit(n < 1000000 ? benchmark::kMicrosecond : benchmark::kMillisecond)
                ->UseRealTime();
        }
    };
    add("lib_par_std_deque", [op](layouts<T>& d) {
        benchmark::DoNotOptimize(op(ex::par, d.sd.begin(), d.sd.end(), d.sd_out.begin(), true));
    });
    add("lib_seq_std_deque", [op](layouts<T>& d) {
        benchmark::DoNotOptimize(op(ex::seq, d.sd.begin(), d.sd.end(), d.sd_out.begin(), true));
    });
    add("std_par_std_deque", [op](layouts<T>& d) {
        benchmark::DoNotOptimize(op(ex::par, d.sd.begin(), d.sd.end(), d.sd_out.begin(), false));
    });
    add("std_par_vector", [op](layouts<T>& d) {
        benchmark::DoNotOptimize(op(ex::par, d.v.begin(), d.v.end(), d.v_out.begin(), false));
    });
    add("lib_par_lib_deque", [op](layouts<T>& d) {
        benchmark::DoNotOptimize(op(ex::par, d.ld.begin(), d.ld.end(), d.ld_out.begin(), true));
    });
    add("lib_seq_lib_deque", [op](layouts<T>& d) {
        benchmark::DoNotOptimize(op(ex::seq, d.ld.begin(), d.ld.end(), d.ld_out.begin(), true));
    });
}

// The memory-bound set at n elements; rows named prefix + "fill/int", ...
void register_memory_rows(const std::string& prefix, std::size_t n,
                          const std::vector<int>& threads) {
    // Each op returns something to keep; `lib` picks the library or std.
    add_row<int>(
        prefix + "fill/int", n,
        [](const auto& p, auto b, auto e, auto, bool lib) {
            lib ? tc::segmented_fill(p, b, e, 3) : std::fill(p, b, e, 3);
            return 0;
        },
        threads);
    add_row<int>(
        prefix + "copy/int", n,
        [](const auto& p, auto b, auto e, auto o, bool lib) {
            return lib ? tc::segmented_copy(p, b, e, o) : std::copy(p, b, e, o);
        },
        threads);
    add_row<int>(
        prefix + "reduce/int", n,
        [](const auto& p, auto b, auto e, auto, bool lib) {
            return lib ? tc::segmented_reduce(p, b, e, 0L) : std::reduce(p, b, e, 0L);
        },
        threads);
    add_row<double>(
        prefix + "reduce/double", n,
        [](const auto& p, auto b, auto e, auto, bool lib) {
            return lib ? tc::segmented_reduce(p, b, e, 0.0) : std::reduce(p, b, e, 0.0);
        },
        threads);
    add_row<int>(
        prefix + "count/int", n,
        [](const auto& p, auto b, auto e, auto, bool lib) {
            return lib ? tc::segmented_count(p, b, e, 7) : std::count(p, b, e, 7);
        },
        threads);
    add_row<int>(
        prefix + "find/int", n,
        [](const auto& p, auto b, auto e, auto, bool lib) {
            return lib ? tc::segmented_find(p, b, e, -1) : std::find(p, b, e, -1);
        },
        threads);
}

void register_rows(const std::vector<int>& threads) {
    register_memory_rows("", n_memory, threads);
    register_memory_rows("below_grain/", TESSEL_CONTAINER_PARALLEL_GRAIN / 2, threads);
    auto f = [](double x) { return costly(x); };
    add_row<double>(
        "transform/double_20ns", n_compute,
        [f](const auto& p, auto b, auto e, auto o, bool lib) {
            return lib ? tc::segmented_transform(p, b, e, o, f) : std::transform(p, b, e, o, f);
        },
        threads);
    add_row<double>(
        "transform_reduce/double_20ns", n_compute,
        [f](const auto& p, auto b, auto e, auto, bool lib) {
            return lib ? tc::segmented_transform_reduce(p, b, e, 0.0, std::plus<>(), f)
                       : std::transform_reduce(p, b, e, 0.0, std::plus<>(), f);
        },
        threads);
    auto pred = [](double x) { return costly(x) > 100.0; };
    add_row<double>(
        "count_if/double_20ns", n_compute,
        [pred](const auto& p, auto b, auto e, auto, bool lib) {
            return lib ? tc::segmented_count_if(p, b, e, pred) : std::count_if(p, b, e, pred);
        },
        threads);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    bool long_run = false;
    for (int i = 0; i != argc; ++i) {
        if (std::strcmp(argv[i], "--long") == 0) {
            long_run = true;
        } else if (std::strncmp(argv[i], "--n=", 4) == 0) {
            n_memory = std::stoul(argv[i] + 4);
            n_compute = std::max<std::size_t>(n_memory / 8, 1);
        } else {
            args.push_back(argv[i]);
        }
    }
    if (long_run) {
        n_memory = std::size_t(16) << 20;
        n_compute = std::size_t(2) << 20;
    }
    std::vector<int> threads = {1};
    for (int t = 2; t <= static_cast<int>(std::thread::hardware_concurrency()); t *= 2) {
        threads.push_back(t);
    }
    if (threads.size() == 1) {
        threads.push_back(2);
    }
    register_rows(threads);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
