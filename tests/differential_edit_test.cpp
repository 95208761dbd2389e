// SPDX-License-Identifier: MIT
// Randomized differential test of the algorithms that edit a range in place
// (remove, unique, reverse, rotate, partition) against the standard ones,
// over the layouts and ranges of differential.hpp: the values afterwards
// (the whole container, the moved-from tail included: the same elements
// must be moved in the same order), the returned position and the log of
// every function-object call.
//
//   differential_edit_test [--seed S] [--cases N]
#include "alloc_probe.hpp"
#include "differential.hpp"

#include <iterator>
#include <numeric>
#include <type_traits>

namespace differential {
namespace {

struct algo_remove : two_ends {
    static const char* name() { return "segmented_remove"; }
    static std::string arguments(int, const case_params& p) {
        return "value " + std::to_string(p.old_value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::remove(first, unwrap(first, last), p.old_value)
                                        : tc::segmented_remove(first, last, p.old_value));
        });
    }
};

struct algo_remove_if : two_ends {
    static const char* name() { return "segmented_remove_if"; }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::remove_if(first, unwrap(first, last), pred)
                                        : tc::segmented_remove_if(first, last, pred));
        });
    }
};

// Variant bit 1: == or a logged relation (same parity, not ==).
struct algo_unique : sorted_variants {
    static const char* name() { return "segmented_unique"; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", same parity" : ", ==");
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const same_parity pred = {log_of(s, o)};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (v / 2 != 0) {
                o.position = s.index_of(Std ? std::unique(first, unwrap(first, last), pred)
                                            : tc::segmented_unique(first, last, pred));
            } else {
                o.position = s.index_of(Std ? std::unique(first, unwrap(first, last))
                                            : tc::segmented_unique(first, last));
            }
        });
    }
};

struct algo_reverse : two_ends {
    static const char* name() { return "segmented_reverse"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (Std) {
                std::reverse(first, unwrap(first, last));
                o.position = s.index_of(unwrap(first, last));
            } else {
                o.position = s.index_of(tc::segmented_reverse(first, last));
            }
        });
    }
};

// The middle: count (when it lies in the range) elements after first.
inline std::size_t middle_of(const case_params& p) {
    const std::size_t len = p.last - p.first;
    return p.first + (p.count > 0 ? static_cast<std::size_t>(p.count) % (len + 1) : 0);
}

struct algo_rotate : two_ends {
    static const char* name() { return "segmented_rotate"; }
    static std::string arguments(int, const case_params& p) {
        return "middle " + std::to_string(middle_of(p));
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const auto middle = s.at(middle_of(p));
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::rotate(first, middle, unwrap(first, last))
                                        : tc::segmented_rotate(first, middle, last));
        });
    }
};

// Whether the container of kind k has bidirectional iterators.
inline bool bidirectional_kind(kind_t k) {
    return on_kind<bool>(k, [](auto t) {
        typedef typename decltype(t)::type C;
        return std::is_base_of<
            std::bidirectional_iterator_tag,
            typename tc::detail_algo::category_of<typename C::iterator>::type>::value;
    });
}

// std::partition exchanges the elements of bidirectional ranges from both
// ends and those of forward ranges in one pass: the reference (a vector)
// matches the first exactly. Over a forward range the outcome is judged in
// a canonical form: each group sorted, and the calls as the set of elements
// tested (each exactly once).
struct algo_partition : two_ends {
    static const char* name() { return "segmented_partition"; }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = s.index_of(Std ? std::partition(first, unwrap(first, last), pred)
                                        : tc::segmented_partition(first, last, pred));
        });
        if (!bidirectional_kind(p.src.kind) && o.position >= 0) {
            std::vector<int> values = s.values();
            const std::size_t mid = static_cast<std::size_t>(o.position);
            std::sort(values.begin() + static_cast<std::ptrdiff_t>(p.first),
                      values.begin() + static_cast<std::ptrdiff_t>(mid));
            std::sort(values.begin() + static_cast<std::ptrdiff_t>(mid),
                      values.begin() + static_cast<std::ptrdiff_t>(p.last));
            for (std::size_t k = p.first; k != p.last; ++k) {
                *s.at(k) = values[k];
            }
            std::sort(o.calls.begin(), o.calls.end());
        }
    }
};

