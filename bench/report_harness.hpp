// SPDX-License-Identifier: MIT
// The benchmark report's harness: the containers every row runs over, the
// paired timing (each repetition beside the flat run and, where there is
// one, the standard algorithm over the same container) and the
// registration of a row's columns. The report instantiates it for its two
// halves of rows in two translation units (algorithms_bench.cpp and
// algorithms_bench_rows.cpp), which a two-core machine builds side by side;
// the containers and flat references are shared between them.
#ifndef TESSEL_BENCH_REPORT_HARNESS_HPP
#define TESSEL_BENCH_REPORT_HARNESS_HPP

#include "algorithm_rows.hpp"
#include "seg2_vector.hpp"
#include "seg_vector.hpp"

#include <container/adapters/joined.hpp>
#include <container/adapters/std_deque.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>
#include <container/vector.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace report_harness {

namespace tc = tessel::container;
using namespace bench_rows;

// Allocations so far (counted by the report's operator new): no algorithm
// call may allocate.
inline unsigned long g_allocations = 0;

// ---- the containers ------------------------------------------------------
template <class It, class Fn>
void set_values(It f, It l, Fn value) {
    for (std::size_t i = 0; f != l; ++f, ++i) {
        *f = value(i);
    }
}

struct flat_vector {
    typedef tc::vector<int> type;
    static type* make(std::size_t n) { return new type(n); }
};
template <std::size_t B>
struct block_deque {
    typedef tc::deque_impl<int, void, false, tc::deque_opt<0, B, void, false>> type;
    static type* make(std::size_t n) { return new type(n); }
};
template <std::size_t S>
struct segmented_vector {
    typedef test_detail::seg_vector<int> type;
    static type* make(std::size_t n) {
        type* c = new type;
        for (std::size_t done = 0; done < n; done += S) {
            c->add_segment(std::min(S, n - done), 0);
        }
        return c;
    }
};
// Inner containers of 16 segments of 64 elements.
struct segmented2_vector {
    typedef test_detail::seg2_vector<int> type;
    static type* make(std::size_t n) {
        type* c = new type;
        for (std::size_t done = 0; done < n;) {
            test_detail::seg_vector<int> inner;
            for (int k = 0; k < 16 && done < n; ++k, done += 64) {
                inner.add_segment(std::min<std::size_t>(64, n - done), 0);
            }
            c->add_segment(std::move(inner));
        }
        return c;
    }
};
struct std_deque {
    typedef std::deque<int> type;
    static type* make(std::size_t n) { return new type(n); }
};
struct std_vector {
    typedef std::vector<int> type;
    static type* make(std::size_t n) { return new type(n); }
};

// A vector of vectors of 1024 ints, walked through joined() (the library)
// or std::views::join (the standard algorithms). A join_view's iterators
// refer to the view object, so the view lives beside the rows.
// Clang before 15 cannot compile libstdc++'s range adaptors: there the
// views::join rows are left out.
#if defined(__clang__) && __clang_major__ < 15 && defined(__GLIBCXX__)
#define TESSEL_BENCH_VIEWS_JOIN 0
#else
#define TESSEL_BENCH_VIEWS_JOIN 1
#endif
template <bool Library>
struct vector_of_vectors {
    typedef std::vector<std::vector<int>> rows_type;
#if TESSEL_BENCH_VIEWS_JOIN
    typedef std::ranges::join_view<std::ranges::ref_view<rows_type>> std_view_type;
#else
    typedef tc::joined_view<rows_type> std_view_type; // not registered
#endif
    typedef typename std::conditional<Library, tc::joined_view<rows_type>, std_view_type>::type
        view_type;
    struct type {
        rows_type rows;
        std::unique_ptr<view_type> view;
        typedef decltype(std::declval<view_type&>().begin()) iterator;
        iterator begin() { return view->begin(); }
        iterator end() { return view->end(); }
    };
    static type* make(std::size_t n) {
        type* c = new type;
        for (std::size_t done = 0; done < n; done += 1024) {
            c->rows.push_back(std::vector<int>(std::min<std::size_t>(1024, n - done)));
        }
        if constexpr (Library) {
            c->view.reset(new view_type(tc::joined(c->rows)));
        } else {
#if TESSEL_BENCH_VIEWS_JOIN
            c->view.reset(new view_type(std::views::join(c->rows)));
#endif
        }
        return c;
    }
};

