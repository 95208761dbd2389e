// SPDX-License-Identifier: MIT
// The execution-policy overloads in the differential test (see
// differential.hpp): every segmented_X(policy, ...) of
// <container/execution.hpp> over the harness's layouts, against the
// standard's SEQUENTIAL algorithm over a std::vector of the same values
// (the standard libraries' parallel algorithms are no reference: some of
// them answer wrongly).
//
// Built with a grain of 4 elements and drawn with large layouts on, so that
// a range is one task (below the grain), a few or hundreds (up to the
// store's limit of runs, where runs are merged). Every case runs under par
// (a sentinel end drawn by the case is brought to an iterator: the policy
// overloads take iterators only). seq and unseq run the sequential entry
// points, which differential_test checks over the same layouts, and
// par_unseq takes par's path: every overload's calls under those three run
// in parallel_test, over fewer layouts, since here they would multiply the
// instantiations of the largest test program for no new path.
//
// Values and returned positions are compared. The order of function-object
// calls is not fixed under a parallel policy: where the standard says every
// element is visited exactly once, the calls are compared as a multiset;
// elsewhere they are not compared.
#ifndef TESSEL_TESTS_DIFFERENTIAL_PARALLEL_HPP
#define TESSEL_TESTS_DIFFERENTIAL_PARALLEL_HPP

#include "differential.hpp"

#include <container/execution.hpp>

#include <execution>
#include <mutex>

namespace differential {
namespace parallel {

namespace ex = std::execution;

inline const char* policy_name(const case_params&) {
    return "par";
}

// The reference (Std) or the library under par.
template <bool Std, class Ref, class Lib>
auto pick(const case_params&, Ref ref, Lib lib) {
    if constexpr (Std) {
        return ref();
    } else {
        return lib(ex::par);
    }
}

// STANDARD: the sequential standard call; LIBRARY: the library's, over the
// policy `pol`.
#define PAR_CALL(standard, library)                                                                \
    pick<Std>(                                                                                     \
        p, [&] { return standard; }, [&](const auto& pol) { return library; })

// A call log that function objects called from several threads share.
struct locked_log {
    const element_index* where;
    std::vector<long>* calls; // null: nothing logged
    std::mutex* m;
    void element(const int& x) const {
        if (calls != nullptr) {
            const std::lock_guard<std::mutex> hold(*m);
            calls->push_back((*where)(&x));
        }
    }
};

// Both containers' indices and the value of every argument (see pair_log).
struct locked_pair_log {
    pair_log base;
    std::mutex* m;
    void arg(const int& x) const {
        const std::lock_guard<std::mutex> hold(*m);
        base.arg(x);
    }
};

// Calls in no fixed order, compared as a multiset.
inline void unordered(outcome& o) {
    std::sort(o.calls.begin(), o.calls.end());
}

// Calls that may be repeated (a parallel copy_if tests each element in its
// count pass and again in its copy pass), compared as a set: every element
// tested.
inline void each_at_least_once(outcome& o) {
    unordered(o);
    o.calls.erase(std::unique(o.calls.begin(), o.calls.end()), o.calls.end());
}

// ------------------------------------------------------------- function objects

// for_each: logs and changes the element.
struct visit_fn {
    locked_log log;
    void operator()(int& x) const {
        log.element(x);
        x = x * 3 + 1;
    }
};

// x < bound, or x == bound.
struct pred_fn {
    locked_log log;
    int bound;
    bool equal;
    bool operator()(const int& x) const {
        log.element(x);
        return equal ? x == bound : x < bound;
    }
};

struct less_fn {
    locked_log log;
    bool operator()(const int& a, const int& b) const {
        log.element(a);
        log.element(b);
        return a < b;
    }
};

// Parity alike: a relation other than ==.
struct parity_fn {
    bool operator()(const int& a, const int& b) const { return (a - b) % 2 == 0; }
};

// Called from several threads at once: no state.
struct constant_gen {
    locked_log log;
    int operator()() const {
        log.element(0); // an address outside the containers: index -1
        return 42;
    }
};

struct unary_pfn {
    locked_pair_log log;
    int operator()(const int& x) const {
        log.arg(x);
        return x * 2 + 1;
    }
};

// Neither associative nor commutative: transform, adjacent_difference.
struct binary_pfn {
    locked_pair_log log;
    int operator()(const int& x, const int& y) const {
        log.arg(x);
        log.arg(y);
        return (x * 3 + y) % 1000;
    }
};

struct pair_pred_fn {
    bool less;
    bool operator()(const int& x, const int& y) const { return less ? x < y : x == y; }
};

// Associative and not commutative, for the scans: the later operand unless
// it is 0. A scan that combined partial results out of order shows.
struct last_nonzero {
    int operator()(const int& a, const int& b) const { return b != 0 ? b : a; }
};

struct xor_fn {
    long operator()(long a, long b) const { return a ^ b; }
};

// ------------------------------------------------------------- bases

// A one-range algorithm: variant v is its overload (form); the arguments
// name the policy.
template <int Forms>
struct one_range {
    static int variants() { return Forms; }
    static std::string arguments(int, const case_params& p) {
        return std::string("policy ") + policy_name(p);
    }
};

template <class Sub>
locked_log log_for(Sub& s, const case_params&, outcome& o, std::mutex& m) {
    const locked_log l = {&s.where(), &o.calls, &m};
    return l;
}

// A two-range algorithm over the harness's second ranges (paired_algo): the
// first range's end, a sentinel or a const_iterator there, is brought to an
// iterator (the policy overloads take iterators only).
// Each of the group's five kinds of second range runs its own overload, so
// that up to five overloads all run: paired_algo hands go() the kind as F
// (forms = kind_count), and overload_for(F) picks the overload.
constexpr std::size_t slot_of(int group, std::size_t kind) {
    std::size_t i = 0;
    while (i != 4 && static_cast<std::size_t>(second_kinds[group][i]) != kind) {
        ++i;
    }
    return i;
}

template <class A>
struct two_ranges : paired_algo<A> {
    static constexpr std::size_t forms = kind_count;
    static constexpr std::size_t overload_for(std::size_t kind) {
        return slot_of(A::group, kind) % A::overloads;
    }
    static std::string variant(int v) {
        return std::string("second range ") + kind_name(paired_algo<A>::kind(v)) + ", " +
               A::form_name(static_cast<std::size_t>(v) % A::overloads);
    }
    static std::string arguments(int v, const case_params& p) {
        const kind_t k = paired_algo<A>::kind(v);
        return std::string("policy ") + policy_name(p) + ", second " + kind_name(k) + " of " +
               std::to_string(p.two[k].size()) + " from " + std::to_string(p.two_start[k]) +
               ", length " + std::to_string(p.two_len[k]);
    }
};

inline locked_pair_log pair_log_for(const pair_log& log, std::mutex& m) {
    const locked_pair_log l = {log, &m};
    return l;
}

// The lists, in two translation units.
std::vector<algorithm> one_range_algorithms();
std::vector<algorithm> two_range_algorithms();

} // namespace parallel
} // namespace differential

#endif // TESSEL_TESTS_DIFFERENTIAL_PARALLEL_HPP