// The pattern as a pointer range, behind a sentinel, or segmented (one
// element a segment, an empty segment first); variant bit 2: == or a logged
// relation (same parity), whose calls the standard bounds (N * M) but does
// not order: their number is held to the bound.
struct algo_search {
    static const char* name() { return "segmented_search"; }
    static int variants() { return 12; }
    static std::string variant(int v) {
        static const char* const pattern[] = {", pattern pointer", ", pattern sentinel",
                                              ", pattern segmented"};
        return std::string(end_name(v)) + pattern[(v / 2) % 3] +
               (v / 6 != 0 ? ", same parity" : ", ==");
    }
    static std::string arguments(int, const case_params& p) { return "pattern " + list(p.pattern); }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const same_parity pred = {log_of(s, o)};
        const int* const pf = p.pattern.data();
        const int* const pl = pf + p.pattern.size();
        seg_container segmented;
        segmented.add_segment_range(pf, pf);
        for (const int* q = pf; q != pl; ++q) {
            segmented.add_segment_range(q, q + 1);
        }
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (Std) {
                o.position =
                    s.index_of(v / 6 != 0 ? std::search(first, unwrap(first, last), pf, pl, pred)
                                          : std::search(first, unwrap(first, last), pf, pl));
                return;
            }
            const auto call = [&](auto sf, auto sl) {
                o.position = s.index_of(v / 6 != 0 ? tc::segmented_search(first, last, sf, sl, pred)
                                                   : tc::segmented_search(first, last, sf, sl));
            };
            switch ((v / 2) % 3) {
            case 0:
                call(pf, pl);
                break;
            case 1:
                call(pf, test_detail::make_sentinel(pl));
                break;
            default:
                call(segmented.begin(), segmented.end());
                break;
            }
        });
        const long n = static_cast<long>(p.last - p.first);
        const long m = static_cast<long>(p.pattern.size());
        if (!Std) {
            o.calls_over_bound = std::max(0L, static_cast<long>(o.calls.size() / 2) - n * m);
        }
        o.calls.clear();
    }
};

// reverse_copy and rotate_copy write into a vector of markers, one per
// element of the range: its values afterwards and the end returned, as an
// index, are compared (their outputs of every container kind are those of
// copy, whose walk they take). unique_copy and partition_copy, with walks of
// their own, write into a destination of every kind.
inline std::vector<int> markers(std::size_t n) {
    std::vector<int> v(n);
    for (std::size_t k = 0; k != n; ++k) {
        v[k] = -1 - static_cast<int>(k);
    }
    return v;
}