typedef std::chrono::steady_clock bench_clock;

// Every timed call goes through one out-of-line instance per algorithm,
// container and path: the flat reference below and the flat benchmark run
// the same code at the same address, and no variant's loop is laid out by
// the code around the call site.
template <class Alg, class It, class Path>
__attribute__((noinline)) void run_once(It f, It l, std::size_t n, It out) {
    Alg::run(f, l, n, out, Path());
}

inline double seconds_since(bench_clock::time_point t0) {
    return std::chrono::duration<double>(bench_clock::now() - t0).count();
}

// An edit row's restore of its input (untimed), out of line as the call is.
template <class Alg, class It>
__attribute__((noinline)) void prepare_once(It f, It l) {
    Alg::prepare(f, l);
}

// The containers of one kind and size that the timed runs use, an input
// and an output. They are all built before any timing, one after another,
// and kept: the blocks of every container then lie in memory as those of a
// freshly built one do, whatever ran before. (On a heap fragmented by many
// allocations a block container's blocks end up on pages of their own, and
// every block then costs the walk a TLB and prefetch miss: a property of
// where the blocks are, not of the loop that walks them.)
template <class Cont>
std::pair<typename Cont::type*, typename Cont::type*>& shared_containers(std::size_t n) {
    static std::map<std::size_t, std::pair<typename Cont::type*, typename Cont::type*>> built;
    std::pair<typename Cont::type*, typename Cont::type*>& c = built[n];
    if (c.first == 0) {
        c.first = Cont::make(n);
        c.second = Cont::make(n);
    }
    return c;
}

// The flat run of an algorithm over a vector of its own values, timed next
// to every repetition. Each algorithm has its own vector, built up front.
template <class Alg>
tc::vector<int>& flat_reference(std::size_t n) {
    static std::map<std::size_t, tc::vector<int>*> built;
    tc::vector<int>*& in = built[n];
    if (in == 0) {
        in = new tc::vector<int>(n);
        set_values(in->begin(), in->end(), &Alg::value);
    }
    return *in;
}

// Seconds per call of `call`, run (after one call to warm it) for at least
// a millisecond: the reference timings taken next to each repetition.
template <class Call>
double seconds_per_call(Call call) {
    call(); // warm
    long calls = 0;
    const bench_clock::time_point t0 = bench_clock::now();
    double elapsed = 0;
    do {
        call();
        ++calls;
        elapsed = seconds_since(t0);
    } while (elapsed < 1e-3 || calls < 2);
    return elapsed / double(calls);
}

// The same for a row with a prepare step: prepare() before every call, out
// of the time; each call timed on its own (the clock read just around it)
// and the times summed over at least a millisecond of calls. Reading the
// clock costs about 20-50 ns, against 0.2-1 ms a call at N = 1M.
template <class Prepare, class Call>
double seconds_per_prepared_call(Prepare prepare, Call call) {
    prepare();
    call(); // warm
    long calls = 0;
    double timed = 0;
    do {
        prepare();
        const bench_clock::time_point t0 = bench_clock::now();
        call();
        timed += seconds_since(t0);
        ++calls;
    } while (timed < 1e-3 || calls < 2);
    return timed / double(calls);
}

// seconds_per_call of call() over [f, l), or seconds_per_prepared_call where
// the row restores its input first.
template <class Alg, class It, class Call>
double seconds_per_row_call(It f, It l, Call call) {
    if constexpr (row_has_prepare<Alg>::value) {
        return seconds_per_prepared_call([f, l] { prepare_once<Alg, It>(f, l); }, call);
    } else {
        (void)f;
        (void)l;
        return seconds_per_call(call);
    }
}

