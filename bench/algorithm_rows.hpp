// SPDX-License-Identifier: MIT
// The rows of the benchmark report: every public algorithm as its library
// call and its standard twin over the same arguments, shared by the report
// (algorithms_bench.cpp) and the libc++ peer program (libcxx_peer.cpp), so
// that both time exactly the same calls.
//
// A one-range row alg_X has name(), value(i) (the i-th element: values that
// make the call visit the whole range) and run(f, l, n, out, path) over the
// range [f, l) of n elements and a second container of the same kind (the
// output of copy_if); path is lib_path or std_path. An edit in place also has
// prepare(f, l), to be called untimed before each run. A lookup row is the same
// with `lookups` searches of random keys a call. A two-range row pair_X has
// name() and run(f, l, n, out, out_l, path) over the source [f, l) of n
// elements and the destination (or second source) [out, out_l) of as many.
// for_each_row() hands a visitor every row, by kind, in the report's order.
#ifndef TESSEL_BENCH_ALGORITHM_ROWS_HPP
#define TESSEL_BENCH_ALGORITHM_ROWS_HPP

#include <container/segmented_algorithms.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

namespace bench_rows {

namespace tc = tessel::container;

// Keeps a value alive without letting the optimiser see through it, and
// makes every store so far visible.
template <class T>
inline void keep(const T& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}
// A variable kept this way may also have been changed: its value is unknown
// to the optimiser afterwards.
template <class T>
inline void keep(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}
inline void clobber() {
    asm volatile("" : : : "memory");
}

struct lib_path {};
struct std_path {};

struct sum_fn {
    long s = 0;
    void operator()(int x) { s += x; }
};
struct counter_gen {
    int i = 0;
    int operator()() { return ++i; }
};
struct is_odd {
    bool operator()(int x) const { return (x & 1) != 0; }
};
struct is_zero {
    bool operator()(int x) const { return x == 0; }
};

const int pattern[3] = {0, 1, 2}; // occurs only at the very front of 0, 1, 2, ...

// An algorithm whose library call and standard call give back what the run
// keeps, both written out (so that a search for an entry point finds its
// row): VALUE(i) is the i-th element; the calls run over f, l (the range), n
// (its length) and out (a second container of the same kind).
#define TESSEL_BENCH_ALG(NAME, VALUE, LIB_CALL, STD_CALL)                                          \
    struct alg_##NAME {                                                                            \
        static const char* name() { return #NAME; }                                                \
        static int value(std::size_t i) { return (void)i, VALUE; }                                 \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t n, It out, lib_path) {                             \
            (void)l, (void)n, (void)out;                                                           \
            keep(LIB_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t n, It out, std_path) {                             \
            (void)l, (void)n, (void)out;                                                           \
            keep(STD_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
    };

// Each algorithm: its name, the values that make it visit the whole range,
// and run() on [f, l) (n elements; `out` is a second container of the same
// kind for copy_if).
struct alg_for_each {
    static const char* name() { return "for_each"; }
    static int value(std::size_t i) { return int(i & 1023); }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        keep(tc::segmented_for_each(f, l, sum_fn()).s);
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        keep(std::for_each(f, l, sum_fn()).s);
    }
};
struct alg_fill {
    static const char* name() { return "fill"; }
    static int value(std::size_t) { return 0; }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        tc::segmented_fill(f, l, 7);
        clobber();
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        std::fill(f, l, 7);
        clobber();
    }
};
struct alg_generate {
    static const char* name() { return "generate"; }
    static int value(std::size_t) { return 0; }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        tc::segmented_generate(f, l, counter_gen());
        clobber();
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        std::generate(f, l, counter_gen());
        clobber();
    }
};
TESSEL_BENCH_ALG(fill_n, 0, tc::segmented_fill_n(f, n, 7), std::fill_n(f, n, 7))
TESSEL_BENCH_ALG(generate_n, 0, tc::segmented_generate_n(f, n, counter_gen()),
                 std::generate_n(f, n, counter_gen()))