// The standard fixes which elements are read, in order, not the first
// argument of each call (the previous element, or the last one copied, in
// the range, in the output or a copy of it): only the second is compared.
// The output is the second range of a kind (room for the whole range from
// its start); variant = 4 * kind + 2 * relation + end.
struct algo_unique_copy {
    static const char* name() { return "segmented_unique_copy"; }
    static int variants() { return 4 * kind_count; }
    static std::string variant(int v) {
        return std::string(end_name(v % 2)) + ((v / 2) % 2 != 0 ? ", same parity" : ", ==") +
               ", into " + kind_name(static_cast<kind_t>(v / 4));
    }
    static std::string arguments(int v, const case_params& p) {
        const kind_t k = static_cast<kind_t>(v / 4);
        return "destination " + describe(p.two[k]) + " from " + std::to_string(p.two_start[k]);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        on_kind<void>(static_cast<kind_t>(v / 4),
                      [&](auto t) { into<Std, typename decltype(t)::type>(v, s, p, o); });
        std::vector<long> read;
        for (std::size_t k = 1; k < o.calls.size(); k += 2) {
            read.push_back(o.calls[k]);
        }
        o.calls = read;
    }
    template <bool Std, class D, class Sub>
    static void into(int v, Sub& s, const case_params& p, outcome& o) {
        const kind_t k = static_cast<kind_t>(v / 4);
        subject<typename std::conditional<Std, std::vector<int>, D>::type> d(p.two[k]);
        const same_parity pred = {log_of(s, o)};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto l = unwrap(first, last);
            const auto out = d.at(p.two_start[k]);
            o.position = d.index_of((v / 2) % 2 != 0
                                        ? (Std ? std::unique_copy(first, l, out, pred)
                                               : tc::segmented_unique_copy(first, last, out, pred))
                                        : (Std ? std::unique_copy(first, l, out)
                                               : tc::segmented_unique_copy(first, last, out)));
        });
        o.dst_values = d.values();
        o.end_intact = o.end_intact && end_element_intact(d.container());
    }
};

struct algo_reverse_copy : two_ends {
    static const char* name() { return "segmented_reverse_copy"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        std::vector<int> out = markers(p.last - p.first);
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = (Std ? std::reverse_copy(first, unwrap(first, last), out.begin())
                              : tc::segmented_reverse_copy(first, last, out.begin())) -
                         out.begin();
        });
        o.dst_values = out;
    }
};

struct algo_rotate_copy : two_ends {
    static const char* name() { return "segmented_rotate_copy"; }
    static std::string arguments(int, const case_params& p) {
        return "middle " + std::to_string(middle_of(p));
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        std::vector<int> out = markers(p.last - p.first);
        const auto middle = s.at(middle_of(p));
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            o.position = (Std ? std::rotate_copy(first, middle, unwrap(first, last), out.begin())
                              : tc::segmented_rotate_copy(first, middle, last, out.begin())) -
                         out.begin();
        });
        o.dst_values = out;
    }
};

// Both outputs of one kind: the passing elements into the copy_if
// destination (room for them from its start position), the others into the
// second range of that kind (room for the whole range); variant = 2 * kind
// + end.
struct algo_partition_copy {
    static const char* name() { return "segmented_partition_copy"; }
    static int variants() { return 2 * kind_count; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + ", into " + kind_name(static_cast<kind_t>(v / 2));
    }
    static std::string arguments(int v, const case_params& p) {
        const kind_t k = static_cast<kind_t>(v / 2);
        return "x < " + std::to_string(p.bound) + ", destinations " + describe(p.dst[k]) +
               " from " + std::to_string(p.dst_start[k]) + " and " + describe(p.two[k]) + " from " +
               std::to_string(p.two_start[k]);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        on_kind<void>(static_cast<kind_t>(v / 2),
                      [&](auto t) { into<Std, typename decltype(t)::type>(v, s, p, o); });
    }
    template <bool Std, class D, class Sub>
    static void into(int v, Sub& s, const case_params& p, outcome& o) {
        const kind_t k = static_cast<kind_t>(v / 2);
        typedef subject<typename std::conditional<Std, std::vector<int>, D>::type> dst;
        dst yes(p.dst[k]), no(p.two[k]);
        const predicate pred = {log_of(s, o), p.bound, false};
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto y = yes.at(p.dst_start[k]);
            const auto n = no.at(p.two_start[k]);
            const auto r = Std ? std::partition_copy(first, unwrap(first, last), y, n, pred)
                               : tc::segmented_partition_copy(first, last, y, n, pred);
            o.position = yes.index_of(r.first);
            o.result = no.index_of(r.second);
        });
        o.dst_values = yes.values();
        const std::vector<int> rest = no.values();
        o.dst_values.insert(o.dst_values.end(), rest.begin(), rest.end());
        o.end_intact = o.end_intact && end_element_intact(yes.container()) &&
                       end_element_intact(no.container());
    }
};