template <class Alg>
double flat_seconds_per_call(std::size_t n) {
    typedef tc::vector<int>::iterator it;
    tc::vector<int>& in = flat_reference<Alg>(n);
    tc::vector<int>& out = *shared_containers<flat_vector>(n).second; // copy_if's output
    return seconds_per_row_call<Alg>(in.begin(), in.end(), [&] {
        run_once<Alg, it, lib_path>(in.begin(), in.end(), n, out.begin());
    });
}

// The standard algorithm over the same containers, timed next to the
// library over the standard containers (its flat path over std::vector, and
// std::deque through the adapter): the "vs_std" counter compares the two
// directly, closer in time than two ratios to flat taken in separate runs.
template <class Cont>
struct beside_std : std::false_type {};
template <>
struct beside_std<std_vector> : std::true_type {};
template <>
struct beside_std<std_deque> : std::true_type {};
// The library's rows over those (one container, or two of one kind).
template <class Cont, class Path>
struct lib_beside_std : std::false_type {};
template <class Cont>
struct lib_beside_std<Cont, lib_path> : beside_std<Cont> {};
template <class Src, class Dst, class Path>
struct lib_pair_beside_std : std::false_type {};
template <class Cont>
struct lib_pair_beside_std<Cont, Cont, lib_path> : beside_std<Cont> {};

template <class Alg, class Cont, class Path, bool = lib_beside_std<Cont, Path>::value>
struct std_reference {
    template <class C>
    static double seconds(C*, C*, std::size_t) {
        return 0; // not timed beside the standard algorithm
    }
};
template <class Alg, class Cont, class Path>
struct std_reference<Alg, Cont, Path, true> {
    template <class C>
    static double seconds(C* in, C* out, std::size_t n) {
        typedef typename C::iterator it;
        return seconds_per_row_call<Alg>(in->begin(), in->end(), [&] {
            run_once<Alg, it, std_path>(in->begin(), in->end(), n, out->begin());
        });
    }
};

// One repetition: the flat reference flat() and the standard algorithm
// beside it beside() (0 where there is none), each timed just before and
// just after the row's timed loop loop() (its seconds per call); the
// counters as described below.
template <class Flat, class Beside, class Loop>
void paired_counters(benchmark::State& st, std::size_t n, Flat flat, Beside beside, Loop loop) {
    const double ref_before = flat();
    const double std_before = beside();
    const double own = loop();
    const double std_after = beside();
    const double ref_after = flat();
    st.counters["ratio"] = own / ((ref_before + ref_after) / 2);
    if (std_before > 0) {
        st.counters["vs_std"] = own / ((std_before + std_after) / 2);
    }
    st.SetItemsProcessed(std::int64_t(st.iterations()) * std::int64_t(n));
}

// The timed loop of one repetition, call() a call, between the references.
template <class Flat, class Beside, class Call>
void time_paired(benchmark::State& st, std::size_t n, Flat flat, Beside beside, Call call) {
    paired_counters(st, n, flat, beside, [&st, &call] {
        const bench_clock::time_point t0 = bench_clock::now();
        for (auto _ : st) {
            call();
        }
        return seconds_since(t0) / double(st.iterations());
    });
}

// time_paired for a row with a prepare step: prepare() before every call,
// out of the time. Each call is timed on its own (the clock's 20-50 ns
// against a call of 0.2-1 ms at N = 1M) and handed to Google Benchmark as
// the iteration's manual time; the counters from the sum of those times.
template <class Flat, class Beside, class Prepare, class Call>
void time_paired_prepared(benchmark::State& st, std::size_t n, Flat flat, Beside beside,
                          Prepare prepare, Call call) {
    paired_counters(st, n, flat, beside, [&st, &prepare, &call] {
        double timed = 0;
        for (auto _ : st) {
            prepare();
            const bench_clock::time_point t0 = bench_clock::now();
            call();
            const double s = seconds_since(t0);
            st.SetIterationTime(s);
            timed += s;
        }
        return timed / double(st.iterations());
    });
}