// Every other element matches. Replacing 1 by 1 keeps the input stable; the
// values are hidden from the optimiser, which could otherwise drop the store.
struct alg_replace {
    static const char* name() { return "replace"; }
    static int value(std::size_t i) { return int(i & 1); }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        int oldv = 1, newv = 1;
        keep(oldv);
        keep(newv);
        tc::segmented_replace(f, l, oldv, newv);
        clobber();
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        int oldv = 1, newv = 1;
        keep(oldv);
        keep(newv);
        std::replace(f, l, oldv, newv);
        clobber();
    }
};
struct alg_replace_if {
    static const char* name() { return "replace_if"; }
    static int value(std::size_t i) { return int(i & 1); }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        tc::segmented_replace_if(f, l, is_odd(), 1);
        clobber();
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        std::replace_if(f, l, is_odd(), 1);
        clobber();
    }
};
TESSEL_BENCH_ALG(is_sorted, int(i), tc::segmented_is_sorted(f, l), std::is_sorted(f, l))
TESSEL_BENCH_ALG(is_sorted_until, int(i), tc::segmented_is_sorted_until(f, l),
                 std::is_sorted_until(f, l))
// Half the elements pass.
TESSEL_BENCH_ALG(copy_if, int(i), tc::segmented_copy_if(f, l, out, is_odd()),
                 std::copy_if(f, l, out, is_odd()))
TESSEL_BENCH_ALG(find_end, int(i), tc::segmented_find_end(f, l, pattern, pattern + 3),
                 std::find_end(f, l, pattern, pattern + 3))
// Only the first element satisfies the predicate: the search runs to the front.
// A backward search: LIB_CALL against the standard forward search STD over
// reverse iterators, for ARG.
#define TESSEL_BENCH_BACKWARD(NAME, LIB_CALL, STD, ARG)                                            \
    struct alg_##NAME {                                                                            \
        static const char* name() { return #NAME; }                                                \
        static int value(std::size_t i) { return int(i); }                                         \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t, It, lib_path) {                                   \
            keep(LIB_CALL);                                                                        \
        }                                                                                          \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t, It, std_path) {                                   \
            typedef std::reverse_iterator<It> rev;                                                 \
            keep(std::STD(rev(l), rev(f), ARG));                                                   \
        }                                                                                          \
    };
TESSEL_BENCH_BACKWARD(find_last_if, tc::segmented_find_last_if(f, l, is_zero()), find_if, is_zero())

// ---- the edits in place -------------------------------------------------
// remove_if, unique and partition change their input: such a row has a
// prepare(f, l) that gives the range its values back (the same
// segmented_generate for both paths), which the timing programs call before
// every call and leave out of its time, so that every call edits the same
// input and only the edit is timed. reverse and rotate need no such step:
// their work does not depend on the values.
struct parity_gen {
    int i = 0;
    int operator()() { return i++ & 1; }
};
struct pairs_gen {
    int i = 0;
    int operator()() { return i++ >> 1; }
};
#define TESSEL_BENCH_EDIT(NAME, GEN, VALUE, LIB_CALL, STD_CALL)                                    \
    struct alg_##NAME {                                                                            \
        static const char* name() { return #NAME; }                                                \
        static int value(std::size_t i) { return VALUE; }                                          \
        template <class It>                                                                        \
        static void prepare(It f, It l) {                                                          \
            tc::segmented_generate(f, l, GEN());                                                   \
            clobber();                                                                             \
        }                                                                                          \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t n, It, lib_path) {                                 \
            (void)n;                                                                               \
            keep(LIB_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t n, It, std_path) {                                 \
            (void)n;                                                                               \
            keep(STD_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
    };
// Every other element goes (or passes).
TESSEL_BENCH_EDIT(remove_if, parity_gen, int(i & 1), tc::segmented_remove_if(f, l, is_odd()),
                  std::remove_if(f, l, is_odd()))
TESSEL_BENCH_EDIT(partition, parity_gen, int(i & 1), tc::segmented_partition(f, l, is_odd()),
                  std::partition(f, l, is_odd()))
// Every value twice in a row.
TESSEL_BENCH_EDIT(unique, pairs_gen, int(i >> 1), tc::segmented_unique(f, l), std::unique(f, l))
struct alg_reverse {
    static const char* name() { return "reverse"; }
    static int value(std::size_t i) { return int(i); }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        tc::segmented_reverse(f, l);
        clobber();
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        std::reverse(f, l);
        clobber();
    }
};
TESSEL_BENCH_EDIT(remove, parity_gen, int(i & 1), tc::segmented_remove(f, l, 1),
                  std::remove(f, l, 1))
// The buffered form: both paths allocate their buffer (one per call).
TESSEL_BENCH_EDIT(stable_partition, parity_gen, int(i & 1),
                  tc::segmented_stable_partition(f, l, is_odd()),
                  std::stable_partition(f, l, is_odd()))
// A third of the range moves; the work does not depend on the values.
TESSEL_BENCH_ALG(shift_left, int(i), tc::segmented_shift_left(f, l, std::ptrdiff_t(n / 3)),
                 std::shift_left(f, l, std::ptrdiff_t(n / 3)))
TESSEL_BENCH_ALG(shift_right, int(i), tc::segmented_shift_right(f, l, std::ptrdiff_t(n / 3)),
                 std::shift_right(f, l, std::ptrdiff_t(n / 3)))
// Overwrites the range with the same values every call.
struct alg_iota {
    static const char* name() { return "iota"; }
    static int value(std::size_t i) { return int(i); }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        tc::segmented_iota(f, l, 0);
        clobber();
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        std::iota(f, l, 0);
        clobber();
    }
};
// None of the set occurs: every element is tested against all four.
const int absent_set[4] = {-1, -2, -3, -4};
TESSEL_BENCH_ALG(find_first_of, int(i & 1023),
                 tc::segmented_find_first_of(f, l, absent_set, absent_set + 4),
                 std::find_first_of(f, l, absent_set, absent_set + 4))