struct algo_iota : two_ends {
    static const char* name() { return "segmented_iota"; }
    static std::string arguments(int, const case_params& p) {
        return "value " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome&) {
        with_end(v, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            Std ? std::iota(first, unwrap(first, last), p.value)
                : tc::segmented_iota(first, last, p.value);
        });
    }
};

// shift_left and shift_right by count places (negative ones included). The
// reference is their definition (C++20's algorithms are not at hand in
// C++17): a move forward or backward within the range. A forward-only range
// shifted right is rotated, which leaves other values in the n places the
// standard leaves moved from: those are not compared.
struct algo_shift {
    static const char* name() { return "segmented_shift_left/right"; }
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", shift_right" : ", shift_left");
    }
    static std::string arguments(int, const case_params& p) {
        return "n " + std::to_string(p.count);
    }
    template <class It>
    static It reference(It first, It last, long n, bool right) {
        const long len = static_cast<long>(std::distance(first, last));
        if (n <= 0) {
            return right ? first : last;
        }
        if (n >= len) {
            return right ? last : first;
        }
        if (right) {
            std::move_backward(first, std::prev(last, n), last);
            return std::next(first, n);
        }
        return std::move(std::next(first, n), last, first);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const bool right = v / 2 != 0;
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (Std) {
                o.position = s.index_of(reference(first, unwrap(first, last), p.count, right));
            } else {
                o.position = s.index_of(right ? tc::segmented_shift_right(first, last, p.count)
                                              : tc::segmented_shift_left(first, last, p.count));
            }
        });
        const long len = static_cast<long>(p.last - p.first);
        if (right && !bidirectional_kind(p.src.kind) && p.count > 0 && p.count < len) {
            for (long k = 0; k != p.count; ++k) {
                *s.at(p.first + static_cast<std::size_t>(k)) = 0;
            }
        }
    }
};

// The set as a pointer range or segmented; == or same parity, whose calls
// are compared in order (the standard's nested loop).
struct algo_find_first_of {
    static const char* name() { return "segmented_find_first_of"; }
    static int variants() { return 8; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + ((v / 2) % 2 != 0 ? ", set segmented" : ", set pointer") +
               (v / 4 != 0 ? ", same parity" : ", ==");
    }
    static std::string arguments(int, const case_params& p) { return "set " + list(p.pattern); }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const same_parity pred = {log_of(s, o)};
        const int* const pf = p.pattern.data();
        const int* const pl = pf + p.pattern.size();
        seg_container segmented;
        for (const int* q = pf; q != pl; ++q) {
            segmented.add_segment_range(q, q + 1);
            segmented.add_segment_range(q, q);
        }
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            if (Std) {
                o.position = s.index_of(
                    v / 4 != 0 ? std::find_first_of(first, unwrap(first, last), pf, pl, pred)
                               : std::find_first_of(first, unwrap(first, last), pf, pl));
                return;
            }
            const auto call = [&](auto sf, auto sl) {
                o.position =
                    s.index_of(v / 4 != 0 ? tc::segmented_find_first_of(first, last, sf, sl, pred)
                                          : tc::segmented_find_first_of(first, last, sf, sl));
            };
            if ((v / 2) % 2 != 0) {
                call(segmented.begin(), segmented.end());
            } else {
                call(pf, pl);
            }
        });
        // The set's elements are logged as -1 (no element of the range).
    }
};