// One repetition: the variant's own timing (Google Benchmark's) and, as the
// counter "ratio", its time per call over the flat run's, timed just before
// and just after. The host's load changes the speed of the whole core for
// seconds at a time; a ratio of two timings taken milliseconds apart is not
// moved by that, so the report's ratios are medians of these paired ratios.
// The rows share their containers: each must hand them on with n elements
// (a row that left one shorter would have the next row write past it).
template <class C>
void expect_whole(const char* row, C& c, std::size_t n) {
    if (std::distance(c.begin(), c.end()) != static_cast<std::ptrdiff_t>(n)) {
        std::fprintf(stderr, "%s: a shared container holds %td elements, not %zu\n", row,
                     static_cast<std::ptrdiff_t>(std::distance(c.begin(), c.end())), n);
        std::abort();
    }
}

template <class Alg, class Cont, class Path>
void bench_one(benchmark::State& st, std::size_t n) {
    std::pair<typename Cont::type*, typename Cont::type*>& cs = shared_containers<Cont>(n);
    typename Cont::type* c = cs.first;
    typename Cont::type* out = cs.second;
    expect_whole(Alg::name(), *c, n);
    expect_whole(Alg::name(), *out, n);
    set_values(c->begin(), c->end(), &Alg::value);
    typedef typename Cont::type::iterator it;
    if constexpr (row_has_prepare<Alg>::value) {
        prepare_once<Alg, it>(c->begin(), c->end());
        run_once<Alg, it, Path>(c->begin(), c->end(), n, out->begin()); // warm
        time_paired_prepared(
            st, n, [n] { return flat_seconds_per_call<Alg>(n); },
            [c, out, n] { return std_reference<Alg, Cont, Path>::seconds(c, out, n); },
            [c] { prepare_once<Alg, it>(c->begin(), c->end()); },
            [c, out, n] { run_once<Alg, it, Path>(c->begin(), c->end(), n, out->begin()); });
    } else {
        run_once<Alg, it, Path>(c->begin(), c->end(), n, out->begin()); // warm
        time_paired(
            st, n, [n] { return flat_seconds_per_call<Alg>(n); },
            [c, out, n] { return std_reference<Alg, Cont, Path>::seconds(c, out, n); },
            [c, out, n] { run_once<Alg, it, Path>(c->begin(), c->end(), n, out->begin()); });
    }
}

// Runs every call once outside the timing, counting allocations.
template <class Alg, class Cont, class Path>
unsigned long allocations_of_one_call(std::size_t n) {
    typename Cont::type* c = Cont::make(n);
    typename Cont::type* out = Cont::make(n);
    set_values(c->begin(), c->end(), &Alg::value);
    if constexpr (row_has_prepare<Alg>::value) {
        Alg::prepare(c->begin(), c->end());
    }
    const unsigned long before = g_allocations;
    Alg::run(c->begin(), c->end(), n, out->begin(), Path());
    const unsigned long used = g_allocations - before;
    delete out;
    delete c;
    return used;
}

inline unsigned long g_alloc_total = 0;
inline unsigned long g_alloc_calls = 0;

template <class Alg, class Cont, class Path>
void add(const char* variant_name, std::size_t n) {
    if (!row_allocates<Alg>::value) {
        g_alloc_total += allocations_of_one_call<Alg, Cont, Path>(4096);
        ++g_alloc_calls;
    }
    shared_containers<Cont>(n); // built now, before any timing
    flat_reference<Alg>(n);
    const std::string name =
        std::string(Alg::name()) + "/" + variant_name + "/" + std::to_string(n);
    auto* const b = benchmark::RegisterBenchmark(
        name.c_str(), [n](benchmark::State& st) { bench_one<Alg, Cont, Path>(st, n); });
    if (row_has_prepare<Alg>::value) {
        b->UseManualTime(); // the calls' own times, without the restores
    }
}

