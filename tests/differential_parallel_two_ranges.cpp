// SPDX-License-Identifier: MIT
// The execution-policy overloads over two ranges, or a range and an output,
// in the differential test (see differential_parallel.hpp). Each variant is
// a kind of second range (flat, one and two levels of segments, the
// library's deque, std::deque), laid out apart from the first, with the
// overload fixed by the kind as in differential.hpp.
#include "differential_parallel.hpp"

namespace differential {
namespace parallel {

namespace {

// In every go(): the first range as [first, l), iterators of one type.
#define PAR_GO_ARGS                                                                                \
    It first, S last, D &d, std::size_t at, std::size_t len, bool, const pair_log &plain,          \
        const case_params &p, outcome &o
// Declares the names the rest of each go() relies on, so it is expanded once per function, and the
// use supplies the closing semicolon. The mutex comes before the log built on it and therefore
// outlives it. The casts to void keep forms that ignore len or the log from warning about unused
// names.
#define PAR_FIRST                                                                                  \
    constexpr std::size_t G = overload_for(F);                                                     \
    const It l = unwrap(first, last);                                                              \
    std::mutex m;                                                                                  \
    const locked_pair_log log = pair_log_for(plain, m);                                            \
    (void)len, (void)log

// Plain copies with no operation to log, so what a form reports is the position where the output
// ended.
struct algo_copy : two_ranges<algo_copy> {
    static const char* name() { return "segmented_copy/move/copy_n (policy)"; }
    // Has to agree with the branches of go() and with form_name(): G runs from 0 to overloads - 1,
    // and the final else takes the last value.
    static constexpr std::size_t overloads = 3;
    static std::string form_name(std::size_t f) {
        return f == 0 ? "copy" : f == 1 ? "move" : "copy_n, int count";
    }
    // F is the kind of second range, which PAR_FIRST turns into the form G. The forms are told
    // apart with if constexpr, so each instantiation holds the calls of one form.
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(PAR_GO_ARGS) {
        PAR_FIRST;
        const auto out = d.at(at);
        if constexpr (G == 0) {
            // The returned iterator becomes an index into the second container, a number that can
            // be compared between two runs that use separate containers.
            o.position = d.index_of(
                PAR_CALL(std::copy(first, l, out), tc::segmented_copy(pol, first, l, out)));
        } else if constexpr (G == 1) {
            o.position = d.index_of(
                PAR_CALL(std::move(first, l, out), tc::segmented_move(pol, first, l, out)));
        } else {
            // A count of zero or less copies nothing.
            const int n = static_cast<int>(p.count);
            // The guard stands on the standard side alone. The library receives n as drawn, so for
            // a count such as -2 it has to return out by itself. This form does not pass l, so the
            // count must not exceed the elements available from first.
            o.position = d.index_of(PAR_CALL(n > 0 ? std::copy_n(first, n, out) : out,
                                             tc::segmented_copy_n(pol, first, n, out)));
        }
    }
};

// copy_if, remove_copy(_if), replace_copy(_if): x < bound, or the value.
// Every element is tested (a parallel run tests in a counting pass and
// again in the copying pass: O(N) applications).
struct algo_copy_if : two_ranges<algo_copy_if> {
    static const int group = 1;
    static const char* name() {
        return "segmented_copy_if/remove_copy(_if)/replace_copy(_if) (policy)";
    }
    static constexpr std::size_t overloads = 5;
    static std::string form_name(std::size_t f) {
        // In the order of the branches in go(). The index is not checked, so a new form needs a
        // name here, a branch there and a larger overloads.
        static const char* const names[] = {"copy_if", "remove_copy", "remove_copy_if",
                                            "replace_copy", "replace_copy_if"};
        return names[f];
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(PAR_GO_ARGS) {
        PAR_FIRST;
        // The predicate sees one element at a time, so it gets a log made from the first half of
        // the pair log. It appends to o.calls under the same mutex as the pair log, because tasks
        // on several threads may test elements at once.
        const locked_log one = {plain.first, &o.calls, &m};
        const pred_fn pred = {one, p.bound, false};
        const auto out = d.at(at);
        if constexpr (G == 0) {
            o.position = d.index_of(PAR_CALL(std::copy_if(first, l, out, pred),
                                             tc::segmented_copy_if(pol, first, l, out, pred)));
        } else if constexpr (G == 1) {
            // Selects by value, not by predicate, so pred is not called and the call log stays
            // empty in this form.
            o.position =
                d.index_of(PAR_CALL(std::remove_copy(first, l, out, p.old_value),
                                    tc::segmented_remove_copy(pol, first, l, out, p.old_value)));
        } else if constexpr (G == 2) {
            // Keeps what copy_if would drop. With a bound of 5, the elements 3 7 5 give 7 5 here
            // and 3 in copy_if.
            o.position =
                d.index_of(PAR_CALL(std::remove_copy_if(first, l, out, pred),
                                    tc::segmented_remove_copy_if(pol, first, l, out, pred)));
        } else if constexpr (G == 3) {
            // Writes one output per input, replaced or not, so the end position depends on the
            // length alone and a wrong replacement shows in the contents. For example, 3 7 3 with
            // old value 3 and new value 9 becomes 9 7 9.
            o.position = d.index_of(
                PAR_CALL(std::replace_copy(first, l, out, p.old_value, p.value),
                         tc::segmented_replace_copy(pol, first, l, out, p.old_value, p.value)));
        } else {
            o.position = d.index_of(
                PAR_CALL(std::replace_copy_if(first, l, out, pred, p.value),
                         tc::segmented_replace_copy_if(pol, first, l, out, pred, p.value)));
        }
        // Has to follow the algorithm call, once the log is filled. The sequential side tests an
        // element once and a parallel run may test it twice, so exact call counts cannot be
        // compared.
        each_at_least_once(o);
    }
};

// Unary into the second container; binary from the second container
// written over the first range (the output may be a source); swap_ranges.
// The operations are called once per element (compared as a multiset).
struct algo_transform : two_ranges<algo_transform> {
    static const char* name() { return "segmented_transform/swap_ranges (policy)"; }
    static constexpr std::size_t overloads = 3;
    static std::string form_name(std::size_t f) {
        return f == 0   ? "transform, unary"
               : f == 1 ? "transform, binary, written over the first range"
                        : "swap_ranges";
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(PAR_GO_ARGS) {
        PAR_FIRST;
        if constexpr (G == 0) {
            // The operation carries the locked pair log, since tasks may call it at the same time.
            const unary_pfn op = {log};
            o.position = d.index_of(PAR_CALL(std::transform(first, l, d.at(at), op),
                                             tc::segmented_transform(pol, first, l, d.at(at), op)));
        } else if constexpr (G == 1) {
            const binary_pfn op = {log};
            // The output starts exactly at the first source, which the standard allows for
            // transform: an element is read before its own slot is overwritten. An output shifted
            // by one or more would let a task read values already replaced.
            const It r = PAR_CALL(std::transform(first, l, d.at(at), first, op),
                                  tc::segmented_transform(pol, first, l, d.at(at), first, op));
            // The end iterator belongs to the first range here, so d.index_of() cannot take it.
            // The distance from first is recorded instead, and a complete run gives the length of
            // the range.
            o.result = std::distance(first, r);
        } else {
            // Both ranges are changed and no operation is called, so this form leaves the log
            // empty.
            o.position = d.index_of(PAR_CALL(std::swap_ranges(first, l, d.at(at)),
                                             tc::segmented_swap_ranges(pol, first, l, d.at(at))));
        }
        // Tasks finish in no fixed order, so the order of the logged calls carries no meaning.
        // This runs after the call, when the log is complete.
        unordered(o);
    }
};

// equal and mismatch: the second range by its start or by both ends, with ==
// or a predicate; lexicographical_compare.
struct algo_compare : two_ranges<algo_compare> {
    static const int group = 1;
    static const char* name() {
        return "segmented_equal/mismatch/lexicographical_compare (policy)";
    }
    static constexpr std::size_t overloads = 5;
    static std::string form_name(std::size_t f) {
        static const char* const names[] = {
            "equal and mismatch, second by its start, ==",
            "equal and mismatch, second by its start, predicate",
            "equal and mismatch, both ends, ==", "equal and mismatch, both ends, predicate",
            "lexicographical_compare, < and a comparator"};
        return names[f];
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(PAR_GO_ARGS) {
        PAR_FIRST;
        // One predicate type serves both purposes, with the flag choosing between equality and
        // less-than. Neither object is given a log: how many pairs are compared before a
        // difference is found may vary with the split into tasks.
        const pair_pred_fn eq = {false};
        const pair_pred_fn lt = {true};
        const auto f2 = d.at(at);
        // The second range is as long as len says, so at + len must not pass the end of the
        // container. It may be the end itself, as the iterator is a bound and is not read.
        const auto l2 = d.at(at + len);
        if constexpr (G == 0) {
            // Neither algorithm writes, so equal and mismatch can run one after the other over the
            // same data and iterators.
            o.result = PAR_CALL(std::equal(first, l, f2), tc::segmented_equal(pol, first, l, f2));
            const auto r =
                PAR_CALL(std::mismatch(first, l, f2), tc::segmented_mismatch(pol, first, l, f2));
            // Packs both halves of the returned pair into one number: a mismatch at offset 3 of
            // the first range and index 8 of the second container gives 3008. With no mismatch,
            // both halves are the ends of their ranges.
            o.position = std::distance(first, r.first) * 1000 + d.index_of(r.second);
        } else if constexpr (G == 1) {
            o.result =
                PAR_CALL(std::equal(first, l, f2, eq), tc::segmented_equal(pol, first, l, f2, eq));
            const auto r = PAR_CALL(std::mismatch(first, l, f2, eq),
                                    tc::segmented_mismatch(pol, first, l, f2, eq));
            o.position = std::distance(first, r.first) * 1000 + d.index_of(r.second);
        } else if constexpr (G == 2) {
            // Here the library is given both ends of the second range and has to respect the
            // second one as well, where the forms above rely on the first range for the length.
            o.result =
                PAR_CALL(std::equal(first, l, f2, l2), tc::segmented_equal(pol, first, l, f2, l2));
            const auto r = PAR_CALL(std::mismatch(first, l, f2, l2),
                                    tc::segmented_mismatch(pol, first, l, f2, l2));
            o.position = std::distance(first, r.first) * 1000 + d.index_of(r.second);
        } else if constexpr (G == 3) {
            o.result = PAR_CALL(std::equal(first, l, f2, l2, eq),
                                tc::segmented_equal(pol, first, l, f2, l2, eq));
            const auto r = PAR_CALL(std::mismatch(first, l, f2, l2, eq),
                                    tc::segmented_mismatch(pol, first, l, f2, l2, eq));
            o.position = std::distance(first, r.first) * 1000 + d.index_of(r.second);
        } else {
            o.result = PAR_CALL(std::lexicographical_compare(first, l, f2, l2),
                                tc::segmented_lexicographical_compare(pol, first, l, f2, l2));
            // o.position holds a truth value here, not an index, which lets one case compare the
            // answers of both overloads.
            o.position = PAR_CALL(std::lexicographical_compare(first, l, f2, l2, lt),
                                  tc::segmented_lexicographical_compare(pol, first, l, f2, l2, lt));
        }
    }
};

// transform_reduce over two ranges: + and *, or + and a product that is
// neither associative nor commutative (each pair's term is fixed, the sum
// may be grouped as the tasks like).
struct algo_transform_reduce2 : two_ranges<algo_transform_reduce2> {
    static const char* name() { return "segmented_transform_reduce, two ranges (policy)"; }
    static constexpr std::size_t overloads = 2;
    static std::string form_name(std::size_t f) {
        return f != 0 ? "+ and an operation" : "+ and *";
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(PAR_GO_ARGS) {
        PAR_FIRST;
        // Logged through the lock because tasks may call it concurrently, even though the log is
        // dropped at the end.
        const binary_pfn op = {log};
        const auto f2 = d.at(at);
        if constexpr (G == 0) {
            // The type of the initial value is the type of the running sum, hence the cast to
            // long. The value must enter once, not once per task: with 5 and the ranges 1 2 3 and
            // 4 5 6 the result is 5 + 4 + 10 + 18 = 37, while two tasks each adding it would give
            // 42.
            o.result = PAR_CALL(
                std::inner_product(first, l, f2, static_cast<long>(p.value)),
                tc::segmented_transform_reduce(pol, first, l, f2, static_cast<long>(p.value)));
        } else {
            // inner_product serves as the reference because it folds strictly from left to right.
            // Both calls take the summing operation first and the pairing operation second.
            o.result = PAR_CALL(
                std::inner_product(first, l, f2, static_cast<long>(p.value), std::plus<>(), op),
                tc::segmented_transform_reduce(pol, first, l, f2, static_cast<long>(p.value),
                                               std::plus<>(), op));
        }
        o.calls.clear(); // O(N) applications, not exactly N
    }
};

// The scans, with + or an associative operation that is not commutative,
// and adjacent_difference (- or any operation). Partial results are
// combined as the tasks like: the calls are not compared.
struct algo_scan : two_ranges<algo_scan> {
    static const int group = 1;
    static const char* name() { return "segmented scans, adjacent_difference (policy)"; }
    static constexpr std::size_t overloads = 5;
    // Ten forms over the five kinds: the kind picks two, the parity of the
    // case's count one of them.
    static std::string form_name(std::size_t f) {
        // Kind 2, for example, is named "inclusive_scan, operation and init" for an even count and
        // "transform_exclusive_scan", entry 7, for an odd one.
        return form_pair(f) + " (even count) or " + form_pair(f + 5) + " (odd count)";
    }
    static std::string form_pair(std::size_t f) {
        // The order is that of the branches in go_form(), and the second five belong to odd
        // counts. Moving an entry without its branch would make a reported difference name the
        // wrong algorithm.
        static const char* const names[] = {"inclusive_scan, +",
                                            "inclusive_scan, operation",
                                            "inclusive_scan, operation and init",
                                            "exclusive_scan, +",
                                            "exclusive_scan, operation",
                                            "transform_inclusive_scan",
                                            "transform_inclusive_scan, init",
                                            "transform_exclusive_scan",
                                            "adjacent_difference, -",
                                            "adjacent_difference, operation"};
        return names[f];
    }
    template <bool Std, std::size_t F, class It, class S, class D>
    static void go(PAR_GO_ARGS) {
        PAR_FIRST;
        // The parity is known at run time while the form is a template argument, so both forms are
        // instantiated and one is run. With G = 1, a count of 4 runs form 1 and a count of 7 runs
        // form 6.
        if (p.count % 2 == 0) {
            go_form<Std, G>(first, l, d, at, log, p, o);
        } else {
            go_form<Std, G + 5>(first, l, d, at, log, p, o);
        }
        o.calls.clear();
    }
    // Takes l and the log from go() instead of expanding PAR_FIRST again, so the mutex in go()
    // stays alive for the whole call.
    template <bool Std, std::size_t G, class It, class D>
    static void go_form(It first, It l, D& d, std::size_t at, const locked_pair_log& log,
                        const case_params& p, outcome& o) {
        // Being associative, it gives the same result however neighbouring partial results are
        // grouped. Not being commutative, it exposes a run that combines them in the wrong order.
        const last_nonzero op;
        const unary_pfn t = {log};
        const binary_pfn diff = {log};
        const auto out = d.at(at);
        const int init = p.value;
        if constexpr (G == 0) {
            o.position = d.index_of(PAR_CALL(std::inclusive_scan(first, l, out),
                                             tc::segmented_inclusive_scan(pol, first, l, out)));
        } else if constexpr (G == 1) {
            o.position = d.index_of(PAR_CALL(std::inclusive_scan(first, l, out, op),
                                             tc::segmented_inclusive_scan(pol, first, l, out, op)));
        } else if constexpr (G == 2) {
            o.position =
                d.index_of(PAR_CALL(std::inclusive_scan(first, l, out, op, init),
                                    tc::segmented_inclusive_scan(pol, first, l, out, op, init)));
        } else if constexpr (G == 3) {
            // Element i of the output leaves out input i: 1 2 3 with an initial value of 10 gives
            // 10 11 13, where an inclusive scan without one gives 1 3 6. An empty range writes
            // nothing, not even the initial value.
            o.position =
                d.index_of(PAR_CALL(std::exclusive_scan(first, l, out, init),
                                    tc::segmented_exclusive_scan(pol, first, l, out, init)));
        } else if constexpr (G == 4) {
            // The initial value comes before the operation in the exclusive scans and after it in
            // the inclusive ones.
            o.position =
                d.index_of(PAR_CALL(std::exclusive_scan(first, l, out, init, op),
                                    tc::segmented_exclusive_scan(pol, first, l, out, init, op)));
        } else if constexpr (G == 5) {
            o.position = d.index_of(PAR_CALL(
                std::transform_inclusive_scan(first, l, out, std::plus<>(), t),
                tc::segmented_transform_inclusive_scan(pol, first, l, out, std::plus<>(), t)));
        } else if constexpr (G == 6) {
            // The initial value is combined as it is, without passing through t, so a task that
            // starts the scan must transform the elements and not the initial value.
            o.position = d.index_of(
                PAR_CALL(std::transform_inclusive_scan(first, l, out, op, t, init),
                         tc::segmented_transform_inclusive_scan(pol, first, l, out, op, t, init)));
        } else if constexpr (G == 7) {
            o.position = d.index_of(
                PAR_CALL(std::transform_exclusive_scan(first, l, out, init, op, t),
                         tc::segmented_transform_exclusive_scan(pol, first, l, out, init, op, t)));
        } else if constexpr (G == 8) {
            // The first element is copied and the others have their predecessor subtracted: 4 7 5
            // gives 4 3 -2. A task that starts inside the range therefore needs the input element
            // just before its own part.
            o.position =
                d.index_of(PAR_CALL(std::adjacent_difference(first, l, out),
                                    tc::segmented_adjacent_difference(pol, first, l, out)));
        } else {
            // The operation receives the current element first and the previous one second, and
            // swapping them would change the result of an operation that is not commutative.
            o.position =
                d.index_of(PAR_CALL(std::adjacent_difference(first, l, out, diff),
                                    tc::segmented_adjacent_difference(pol, first, l, out, diff)));
        }
    }
};

#undef PAR_GO_ARGS
#undef PAR_FIRST

} // namespace

// An algorithm above takes part in the test once it is named here. main() appends this list to the
// one-range algorithms and passes the whole to run_cases().
std::vector<algorithm> two_range_algorithms() {
    return {
        entry<algo_copy>(),    entry<algo_copy_if>(),           entry<algo_transform>(),
        entry<algo_compare>(), entry<algo_transform_reduce2>(), entry<algo_scan>(),
    };
}

} // namespace parallel
} // namespace differential