// With its buffer, or with the allocation made to fail (the standard
// library's own request fails as well, and it retries with less). The
// result is fixed (stable); the calls are compared as the set of elements
// tested, and the library's held to one test each (the standard's bound,
// exactly N; libc++ tests some twice without a buffer): the order of the
// tests without a buffer is the implementation's.
struct algo_stable_partition {
    static const char* name() { return "segmented_stable_partition"; }
    static int variants() { return 4; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 2 != 0 ? ", allocation fails" : ", buffer");
    }
    static std::string arguments(int, const case_params& p) {
        return "x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const predicate pred = {log_of(s, o), p.bound, false};
        o.calls.reserve(p.last - p.first); // the log allocates nothing while armed
        with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
            const auto l = unwrap(first, last);
            alloc_probe::fail_at(v / 2 != 0 ? 1 : 0);
            const auto r = Std ? std::stable_partition(first, l, pred)
                               : tc::segmented_stable_partition(first, last, pred);
            alloc_probe::fail_at(0);
            o.position = s.index_of(r);
        });
        if (!Std) {
            o.calls_over_bound = std::max(0L, static_cast<long>(o.calls.size()) -
                                                  static_cast<long>(p.last - p.first));
        }
        std::sort(o.calls.begin(), o.calls.end());
        o.calls.erase(std::unique(o.calls.begin(), o.calls.end()), o.calls.end());
    }
};

// count (negative ones included) elements equal to old_value, or of its
// parity; the standard bounds the calls (at most N, each element once at
// most) but not their order (libstdc++ skips ahead over random-access
// ranges): the library's are held to the bound.
struct algo_search_n {
    static const char* name() { return "segmented_search_n"; }
    static int variants() { return 8; }
    static std::string variant(int v) {
        return std::string(end_name(v)) + (v / 4 != 0 ? ", same parity" : ", ==") + ", " +
               count_name((v / 2) % 2);
    }
    static std::string arguments(int, const case_params& p) {
        return "count " + std::to_string(p.count) + ", value " + std::to_string(p.old_value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        const same_parity pred = {log_of(s, o)};
        with_count((v / 2) % 2, p.count, [&](auto n) {
            with_end(v % 2, p.const_end, s.at(p.first), s.at(p.last), [&](auto first, auto last) {
                const auto l = unwrap(first, last);
                // For count <= 0 the answer is first; libc++ 19's search_n reads
                // past the end of the range for a negative count, so the
                // reference takes that answer from the rule, not from the call.
                if (Std && !(n > 0)) {
                    o.position = s.index_of(first);
                    return;
                }
                o.position = s.index_of(
                    v / 4 != 0 ? (Std ? std::search_n(first, l, n, p.old_value, pred)
                                      : tc::segmented_search_n(first, last, n, p.old_value, pred))
                               : (Std ? std::search_n(first, l, n, p.old_value)
                                      : tc::segmented_search_n(first, last, n, p.old_value)));
            });
        });
        if (!Std) {
            std::vector<long> tested;
            for (std::size_t k = 0; k < o.calls.size(); k += 2) {
                tested.push_back(o.calls[k]);
            }
            std::sort(tested.begin(), tested.end());
            const long repeated =
                static_cast<long>(tested.end() - std::unique(tested.begin(), tested.end()));
            o.calls_over_bound = repeated;
        }
        o.calls.clear();
    }
};

const std::vector<algorithm>& edit_algorithms() {
    static const std::vector<algorithm> all = {
        entry<algo_remove>(),      entry<algo_remove_if>(),      entry<algo_unique>(),
        entry<algo_reverse>(),     entry<algo_rotate>(),         entry<algo_partition>(),
        entry<algo_search>(),      entry<algo_unique_copy>(),    entry<algo_reverse_copy>(),
        entry<algo_rotate_copy>(), entry<algo_partition_copy>(), entry<algo_iota>(),
        entry<algo_shift>(),       entry<algo_find_first_of>(),  entry<algo_stable_partition>(),
        entry<algo_search_n>(),
    };
    return all;
}

} // namespace
} // namespace differential

int main(int argc, char** argv) {
    return differential::run_cases(argc, argv, differential::edit_algorithms(),
                                   "differential_edit_test");
}