template <class Alg>
void add_algorithm(std::size_t n) {
    add<Alg, flat_vector, lib_path>("flat", n);
    add<Alg, std_vector, std_path>("std_flat", n);
    add<Alg, std_vector, lib_path>("lib_flat", n);
    add<Alg, block_deque<128>, lib_path>("deque128", n);
    add<Alg, block_deque<256>, lib_path>("deque256", n);
    add<Alg, block_deque<1024>, lib_path>("deque1024", n);
    add<Alg, segmented_vector<64>, lib_path>("segvec64", n);
    add<Alg, segmented_vector<1024>, lib_path>("segvec1024", n);
    add<Alg, segmented2_vector, lib_path>("seg2", n);
    add<Alg, block_deque<256>, std_path>("naive_deque256", n);
    add<Alg, segmented_vector<1024>, std_path>("naive_segvec1024", n);
    add<Alg, std_deque, std_path>("std_deque", n);
    add<Alg, std_deque, lib_path>("lib_std_deque", n);
#if TESSEL_BENCH_VIEWS_JOIN
    add<Alg, vector_of_vectors<false>, std_path>("std_join", n);
#endif
    add<Alg, vector_of_vectors<true>, lib_path>("lib_joined", n);
}

// The searches: the standard algorithm over the same iterators where it
// takes O(log n) steps (random-access ones) and over std::vector; over a
// bidirectional iterator it would step through half the range per lookup.
template <class Alg>
void add_search_algorithm(std::size_t n) {
    add<Alg, flat_vector, lib_path>("flat", n);
    add<Alg, std_vector, std_path>("std_vector", n);
    add<Alg, block_deque<128>, lib_path>("deque128", n);
    add<Alg, block_deque<256>, lib_path>("deque256", n);
    add<Alg, block_deque<1024>, lib_path>("deque1024", n);
    add<Alg, block_deque<256>, std_path>("naive_deque256", n);
    add<Alg, segmented_vector<1024>, lib_path>("segvec1024", n);
    add<Alg, segmented2_vector, lib_path>("seg2", n);
    add<Alg, std_deque, std_path>("std_deque", n);
    add<Alg, std_deque, lib_path>("lib_std_deque", n);
    add<Alg, vector_of_vectors<true>, lib_path>("lib_joined", n);
}

// ---- the erase helpers: whole containers ----------------------------------
// Each call erases; the refill before it is untimed (see algorithm_rows.hpp).
// The flat reference is the library's call over a std::vector of its own,
// timed next to every repetition as above, the same way.
template <class Alg, class C, class Path>
__attribute__((noinline)) void run_container_once(C& c, std::size_t n) {
    Alg::run(c, n, Path());
}

template <class Alg, class C>
__attribute__((noinline)) void prepare_container_once(C& c, std::size_t n) {
    Alg::prepare(c, n);
}

// Seconds per erase over c on the path Path, each after an untimed refill.
template <class Alg, class Path, class C>
double seconds_per_container_call(C& c, std::size_t n) {
    return seconds_per_prepared_call([&c, n] { prepare_container_once<Alg>(c, n); },
                                     [&c, n] { run_container_once<Alg, C, Path>(c, n); });
}

template <class Alg>
double flat_container_seconds_per_call(std::size_t n) {
    static std::map<std::size_t, std::vector<int>*> built;
    std::vector<int>*& c = built[n];
    if (c == 0) {
        c = new std::vector<int>(n);
        set_values(c->begin(), c->end(), &Alg::value);
    }
    return seconds_per_container_call<Alg, lib_path>(*c, n);
}

template <class Alg, class Cont, class Path>
void bench_container(benchmark::State& st, std::size_t n) {
    typedef typename Cont::type C;
    C* c = shared_containers<Cont>(n).first;
    prepare_container_once<Alg>(*c, n);
    run_container_once<Alg, C, Path>(*c, n); // warm
    time_paired_prepared(
        st, n, [n] { return flat_container_seconds_per_call<Alg>(n); },
        [c, n] {
            return lib_beside_std<Cont, Path>::value
                       ? seconds_per_container_call<Alg, std_path>(*c, n)
                       : 0.0;
        },
        [c, n] { prepare_container_once<Alg>(*c, n); },
        [c, n] { run_container_once<Alg, C, Path>(*c, n); });
    // The container is shared with the other rows: hand it back whole (the
    // last erase left half of it).
    prepare_container_once<Alg>(*c, n);
}

// One erase outside the timing, counting allocations: the refill before it
// allocates (a std::deque's blocks), the erase itself must not.
template <class Alg, class Cont, class Path>
unsigned long allocations_of_one_container_call(std::size_t n) {
    typename Cont::type* c = Cont::make(n);
    Alg::prepare(*c, n);
    const unsigned long before = g_allocations;
    Alg::run(*c, n, Path());
    const unsigned long used = g_allocations - before;
    delete c;
    return used;
}