// Runs of one 5 at most (every 1024 elements): no run of two is found.
TESSEL_BENCH_ALG(search_n, int(i & 1023), tc::segmented_search_n(f, l, 2, 5),
                 std::search_n(f, l, 2, 5))
// Half the elements to each side; both sides write into the second
// container from its start (the values written do not matter here).
TESSEL_BENCH_ALG(partition_copy, int(i), tc::segmented_partition_copy(f, l, out, out, is_odd()),
                 std::partition_copy(f, l, out, out, is_odd()))
// 1 occurs every 1024 elements, followed by 2: every start fails on its
// second element and the search runs to the end.
const int absent_pattern[2] = {1, 0};
TESSEL_BENCH_ALG(search, int(i & 1023),
                 tc::segmented_search(f, l, absent_pattern, absent_pattern + 2),
                 std::search(f, l, absent_pattern, absent_pattern + 2))
// A third of the range to the back. The library's calls find the middle by
// the counted walk, one step a segment (a no-op over n / 3 elements): over
// the bidirectional containers std::next steps through a third of the
// elements one by one, which cost 0.08 ns an element of the range, more
// than the flat rotation itself (0.07; seg_vector, segments of 1024).
struct no_op {
    void operator()(int) const {}
};
template <class It, class Size>
It lib_next(It f, Size n) {
    return tc::segmented_for_each_n(f, n, no_op());
}
TESSEL_BENCH_ALG(rotate, int(i), tc::segmented_rotate(f, lib_next(f, std::ptrdiff_t(n / 3)), l),
                 std::rotate(f, std::next(f, std::ptrdiff_t(n / 3)), l))

// ---- the binary searches: lookups of keys in sorted values ---------------
// One timed call is `lookups` searches over the whole range (values 0 ..
// n-1), for keys spread over [0, n) by a fixed pseudo-random sequence that
// runs on from call to call and never repeats within a run: the same few
// keys looked up again and again would let the branch predictor learn the
// standard loop's branches, which real lookups do not.
const int lookups = 1024;
inline std::uint64_t lookup_counter = 0;

