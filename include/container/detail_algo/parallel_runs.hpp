// SPDX-License-Identifier: MIT
// How the execution-policy overloads run: the range is split into runs of
// whole segments (segmented_split.hpp) and each run goes to a oneTBB task
// that calls the algorithm's sequential entry point over it. The shapes here
// are the only places that spawn tasks:
//   each_run        body(b, e) over every run (for_each, fill, ...)
//   each_run2/3     the same with one or two more ranges at the same offsets
//                   (copy, transform, ...); returns the ends of those ranges
//   first_hit(2)    the earliest run whose body finds something wins; runs
//                   after a hit are skipped (find, mismatch, ...)
//   fold_runs       a value per run, combined in run order (count, reduce)
//
// Only par and par_unseq go to tasks, and only when oneTBB is there
// (TESSEL_CONTAINER_HAS_TBB, set by tessel::container_parallel), the arena
// has two threads or more and the range is longer than the grain; all else
// is the sequential entry point over the whole range. The standard's rule
// holds either way: an exception escaping the algorithm's own work calls
// std::terminate (the bodies run in noexcept frames).
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_RUNS_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PARALLEL_RUNS_HPP

#include <container/detail_algo/kernels/force_inline.hpp>
#include <container/detail_algo/walks/segmented_split.hpp>

#include <atomic>
#include <cstddef>
#include <execution>
#include <type_traits>
#include <utility>

#if defined(TESSEL_CONTAINER_HAS_TBB) && TESSEL_CONTAINER_HAS_TBB
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#define TESSEL_CONTAINER_PARALLEL_ON 1
// Under ThreadSanitizer: oneTBB's hand-offs, made in a library built without
// it, are told to it (see run_tasks).
#if defined(__SANITIZE_THREAD__)
#define TESSEL_CONTAINER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSEL_CONTAINER_TSAN 1
#endif
#endif
#if defined(TESSEL_CONTAINER_TSAN)
#include <sanitizer/tsan_interface.h>
#endif
#else
#define TESSEL_CONTAINER_PARALLEL_ON 0
#endif

// Elements below which a range stays on the calling thread, and the least a
// task gets: below it a task's scheduling costs more than it saves (see the
// benchmark report's parallel section).
#ifndef TESSEL_CONTAINER_PARALLEL_GRAIN
#define TESSEL_CONTAINER_PARALLEL_GRAIN 16384
#endif