template <class Alg, class Cont, class Path>
void add_container(const char* variant_name, std::size_t n) {
    g_alloc_total += allocations_of_one_container_call<Alg, Cont, Path>(4096);
    ++g_alloc_calls;
    shared_containers<Cont>(n); // built now, before any timing
    const std::string name =
        std::string(Alg::name()) + "/" + variant_name + "/" + std::to_string(n);
    benchmark::RegisterBenchmark(name.c_str(), [n](benchmark::State& st) {
        bench_container<Alg, Cont, Path>(st, n);
    })->UseManualTime(); // the erases' own times, without the refills
}

// The containers the helpers take that the standard's twins take too.
template <class Alg>
void add_container_algorithm(std::size_t n) {
    add_container<Alg, std_vector, lib_path>("flat", n);
    add_container<Alg, std_vector, std_path>("std_flat", n);
    add_container<Alg, std_vector, lib_path>("lib_flat", n);
    add_container<Alg, std_deque, std_path>("std_deque", n);
    add_container<Alg, std_deque, lib_path>("lib_std_deque", n);
}

template <std::size_t B>
void add_sweep_point(std::size_t n) {
    add<alg_fill, block_deque<B>, lib_path>(("sweep" + std::to_string(B)).c_str(), n);
    add<alg_for_each, block_deque<B>, lib_path>(("sweep" + std::to_string(B)).c_str(), n);
}

// ---- the algorithms over two ranges --------------------------------------
// Source and destination (or second source) of their own kinds, the
// destination starting `pair_offset` elements into its container so that
// the two sides' block boundaries do not line up. Each row's ratio is to
// the same algorithm over two flat vectors (memmove for copy and move: the
// limit), timed next to it as for the rows above.
const std::size_t pair_offset = 37;

template <class Alg, class I, class O, class Path>
__attribute__((noinline)) void run_pair_once(I f, I l, std::ptrdiff_t n, O out, O out_l) {
    Alg::run(f, l, n, out, out_l, Path());
}

// The two containers of a row, built once before any timing: the source
// holds 0, 1, 2, ...; the destination the same values from pair_offset on.
template <class Src, class Dst>
struct pair_containers {
    typename Src::type* in;
    typename Dst::type* out;
    static pair_containers& get(std::size_t n) {
        static std::map<std::size_t, pair_containers> built;
        pair_containers& c = built[n];
        if (c.in == 0) {
            c.in = Src::make(n);
            c.out = Dst::make(n + pair_offset);
        }
        return c;
    }
    void reset(std::size_t) {
        set_values(in->begin(), in->end(), [](std::size_t i) { return int(i); });
        set_values(out->begin(), out->end(),
                   [](std::size_t i) { return int(i) - int(pair_offset); });
    }
    typename Dst::type::iterator out_begin() {
        typename Dst::type::iterator it = out->begin();
        std::advance(it, pair_offset);
        return it;
    }
};

template <class Alg>
double flat_pair_seconds_per_call(std::size_t n) {
    typedef tc::vector<int>::iterator it;
    pair_containers<flat_vector, flat_vector>& c =
        pair_containers<flat_vector, flat_vector>::get(n);
    c.reset(n);
    const it out = c.out_begin();
    return seconds_per_call([&] {
        run_pair_once<Alg, it, it, lib_path>(c.in->begin(), c.in->end(), std::ptrdiff_t(n), out,
                                             c.out->end());
    });
}

// As std_reference, over two ranges: the standard algorithm over the same two
// std::vectors or std::deques, next to the library over them.
template <class Alg, class Src, class Dst, class Path,
          bool = lib_pair_beside_std<Src, Dst, Path>::value>
struct std_pair_reference {
    template <class C>
    static double seconds(C&, std::size_t) {
        return 0;
    }
};
template <class Alg, class Src, class Dst, class Path>
struct std_pair_reference<Alg, Src, Dst, Path, true> {
    template <class C>
    static double seconds(C& c, std::size_t n) {
        typedef typename Src::type::iterator it;
        const it out = c.out_begin();
        return seconds_per_call([&] {
            run_pair_once<Alg, it, it, std_path>(c.in->begin(), c.in->end(), std::ptrdiff_t(n), out,
                                                 c.out->end());
        });
    }
};