// The next key, scaled to [0, n) by a multiply rather than a division (which
// would cost as much as a few steps of the search itself).
inline int next_key(std::size_t n) {
    std::uint64_t z = ++lookup_counter * std::uint64_t(0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * std::uint64_t(0xBF58476D1CE4E5B9u);
    z = (z ^ (z >> 27)) * std::uint64_t(0x94D049BB133111EBu);
    return int(((z >> 32) * n) >> 32);
}

// The calls over f, l and key, as above.
#define TESSEL_BENCH_LOOKUP(NAME, LIB_CALL, STD_CALL)                                              \
    struct alg_##NAME {                                                                            \
        static const char* name() { return #NAME; }                                                \
        static int value(std::size_t i) { return int(i); }                                         \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t n, It, lib_path) {                                 \
            for (int k = 0; k < lookups; ++k) {                                                    \
                const int key = next_key(n);                                                       \
                keep(LIB_CALL);                                                                    \
            }                                                                                      \
        }                                                                                          \
        template <class It>                                                                        \
        static void run(It f, It l, std::size_t n, It, std_path) {                                 \
            for (int k = 0; k < lookups; ++k) {                                                    \
                const int key = next_key(n);                                                       \
                keep(STD_CALL);                                                                    \
            }                                                                                      \
        }                                                                                          \
    };
struct below {
    int key;
    bool operator()(int x) const { return x < key; }
};
TESSEL_BENCH_LOOKUP(lower_bound, tc::segmented_lower_bound(f, l, key), std::lower_bound(f, l, key))
TESSEL_BENCH_LOOKUP(upper_bound, tc::segmented_upper_bound(f, l, key), std::upper_bound(f, l, key))
TESSEL_BENCH_LOOKUP(equal_range, tc::segmented_equal_range(f, l, key), std::equal_range(f, l, key))
TESSEL_BENCH_LOOKUP(binary_search, tc::segmented_binary_search(f, l, key),
                    std::binary_search(f, l, key))
TESSEL_BENCH_LOOKUP(partition_point, tc::segmented_partition_point(f, l, below{key}),
                    std::partition_point(f, l, below{key}))