namespace tessel {
namespace container {
namespace detail_algo {

// At most this many runs; a long range gets longer runs.
static const std::size_t parallel_max_runs = 256;

template <class It>
using par_split = range_split<It, parallel_max_runs>;
template <class It>
using run_positions = fixed_store<It, parallel_max_runs + 1>;
template <class T>
using run_values = fixed_store<T, parallel_max_runs>;

// The overloads take part for execution policies only.
template <class P, class R = void>
using if_policy =
    typename std::enable_if<std::is_execution_policy<typename std::decay<P>::type>::value, R>::type;

// Whether P asks for tasks (and there is a backend to run them).
template <class P>
struct runs_parallel
    : std::integral_constant<
          bool,
          TESSEL_CONTAINER_PARALLEL_ON &&
              (std::is_same<typename std::decay<P>::type, std::execution::parallel_policy>::value ||
               std::is_same<typename std::decay<P>::type,
                            std::execution::parallel_unsequenced_policy>::value)> {};

// f() where an escaping exception calls std::terminate.
template <class F>
inline decltype(auto) no_throw(F&& f) noexcept {
    return f();
}

// Splits [first, last) for P; true when the runs go to tasks.
template <class P, class It>
inline bool split_for_tasks(It first, It last, par_split<It>& split) {
    if constexpr (!runs_parallel<P>::value) {
        (void)first, (void)last, (void)split;
        return false;
    } else {
        split_range(first, last, TESSEL_CONTAINER_PARALLEL_GRAIN, split);
        if (split.runs() < 2) {
            return false;
        }
#if TESSEL_CONTAINER_PARALLEL_ON
        // Asked only past the grain: the call into oneTBB costs more than
        // a short range's split.
        return tbb::this_task_arena::max_concurrency() >= 2;
#else
        return true;
#endif
    }
}

#if defined(__GNUC__) || defined(__clang__)
#define TESSEL_CONTAINER_PARALLEL_OUT_OF_LINE __attribute__((noinline))
#else
#define TESSEL_CONTAINER_PARALLEL_OUT_OF_LINE
#endif

// tasks(split) over the runs of [first, last), or whole() when they are not
// for tasks; out of line (see whole_or_tasks).
template <class P, class It, class Whole, class Tasks>
TESSEL_CONTAINER_PARALLEL_OUT_OF_LINE decltype(auto) split_and_run(const It& first, const It& last,
                                                                   Whole& whole, Tasks& tasks) {
    par_split<It> split;
    if (!split_for_tasks<P>(first, last, split)) {
        return no_throw(whole);
    }
    return tasks(static_cast<const par_split<It>&>(split));
}

// whole() where [first, last) is sure to stay on this thread (seq, or a
// random-access range within the grain), else tasks(split) over its runs.
// The split and the tasks stay out of line, so that the short path inlines
// into the caller as the sequential call does (with the split in line, a
// reduce of 8192 doubles ran 5-10 % slower under par than under seq).
// The call is marked unlikely: no vector register survives it, and where
// it looked as likely as the short path, g++ -O3 took a value that the
// short path's loop keeps in one (a fill's constant, broadcast) for live
// across it and reloaded it from memory on every trip of the store loop
// (a fill of 8192 ints in a std::deque took 0.52 us under par against
// 0.32 under seq; 0.34 with the hint). Past the grain the call costs microseconds, next to
// which a mispredicted branch is nothing.
template <class P, class It, class Whole, class Tasks>
inline decltype(auto) whole_or_tasks(const It& first, const It& last, Whole& whole, Tasks tasks) {
    if constexpr (!runs_parallel<P>::value) {
        (void)first, (void)last, (void)tasks;
        return no_throw(whole);
    } else if constexpr (is_random_access<typename category_of<It>::type>::value) {
        if (TESSEL_CONTAINER_LIKELY(last - first <= TESSEL_CONTAINER_PARALLEL_GRAIN)) {
            return no_throw(whole);
        }
        return split_and_run<P>(first, last, whole, tasks);
    } else {
        return split_and_run<P>(first, last, whole, tasks);
    }
}

// task(k) for every run k, on oneTBB's threads.
template <class Task>
inline void run_tasks(std::size_t runs, const Task& task) {
#if TESSEL_CONTAINER_PARALLEL_ON
    // What oneTBB guarantees, for ThreadSanitizer: the caller's writes
    // happen before every task, every task before the return. Tasks get no
    // order among themselves, so a race between two runs is still seen.
    char start = 0, done = 0;
#if defined(TESSEL_CONTAINER_TSAN)
    __tsan_release(&start);
#endif
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, runs, 1),
                      [&](const tbb::blocked_range<std::size_t>& r) noexcept {
#if defined(TESSEL_CONTAINER_TSAN)
                          __tsan_acquire(&start);
#endif
                          for (std::size_t k = r.begin(); k != r.end(); ++k) {
                              task(k);
                          }
#if defined(TESSEL_CONTAINER_TSAN)
                          __tsan_release(&done);
#endif
                      });
#if defined(TESSEL_CONTAINER_TSAN)
    __tsan_acquire(&done);
#endif
    (void)start, (void)done;
#else
    for (std::size_t k = 0; k != runs; ++k) {
        task(k);
    }
#endif
}

template <class P, class It, class Body>
inline void each_run(It first, It last, Body body) {
    auto all = [&] { body(first, last); };
    whole_or_tasks<P>(first, last, all, [&](const par_split<It>& split) {
        run_tasks(split.runs(), [&](std::size_t k) { body(split.at(k), split.at(k + 1)); });
    });
}

// body(b, e, b2) returns the end of the second range's part; the result is
// the end of the whole second range.
template <class P, class It, class It2, class Body>
inline It2 each_run2(It first, It last, It2 first2, Body body) {
    auto all = [&]() -> It2 { return body(first, last, first2); };
    return whole_or_tasks<P>(first, last, all, [&](const par_split<It>& split) -> It2 {
        run_positions<It2> at2;
        split_follow(split, first2, at2);
        run_tasks(split.runs(), [&](std::size_t k) { body(split.at(k), split.at(k + 1), at2[k]); });
        return at2[split.runs()];
    });
}

// body(b, e, b2, b3); the result is the end of the third range.
template <class P, class It, class It2, class It3, class Body>
inline It3 each_run3(It first, It last, It2 first2, It3 first3, Body body) {
    auto all = [&]() -> It3 { return body(first, last, first2, first3); };
    return whole_or_tasks<P>(first, last, all, [&](const par_split<It>& split) -> It3 {
        run_positions<It2> at2;
        split_follow(split, first2, at2);
        run_positions<It3> at3;
        split_follow(split, first3, at3);
        run_tasks(split.runs(),
                  [&](std::size_t k) { body(split.at(k), split.at(k + 1), at2[k], at3[k]); });
        return at3[split.runs()];
    });
}

// The hit of the earliest run that has one (the latest, for Latest):
// found(k, hit) searches run k and sets hit. Runs beyond a known hit are
// skipped.
template <bool Latest, class R, class Found>
inline R pick_hit(std::size_t runs, const R& miss, const Found& found) {
    run_positions<R> hits;
    for (std::size_t k = 0; k != runs; ++k) {
        hits.push_back(miss);
    }
    // Run index + 1 of the best hit so far; 0 or runs + 1 for none.
    const std::size_t none = Latest ? 0 : runs + 1;
    std::atomic<std::size_t> best(none);
    run_tasks(runs, [&](std::size_t k) {
        const std::size_t me = k + 1;
        if (Latest ? me < best.load(std::memory_order_relaxed)
                   : me > best.load(std::memory_order_relaxed)) {
            return;
        }
        if (found(k, hits[k])) {
            std::size_t b = best.load(std::memory_order_relaxed);
            while ((Latest ? me > b : me < b) &&
                   !best.compare_exchange_weak(b, me, std::memory_order_relaxed)) {
            }
        }
    });
    const std::size_t b = best.load();
    return b == none ? miss : hits[b - 1];
}

// The earliest (or latest) hit over [first, last): body(b, e, hit) returns
// whether the run [b, e) holds one and sets hit; miss when none does.
template <class P, bool Latest = false, class It, class R, class Body>
inline R first_hit(It first, It last, R miss, Body body) {
    auto all = [&]() -> R {
        R hit = miss;
        body(first, last, hit);
        return hit;
    };
    return whole_or_tasks<P>(first, last, all, [&](const par_split<It>& split) -> R {
        return pick_hit<Latest>(split.runs(), miss, [&](std::size_t k, R& hit) {
            return body(split.at(k), split.at(k + 1), hit);
        });
    });
}

// As first_hit, with a second range at the same offsets: body(b, e, b2,
// hit); miss(end2) is the result without a hit, given the second range's end.
template <class P, class It, class It2, class Miss, class Body>
inline auto first_hit2(It first, It last, It2 first2, Miss miss, Body body) {
    typedef decltype(miss(first2)) R;
    auto all = [&]() -> R {
        R hit = miss(first2);
        body(first, last, first2, hit);
        return hit;
    };
    return whole_or_tasks<P>(first, last, all, [&](const par_split<It>& split) -> R {
        run_positions<It2> at2;
        split_follow(split, first2, at2);
        return pick_hit<false>(split.runs(), miss(at2[split.runs()]), [&](std::size_t k, R& hit) {
            return body(split.at(k), split.at(k + 1), at2[k], hit);
        });
    });
}

// whole() when the range stays on this thread; otherwise part(b, e) for
// every run, then acc = combine(acc, part) in run order from init.
template <class P, class It, class T, class Whole, class Part, class Combine>
inline T fold_runs(It first, It last, T init, Whole whole, Part part, Combine combine) {
    auto all = [&]() -> T { return whole(); };
    return whole_or_tasks<P>(first, last, all, [&](const par_split<It>& split) -> T {
        typedef decltype(part(first, last)) V;
        run_values<V> parts;
        run_tasks(split.runs(),
                  [&](std::size_t k) { parts.emplace_at(k, part(split.at(k), split.at(k + 1))); });
        parts.set_size(split.runs());
        return no_throw([&] {
            T acc = std::move(init);
            for (std::size_t k = 0; k != split.runs(); ++k) {
                acc = combine(std::move(acc), std::move(parts[k]));
            }
            return acc;
        });
    });
}

// A counted form: range(last) for last = first + n; returns last (first,
// with nothing done, for n <= 0).
template <class It, class Size, class Range>
inline It counted_range(It first, Size n, Range range) {
    if (!(n > 0)) {
        return first;
    }
    const It last = detail_algo::advanced(first, n);
    range(last);
    return last;
}

// The position up to n elements after first, at most last.
template <class It, class Size>
inline It advanced_within(It first, It last, Size n) {
    if constexpr (is_random_access<typename category_of<It>::type>::value) {
        const typename std::iterator_traits<It>::difference_type room = last - first;
        return room < n ? last : first + static_cast<decltype(room)>(n);
    } else {
        for (; n > 0 && first != last; --n) {
            ++first;
        }
        return first;
    }
}

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