template <class Alg, class Src, class Dst, class Path>
void bench_pair(benchmark::State& st, std::size_t n) {
    pair_containers<Src, Dst>& c = pair_containers<Src, Dst>::get(n);
    c.reset(n);
    typedef typename Src::type::iterator I;
    typedef typename Dst::type::iterator O;
    const O out = c.out_begin();
    const auto call = [&c, n, out] {
        run_pair_once<Alg, I, O, Path>(c.in->begin(), c.in->end(), std::ptrdiff_t(n), out,
                                       c.out->end());
    };
    call(); // warm
    time_paired(
        st, n, [n] { return flat_pair_seconds_per_call<Alg>(n); },
        [&c, n] { return std_pair_reference<Alg, Src, Dst, Path>::seconds(c, n); }, call);
}

template <class Alg, class Src, class Dst, class Path>
void add_pair(const char* variant_name, std::size_t n) {
    {
        // One call outside the timing, counting allocations.
        typename Src::type* in = Src::make(4096);
        typename Dst::type* out = Dst::make(4096 + pair_offset);
        typename Dst::type::iterator o = out->begin();
        std::advance(o, pair_offset);
        const unsigned long before = g_allocations;
        Alg::run(in->begin(), in->end(), 4096, o, out->end(), Path());
        g_alloc_total += g_allocations - before;
        ++g_alloc_calls;
        delete out;
        delete in;
    }
    pair_containers<Src, Dst>::get(n);
    pair_containers<flat_vector, flat_vector>::get(n);
    const std::string name =
        std::string(Alg::name()) + "/" + variant_name + "/" + std::to_string(n);
    benchmark::RegisterBenchmark(
        name.c_str(), [n](benchmark::State& st) { bench_pair<Alg, Src, Dst, Path>(st, n); });
}

template <class Alg>
void add_pair_algorithm(std::size_t n) {
    add_pair<Alg, flat_vector, flat_vector, lib_path>("pair_flat", n);
    add_pair<Alg, std_vector, std_vector, std_path>("pair_std_vector", n);
    add_pair<Alg, std_vector, std_vector, lib_path>("pair_lib_vector", n);
    add_pair<Alg, block_deque<128>, block_deque<128>, lib_path>("pair_deque128", n);
    add_pair<Alg, block_deque<1024>, block_deque<1024>, lib_path>("pair_deque1024", n);
    add_pair<Alg, segmented_vector<1024>, segmented_vector<1024>, lib_path>("pair_segvec1024", n);
    add_pair<Alg, flat_vector, block_deque<1024>, lib_path>("pair_flat_deque1024", n);
    add_pair<Alg, block_deque<1024>, flat_vector, lib_path>("pair_deque1024_flat", n);
    add_pair<Alg, block_deque<1024>, block_deque<1024>, std_path>("pair_naive_deque1024", n);
    add_pair<Alg, std_deque, std_deque, std_path>("pair_std_deque", n);
    add_pair<Alg, std_deque, std_deque, lib_path>("pair_lib_std_deque", n);
}

// Registers every row for one N, each with the columns of its kind.
struct registration {
    std::size_t n;
    template <class Row>
    void operator()(row<Row>, one_range_tag) const {
        add_algorithm<Row>(n);
    }
    template <class Row>
    void operator()(row<Row>, lookup_tag) const {
        add_search_algorithm<Row>(n);
    }
    template <class Row>
    void operator()(row<Row>, two_ranges_tag) const {
        add_pair_algorithm<Row>(n);
    }
    template <class Row>
    void operator()(row<Row>, container_tag) const {
        add_container_algorithm<Row>(n);
    }
};

// Registers the second half of the rows for one N (algorithms_bench_rows.cpp).
void register_second_half(std::size_t n);

} // namespace report_harness

#endif // TESSEL_BENCH_REPORT_HARNESS_HPP