// Counts, searches, folds and extremes over one range. Values 0 .. 1023 in
// turn; the searches look for what is not there (or only at the front of
// a backward search), so every one visits the whole range.
struct is_negative {
    bool operator()(int x) const { return x < 0; }
};
struct is_not_negative {
    bool operator()(int x) const { return x >= 0; }
};
struct is_nonzero {
    bool operator()(int x) const { return x != 0; }
};
struct square_long {
    long operator()(int x) const { return long(x) * x; }
};
// for_each_n hands back no function object: the sum goes out through a
// pointer, which the optimiser must honour.
struct sum_into {
    long* s;
    void operator()(int x) { *s += x; }
};
// Values in no order (splitmix64 of the index), so the best so far changes
// about log N times, as over real data.
inline int scrambled(std::size_t i) {
    unsigned long long z = (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return int((z ^ (z >> 31)) & 0xfffffff);
}
TESSEL_BENCH_ALG(count, int(i & 1023), tc::segmented_count(f, l, 1), std::count(f, l, 1))
TESSEL_BENCH_ALG(count_if, int(i & 1023), tc::segmented_count_if(f, l, is_odd()),
                 std::count_if(f, l, is_odd()))
TESSEL_BENCH_ALG(find, int(i & 1023), tc::segmented_find(f, l, -1), std::find(f, l, -1))
TESSEL_BENCH_ALG(find_if, int(i & 1023), tc::segmented_find_if(f, l, is_negative()),
                 std::find_if(f, l, is_negative()))
TESSEL_BENCH_ALG(find_if_not, int(i & 1023), tc::segmented_find_if_not(f, l, is_not_negative()),
                 std::find_if_not(f, l, is_not_negative()))
// Only the first element is 0: the backward searches run to the front.
TESSEL_BENCH_BACKWARD(find_last, tc::segmented_find_last(f, l, 0), find, 0)
TESSEL_BENCH_BACKWARD(find_last_if_not, tc::segmented_find_last_if_not(f, l, is_nonzero()),
                      find_if_not, is_nonzero())
TESSEL_BENCH_ALG(all_of, int(i & 1023), tc::segmented_all_of(f, l, is_not_negative()),
                 std::all_of(f, l, is_not_negative()))
TESSEL_BENCH_ALG(any_of, int(i & 1023), tc::segmented_any_of(f, l, is_negative()),
                 std::any_of(f, l, is_negative()))
TESSEL_BENCH_ALG(none_of, int(i & 1023), tc::segmented_none_of(f, l, is_negative()),
                 std::none_of(f, l, is_negative()))
struct alg_for_each_n {
    static const char* name() { return "for_each_n"; }
    static int value(std::size_t i) { return int(i & 1023); }
    template <class It>
    static void run(It f, It, std::size_t n, It, lib_path) {
        long s = 0;
        keep(tc::segmented_for_each_n(f, n, sum_into{&s}));
        keep(s);
    }
    template <class It>
    static void run(It f, It, std::size_t n, It, std_path) {
        long s = 0;
        keep(std::for_each_n(f, n, sum_into{&s}));
        keep(s);
    }
};
TESSEL_BENCH_ALG(accumulate, int(i & 1023), tc::segmented_accumulate(f, l, 0L),
                 std::accumulate(f, l, 0L))
TESSEL_BENCH_ALG(reduce, int(i & 1023), tc::segmented_reduce(f, l), std::reduce(f, l))
struct alg_transform_reduce {
    static const char* name() { return "transform_reduce"; }
    static int value(std::size_t i) { return int(i & 1023); }
    template <class It>
    static void run(It f, It l, std::size_t, It, lib_path) {
        keep(tc::segmented_transform_reduce(f, l, 0L, tc::segmented_default_plus(), square_long()));
    }
    template <class It>
    static void run(It f, It l, std::size_t, It, std_path) {
        keep(std::transform_reduce(f, l, 0L, std::plus<>(), square_long()));
    }
};
TESSEL_BENCH_ALG(min_element, scrambled(i), tc::segmented_min_element(f, l), std::min_element(f, l))
TESSEL_BENCH_ALG(max_element, scrambled(i), tc::segmented_max_element(f, l), std::max_element(f, l))
TESSEL_BENCH_ALG(minmax_element, scrambled(i), tc::segmented_minmax_element(f, l),
                 std::minmax_element(f, l))
// No two neighbours equal.
TESSEL_BENCH_ALG(adjacent_find, int(i), tc::segmented_adjacent_find(f, l), std::adjacent_find(f, l))
// Nothing satisfies the predicate: the scan for a satisfying element after
// the (empty) true part runs to the end.
TESSEL_BENCH_ALG(is_partitioned, int(i & 1023), tc::segmented_is_partitioned(f, l, is_negative()),
                 std::is_partitioned(f, l, is_negative()))

struct plus_one {
    int operator()(int x) const { return x + 1; }
};

// Integer sums that wrap instead of overflowing (the scans add up the whole
// range, and the in-place binary transform doubles its values every call).
struct wrap_plus {
    int operator()(int a, int b) const { return int(unsigned(a) + unsigned(b)); }
};

// A row of the two-range table: the library's call against the standard
// one, over the source [f, l), its length n, and the destination (or second
// source) [out, out_l) of the same length. TAG names the row.
#define TESSEL_BENCH_PAIR(TAG, LIB_CALL, STD_CALL)                                                 \
    struct pair_##TAG {                                                                            \
        static const char* name() { return #TAG; }                                                 \
        template <class I, class O>                                                                \
        static void run(I f, I l, std::ptrdiff_t n, O out, O out_l, lib_path) {                    \
            (void)l, (void)n, (void)out, (void)out_l;                                              \
            keep(LIB_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
        template <class I, class O>                                                                \
        static void run(I f, I l, std::ptrdiff_t n, O out, O out_l, std_path) {                    \
            (void)l, (void)n, (void)out, (void)out_l;                                              \
            keep(STD_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
    };
TESSEL_BENCH_PAIR(copy, tc::segmented_copy(f, l, out), std::copy(f, l, out))
TESSEL_BENCH_PAIR(copy_n, tc::segmented_copy_n(f, n, out), std::copy_n(f, n, out))
TESSEL_BENCH_PAIR(copy_backward, tc::segmented_copy_backward(f, l, out_l),
                  std::copy_backward(f, l, out_l))
TESSEL_BENCH_PAIR(move, tc::segmented_move(f, l, out), std::move(f, l, out))
TESSEL_BENCH_PAIR(move_backward, tc::segmented_move_backward(f, l, out_l),
                  std::move_backward(f, l, out_l))
TESSEL_BENCH_PAIR(transform, tc::segmented_transform(f, l, out, plus_one()),
                  std::transform(f, l, out, plus_one()))
TESSEL_BENCH_PAIR(transform2, tc::segmented_transform(f, l, out, out, wrap_plus()),
                  std::transform(f, l, out, out, wrap_plus()))
TESSEL_BENCH_PAIR(swap_ranges, tc::segmented_swap_ranges(f, l, out), std::swap_ranges(f, l, out))
// The two sides hold equal values: the comparisons run to the end.
TESSEL_BENCH_PAIR(equal, tc::segmented_equal(f, l, out), std::equal(f, l, out))
TESSEL_BENCH_PAIR(mismatch, tc::segmented_mismatch(f, l, out), std::mismatch(f, l, out))
TESSEL_BENCH_PAIR(lexicographical_compare, tc::segmented_lexicographical_compare(f, l, out, out_l),
                  std::lexicographical_compare(f, l, out, out_l))
// Nothing is negative: every element is copied.
TESSEL_BENCH_PAIR(replace_copy, tc::segmented_replace_copy(f, l, out, -1, 0),
                  std::replace_copy(f, l, out, -1, 0))
TESSEL_BENCH_PAIR(replace_copy_if, tc::segmented_replace_copy_if(f, l, out, is_negative(), 0),
                  std::replace_copy_if(f, l, out, is_negative(), 0))
TESSEL_BENCH_PAIR(remove_copy, tc::segmented_remove_copy(f, l, out, -1),
                  std::remove_copy(f, l, out, -1))
TESSEL_BENCH_PAIR(remove_copy_if, tc::segmented_remove_copy_if(f, l, out, is_negative()),
                  std::remove_copy_if(f, l, out, is_negative()))
TESSEL_BENCH_PAIR(partial_sum, tc::segmented_partial_sum(f, l, out, wrap_plus()),
                  std::partial_sum(f, l, out, wrap_plus()))
TESSEL_BENCH_PAIR(inclusive_scan, tc::segmented_inclusive_scan(f, l, out, wrap_plus()),
                  std::inclusive_scan(f, l, out, wrap_plus()))
TESSEL_BENCH_PAIR(exclusive_scan, tc::segmented_exclusive_scan(f, l, out, 0, wrap_plus()),
                  std::exclusive_scan(f, l, out, 0, wrap_plus()))
TESSEL_BENCH_PAIR(adjacent_difference, tc::segmented_adjacent_difference(f, l, out),
                  std::adjacent_difference(f, l, out))
TESSEL_BENCH_PAIR(inner_product, tc::segmented_inner_product(f, l, out, 0L),
                  std::inner_product(f, l, out, 0L))
TESSEL_BENCH_PAIR(transform_reduce2, tc::segmented_transform_reduce(f, l, out, 0L),
                  std::transform_reduce(f, l, out, 0L))
TESSEL_BENCH_PAIR(transform_inclusive_scan,
                  tc::segmented_transform_inclusive_scan(f, l, out, wrap_plus(), plus_one()),
                  std::transform_inclusive_scan(f, l, out, wrap_plus(), plus_one()))
TESSEL_BENCH_PAIR(transform_exclusive_scan,
                  tc::segmented_transform_exclusive_scan(f, l, out, 0, wrap_plus(), plus_one()),
                  std::transform_exclusive_scan(f, l, out, 0, wrap_plus(), plus_one()))
TESSEL_BENCH_PAIR(reverse_copy, tc::segmented_reverse_copy(f, l, out), std::reverse_copy(f, l, out))
// A third of the source to the back.
TESSEL_BENCH_PAIR(rotate_copy, tc::segmented_rotate_copy(f, lib_next(f, n / 3), l, out),
                  std::rotate_copy(f, std::next(f, n / 3), l, out))
// The source holds 0, 1, 2, ...: no two neighbours equal, every element copied.
TESSEL_BENCH_PAIR(unique_copy, tc::segmented_unique_copy(f, l, out), std::unique_copy(f, l, out))

// ---- the erase helpers: a whole container ------------------------------
// run(c, n, path) over a container of n elements erases every other one
// (tc::erase_if, tc::erase against C++20's std::erase_if, std::erase).
// prepare(c, n), which the timing programs call before every call and leave
// out of its time, refills the container to n elements with the same values
// (a resize, which over a std::deque allocates the blocks the erase freed,
// and a segmented_generate): every call erases the same input, and only the
// erase is timed.
#define TESSEL_BENCH_ERASE(NAME, LIB_CALL, STD_CALL)                                               \
    struct alg_##NAME {                                                                            \
        static const char* name() { return #NAME; }                                                \
        static int value(std::size_t i) { return int(i & 1); }                                     \
        template <class C>                                                                         \
        static void prepare(C& c, std::size_t n) {                                                 \
            c.resize(n);                                                                           \
            tc::segmented_generate(c.begin(), c.end(), parity_gen());                              \
            clobber();                                                                             \
        }                                                                                          \
        template <class C>                                                                         \
        static void run(C& c, std::size_t, lib_path) {                                             \
            keep(LIB_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
        template <class C>                                                                         \
        static void run(C& c, std::size_t, std_path) {                                             \
            keep(STD_CALL);                                                                        \
            clobber();                                                                             \
        }                                                                                          \
    };
TESSEL_BENCH_ERASE(erase, tc::erase(c, 1), std::erase(c, 1))
TESSEL_BENCH_ERASE(erase_if, tc::erase_if(c, is_odd()), std::erase_if(c, is_odd()))

// The rows that allocate by design, left out of the report's check that no
// call allocates: stable_partition's buffer (the standard's allocates too).
// (The erase helpers only free: their refill, which allocates, is untimed
// and unchecked.)
template <class Row>
struct row_allocates : std::false_type {};
template <>
struct row_allocates<alg_stable_partition> : std::true_type {};

// Whether a row has a prepare step, its input to be restored, untimed,
// before every call: prepare(f, l) of a range row, prepare(c, n) of an
// erase row.
template <class Row, class = void>
struct row_prepares_range : std::false_type {};
template <class Row>
struct row_prepares_range<Row, decltype(Row::prepare(std::declval<int*>(), std::declval<int*>()))>
    : std::true_type {};
template <class Row, class = void>
struct row_prepares_container : std::false_type {};
template <class Row>
struct row_prepares_container<Row, decltype(Row::prepare(std::declval<std::vector<int>&>(),
                                                         std::size_t()))> : std::true_type {};
template <class Row>
struct row_has_prepare : std::integral_constant<bool, row_prepares_range<Row>::value ||
                                                          row_prepares_container<Row>::value> {};

template <class Row>
struct row {
    typedef Row type;
};
struct one_range_tag {};
struct lookup_tag {};
struct two_ranges_tag {};
struct container_tag {};

// visit(row<X>(), kind) for every row; kind is one_range_tag, lookup_tag,
// two_ranges_tag or container_tag (the erase helpers, over a whole
// std::vector or std::deque). In two halves of about the same build cost,
// so that a program may instantiate them in two translation units.
template <class Visitor>
void for_each_row_first_half(Visitor&& visit) {
    visit(row<alg_for_each>(), one_range_tag());
    visit(row<alg_fill>(), one_range_tag());
    visit(row<alg_generate>(), one_range_tag());
    visit(row<alg_fill_n>(), one_range_tag());
    visit(row<alg_generate_n>(), one_range_tag());
    visit(row<alg_replace>(), one_range_tag());
    visit(row<alg_replace_if>(), one_range_tag());
    visit(row<alg_is_sorted>(), one_range_tag());
    visit(row<alg_is_sorted_until>(), one_range_tag());
    visit(row<alg_copy_if>(), one_range_tag());
    visit(row<alg_find_end>(), one_range_tag());
    visit(row<alg_find_last_if>(), one_range_tag());
    visit(row<alg_count>(), one_range_tag());
    visit(row<alg_count_if>(), one_range_tag());
    visit(row<alg_find>(), one_range_tag());
    visit(row<alg_find_if>(), one_range_tag());
    visit(row<alg_find_if_not>(), one_range_tag());
    visit(row<alg_find_last>(), one_range_tag());
    visit(row<alg_find_last_if_not>(), one_range_tag());
    visit(row<alg_all_of>(), one_range_tag());
    visit(row<alg_any_of>(), one_range_tag());
    visit(row<alg_none_of>(), one_range_tag());
    visit(row<alg_for_each_n>(), one_range_tag());
    visit(row<alg_accumulate>(), one_range_tag());
    visit(row<alg_reduce>(), one_range_tag());
    visit(row<alg_transform_reduce>(), one_range_tag());
    visit(row<alg_min_element>(), one_range_tag());
    visit(row<alg_max_element>(), one_range_tag());
    visit(row<alg_minmax_element>(), one_range_tag());
    visit(row<alg_adjacent_find>(), one_range_tag());
    visit(row<alg_is_partitioned>(), one_range_tag());
    visit(row<alg_remove_if>(), one_range_tag());
    visit(row<alg_unique>(), one_range_tag());
    visit(row<alg_reverse>(), one_range_tag());
    visit(row<alg_rotate>(), one_range_tag());
    visit(row<alg_partition>(), one_range_tag());
}
template <class Visitor>
void for_each_row_second_half(Visitor&& visit) {
    visit(row<alg_search>(), one_range_tag());
    visit(row<alg_remove>(), one_range_tag());
    visit(row<alg_stable_partition>(), one_range_tag());
    visit(row<alg_shift_left>(), one_range_tag());
    visit(row<alg_shift_right>(), one_range_tag());
    visit(row<alg_iota>(), one_range_tag());
    visit(row<alg_find_first_of>(), one_range_tag());
    visit(row<alg_search_n>(), one_range_tag());
    visit(row<alg_partition_copy>(), one_range_tag());
    visit(row<alg_erase>(), container_tag());
    visit(row<alg_erase_if>(), container_tag());
    visit(row<alg_lower_bound>(), lookup_tag());
    visit(row<alg_upper_bound>(), lookup_tag());
    visit(row<alg_equal_range>(), lookup_tag());
    visit(row<alg_binary_search>(), lookup_tag());
    visit(row<alg_partition_point>(), lookup_tag());
    visit(row<pair_copy>(), two_ranges_tag());
    visit(row<pair_copy_n>(), two_ranges_tag());
    visit(row<pair_copy_backward>(), two_ranges_tag());
    visit(row<pair_move>(), two_ranges_tag());
    visit(row<pair_move_backward>(), two_ranges_tag());
    visit(row<pair_transform>(), two_ranges_tag());
    visit(row<pair_transform2>(), two_ranges_tag());
    visit(row<pair_swap_ranges>(), two_ranges_tag());
    visit(row<pair_equal>(), two_ranges_tag());
    visit(row<pair_mismatch>(), two_ranges_tag());
    visit(row<pair_lexicographical_compare>(), two_ranges_tag());
    visit(row<pair_replace_copy>(), two_ranges_tag());
    visit(row<pair_replace_copy_if>(), two_ranges_tag());
    visit(row<pair_remove_copy>(), two_ranges_tag());
    visit(row<pair_remove_copy_if>(), two_ranges_tag());
    visit(row<pair_partial_sum>(), two_ranges_tag());
    visit(row<pair_inclusive_scan>(), two_ranges_tag());
    visit(row<pair_exclusive_scan>(), two_ranges_tag());
    visit(row<pair_adjacent_difference>(), two_ranges_tag());
    visit(row<pair_inner_product>(), two_ranges_tag());
    visit(row<pair_transform_reduce2>(), two_ranges_tag());
    visit(row<pair_transform_inclusive_scan>(), two_ranges_tag());
    visit(row<pair_transform_exclusive_scan>(), two_ranges_tag());
    visit(row<pair_reverse_copy>(), two_ranges_tag());
    visit(row<pair_rotate_copy>(), two_ranges_tag());
    visit(row<pair_unique_copy>(), two_ranges_tag());
}
template <class Visitor>
void for_each_row(Visitor&& visit) {
    for_each_row_first_half(visit);
    for_each_row_second_half(visit);
}

} // namespace bench_rows

#endif // TESSEL_BENCH_ALGORITHM_ROWS_HPP
