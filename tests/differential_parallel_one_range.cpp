// SPDX-License-Identifier: MIT
// The execution-policy overloads over one range in the differential test
// (see differential_parallel.hpp).
#include "differential_parallel.hpp"

namespace differential {
namespace parallel {

namespace {

// Each run(): the range [first, last) of the case as iterators of the
// container (Std = false) or of the reference vector (Std = true).
#define PAR_RANGE                                                                                  \
    const auto first = s.at(p.first);                                                              \
    const auto last = s.at(p.last);                                                                \
    std::mutex m;                                                                                  \
    const locked_log log = log_for(s, p, o, m);                                                    \
    (void)log

// Every element visited exactly once.
struct algo_for_each : one_range<2> {
    static const char* name() { return "segmented_for_each/for_each_n (policy)"; }
    static std::string variant(int v) { return v != 0 ? "for_each_n" : "for_each"; }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        // The macro turns the case's two indices into iterators and declares the mutex that the
        // log points to. That mutex is local to this run, so the algorithm must be done with its
        // copies of the function object before the call returns.
        PAR_RANGE;
        // The algorithms take the object by value. Its copies still share one call log, because
        // they hold pointers to the log and the mutex.
        const visit_fn f = {log};
        if (v == 0) {
            // Neither side's return value is kept, so the evidence is the changed elements and the
            // calls. As x becomes x * 3 + 1, a 2 visited once reads 7, visited twice 22, and
            // missed stays 2.
            PAR_CALL(std::for_each(first, last, f), tc::segmented_for_each(pol, first, last, f));
        } else {
            // The count must not be negative.
            const long n = std::max(p.count, 0L);
            // The returned iterator is one past the last element visited, or first when n is 0. It
            // is stored as an index because iterators into two different containers cannot be
            // compared.
            o.position = s.index_of(
                PAR_CALL(std::for_each_n(first, n, f), tc::segmented_for_each_n(pol, first, n, f)));
        }
        // Tasks append in whatever order they get the lock. Sorting the reference's log the same
        // way makes both lists equal when the visits agree, while a missed or repeated element
        // still leaves them different.
        unordered(o);
    }
};

// fill, fill_n, generate, generate_n; the counts may be negative (nothing
// is written, first comes back).
struct algo_fill_generate : one_range<4> {
    static const char* name() { return "segmented_fill/generate(_n) (policy)"; }
    static std::string variant(int v) {
        // The order must follow the switch in run(), where v picks the call, or a failure would be
        // reported under another algorithm's name.
        static const char* const names[] = {"fill", "fill_n", "generate", "generate_n"};
        return names[v];
    }
    static std::string arguments(int v, const case_params& p) {
        // Both values are printed for all four forms, though fill uses no count and the generate
        // forms use no value.
        return one_range<4>::arguments(v, p) + ", count " + std::to_string(p.count) + ", value " +
               std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        // The generator returns the same number on every call, since tasks may call it in any
        // order and a running counter would then give differing elements. Its log entries are all
        // alike too, so they tell how many values were asked for, not for which elements.
        const constant_gen g = {log};
        // A negative count is passed on as it is, unlike in for_each_n, because fill_n and
        // generate_n define it as a call that does nothing.
        const int n = static_cast<int>(p.count);
        switch (v) {
        case 0:
            PAR_CALL(std::fill(first, last, p.value),
                     tc::segmented_fill(pol, first, last, p.value));
            break;
        case 1:
            // The result is first + n, or first when n is not positive: starting at index 2, a
            // count of 5 gives 7 and a count of -3 gives 2.
            o.position = s.index_of(PAR_CALL(std::fill_n(first, n, p.value),
                                             tc::segmented_fill_n(pol, first, n, p.value)));
            break;
        case 2:
            PAR_CALL(std::generate(first, last, g), tc::segmented_generate(pol, first, last, g));
            break;
        default:
            o.position = s.index_of(
                PAR_CALL(std::generate_n(first, n, g), tc::segmented_generate_n(pol, first, n, g)));
            break;
        }
        // The two fill forms call no function object, so their logs are empty on both sides. For
        // the generate forms this compares the number of calls.
        unordered(o);
    }
};

// replace, replace_if (x < bound: every element tested once).
struct algo_replace : one_range<2> {
    static const char* name() { return "segmented_replace(_if) (policy)"; }
    static std::string variant(int v) { return v != 0 ? "replace_if" : "replace"; }
    static std::string arguments(int v, const case_params& p) {
        return one_range<2>::arguments(v, p) + ", old " + std::to_string(p.old_value) + ", x < " +
               std::to_string(p.bound) + ", new " + std::to_string(p.value);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        // The false selects x < bound. With bound 5 and new value 1 a replaced element passes the
        // test again, so testing it twice would not show in the values, but it does in the log.
        const pred_fn pred = {log, p.bound, false};
        if (v == 0) {
            // This form compares with == and no function object, so it is checked through the
            // elements alone.
            PAR_CALL(std::replace(first, last, p.old_value, p.value),
                     tc::segmented_replace(pol, first, last, p.old_value, p.value));
        } else {
            PAR_CALL(std::replace_if(first, last, pred, p.value),
                     tc::segmented_replace_if(pol, first, last, pred, p.value));
        }
        unordered(o);
    }
};

// count (the value), count_if (x < bound: every element tested once).
struct algo_count : one_range<2> {
    static const char* name() { return "segmented_count(_if) (policy)"; }
    static std::string variant(int v) { return v != 0 ? "count_if" : "count"; }
    static std::string arguments(int v, const case_params& p) {
        return one_range<2>::arguments(v, p) + ", value " + std::to_string(p.old_value) + ", x < " +
               std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        const pred_fn pred = {log, p.bound, false};
        if (v == 0) {
            // The number of matches goes into result, as there is no position to report. Nothing
            // is logged here.
            o.result = PAR_CALL(std::count(first, last, p.old_value),
                                tc::segmented_count(pol, first, last, p.old_value));
        } else {
            // For the elements 1, 5, 3 and bound 5 the count is 2, as the bound itself does not
            // match.
            o.result = PAR_CALL(std::count_if(first, last, pred),
                                tc::segmented_count_if(pol, first, last, pred));
        }
        // The log catches what the total can hide: a stretch with no element below the bound adds
        // 0 whether it is tested once, twice or not at all.
        unordered(o);
    }
};

// The searches for one element and the quantifiers: the first hit, however
// many elements the tasks tested (the calls are not compared).
struct algo_find : one_range<6> {
    static const char* name() { return "segmented_find(_if, _if_not), all/any/none_of (policy)"; }
    static std::string variant(int v) {
        static const char* const names[] = {"find",   "find_if", "find_if_not",
                                            "all_of", "any_of",  "none_of"};
        return names[v];
    }
    static std::string arguments(int v, const case_params& p) {
        return one_range<6>::arguments(v, p) + ", value " + std::to_string(p.value) +
               ", x == " + std::to_string(p.bound) + " (find_if), x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        // Equality makes hits rarer than x < bound does, so find_if can have to search further
        // before its first hit.
        const pred_fn eq = {log, p.bound, true};
        const pred_fn lt = {log, p.bound, false};
        switch (v) {
        case 0:
            o.position = s.index_of(PAR_CALL(std::find(first, last, p.value),
                                             tc::segmented_find(pol, first, last, p.value)));
            break;
        case 1:
            // Without a hit, as on an empty range, the result is last, so "not found" is compared
            // as a position like the others.
            o.position = s.index_of(PAR_CALL(std::find_if(first, last, eq),
                                             tc::segmented_find_if(pol, first, last, eq)));
            break;
        case 2:
            // The hit is the first element that is not below the bound: for 1, 4, 7, 2 and bound 5
            // it is index 2.
            o.position = s.index_of(PAR_CALL(std::find_if_not(first, last, lt),
                                             tc::segmented_find_if_not(pol, first, last, lt)));
            break;
        case 3:
            // The three quantifiers answer yes or no, so they fill result and leave position
            // alone. On an empty range all_of and none_of are true and any_of is false.
            o.result =
                PAR_CALL(std::all_of(first, last, lt), tc::segmented_all_of(pol, first, last, lt));
            break;
        case 4:
            o.result =
                PAR_CALL(std::any_of(first, last, lt), tc::segmented_any_of(pol, first, last, lt));
            break;
        default:
            o.result = PAR_CALL(std::none_of(first, last, lt),
                                tc::segmented_none_of(pol, first, last, lt));
            break;
        }
        // The sequential search stops at its first hit, while other tasks may already have tested
        // elements beyond it. The logs can therefore differ with both answers right, and both are
        // emptied.
        o.calls.clear();
    }
};

// find_end (== or same parity) and adjacent_find (== or same parity): the
// position of the last, or first, match, which may straddle two runs.
struct algo_find_end : one_range<4> {
    static const char* name() { return "segmented_find_end/adjacent_find (policy)"; }
    static std::string variant(int v) {
        // The half v / 2 names the algorithm and the remainder v % 2 the relation, so 3 is
        // adjacent_find with same parity. The cases in run() keep this numbering.
        return std::string(v / 2 != 0 ? "adjacent_find" : "find_end") +
               (v % 2 != 0 ? ", same parity" : ", ==");
    }
    static std::string arguments(int v, const case_params& p) {
        return one_range<4>::arguments(v, p) + ", pattern " + list(p.pattern);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        // This relation keeps no log, so calls stays empty in all four forms and needs no clearing
        // at the end.
        const parity_fn same;
        // The pattern is passed as a plain pointer range, the same one to both sides. When it is
        // empty, pf equals pl and find_end returns last.
        const int* const pf = p.pattern.data();
        const int* const pl = pf + p.pattern.size();
        switch (v) {
        case 0:
            o.position = s.index_of(PAR_CALL(std::find_end(first, last, pf, pl),
                                             tc::segmented_find_end(pol, first, last, pf, pl)));
            break;
        case 1:
            // Parity matches more places than == does. In 1, 2, 3, 4 the pattern 1, 2 is last
            // found at index 0 by ==, but at index 2 by parity.
            o.position =
                s.index_of(PAR_CALL(std::find_end(first, last, pf, pl, same),
                                    tc::segmented_find_end(pol, first, last, pf, pl, same)));
            break;
        case 2:
            o.position = s.index_of(PAR_CALL(std::adjacent_find(first, last),
                                             tc::segmented_adjacent_find(pol, first, last)));
            break;
        default:
            // In 1, 3, 3 the first pair of equal parity starts at index 0, the first equal pair at
            // index 1. Without a pair the result is last.
            o.position = s.index_of(PAR_CALL(std::adjacent_find(first, last, same),
                                             tc::segmented_adjacent_find(pol, first, last, same)));
            break;
        }
    }
};

// min_element, max_element (the first extreme), minmax_element (the first
// smallest, the last largest): default order or a comparator.
struct algo_extremes : one_range<6> {
    static const char* name() { return "segmented_min/max/minmax_element (policy)"; }
    static std::string variant(int v) {
        static const char* const names[] = {"min_element", "max_element", "minmax_element"};
        return std::string(names[v / 2]) + (v % 2 != 0 ? ", comparator" : ", default order");
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        // The comparator orders as the default does, so both forms of an algorithm must agree; it
        // exercises the overload that takes a function object.
        const less_fn comp = {log};
        switch (v) {
        case 0:
            // Ties test how the tasks' partial answers are joined: in 4, 1, 4, 1 the smallest must
            // be index 1 and the largest, from max_element, index 0.
            o.position = s.index_of(PAR_CALL(std::min_element(first, last),
                                             tc::segmented_min_element(pol, first, last)));
            break;
        case 1:
            o.position = s.index_of(PAR_CALL(std::min_element(first, last, comp),
                                             tc::segmented_min_element(pol, first, last, comp)));
            break;
        case 2:
            o.position = s.index_of(PAR_CALL(std::max_element(first, last),
                                             tc::segmented_max_element(pol, first, last)));
            break;
        case 3:
            o.position = s.index_of(PAR_CALL(std::max_element(first, last, comp),
                                             tc::segmented_max_element(pol, first, last, comp)));
            break;
        // The braces limit r to this case; without them the jump to default would cross its
        // initialization, which does not compile.
        case 4: {
            const auto r = PAR_CALL(std::minmax_element(first, last),
                                    tc::segmented_minmax_element(pol, first, last));
            o.position = s.index_of(r.first);
            // An outcome has one position, so the second iterator's index goes into result. For 4,
            // 1, 4, 1 the pair is 1 and 2, where max_element alone gives 0.
            o.result = s.index_of(r.second);
            break;
        }
        default: {
            const auto r = PAR_CALL(std::minmax_element(first, last, comp),
                                    tc::segmented_minmax_element(pol, first, last, comp));
            o.position = s.index_of(r.first);
            o.result = s.index_of(r.second);
            break;
        }
        }
        // How many comparisons are made, and between which elements, depends on how the range is
        // split, so the comparator's log is dropped.
        o.calls.clear();
    }
};

// is_sorted, is_sorted_until (default order or a comparator), is_partitioned
// (x < bound).
struct algo_sorted : one_range<5> {
    static const char* name() { return "segmented_is_sorted(_until)/is_partitioned (policy)"; }
    static std::string variant(int v) {
        static const char* const names[] = {"is_sorted", "is_sorted, comparator", "is_sorted_until",
                                            "is_sorted_until, comparator", "is_partitioned"};
        return names[v];
    }
    static std::string arguments(int v, const case_params& p) {
        // The bound is printed for all five forms, but only is_partitioned uses it.
        return one_range<5>::arguments(v, p) + ", x < " + std::to_string(p.bound);
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        const less_fn comp = {log};
        const pred_fn pred = {log, p.bound, false};
        switch (v) {
        case 0:
            o.result =
                PAR_CALL(std::is_sorted(first, last), tc::segmented_is_sorted(pol, first, last));
            break;
        case 1:
            o.result = PAR_CALL(std::is_sorted(first, last, comp),
                                tc::segmented_is_sorted(pol, first, last, comp));
            break;
        case 2:
            // The position is that of the first element smaller than the one before it, or last:
            // 1, 3, 2, 4 gives index 2. Equal neighbours count as sorted, and the answer must not
            // depend on where the range is split.
            o.position = s.index_of(PAR_CALL(std::is_sorted_until(first, last),
                                             tc::segmented_is_sorted_until(pol, first, last)));
            break;
        case 3:
            o.position =
                s.index_of(PAR_CALL(std::is_sorted_until(first, last, comp),
                                    tc::segmented_is_sorted_until(pol, first, last, comp)));
            break;
        default:
            // True when no element below the bound follows one that is not below it. With bound 5,
            // 4, 1, 9, 7 passes though unsorted, and 1, 7, 4 fails.
            o.result = PAR_CALL(std::is_partitioned(first, last, pred),
                                tc::segmented_is_partitioned(pol, first, last, pred));
            break;
        }
        // The sequential calls can stop at the first break, while tasks may look past it, so the
        // logs are not comparable.
        o.calls.clear();
    }
};

// reduce (no initial value, an initial value, xor), transform_reduce over
// one range (+ and x * x + 1); the reference is the left fold: the
// operations are associative and commutative, so any grouping agrees.
struct algo_reduce : one_range<4> {
    static const char* name() { return "segmented_reduce/transform_reduce (policy)"; }
    static std::string variant(int v) {
        static const char* const names[] = {"reduce", "reduce, init", "reduce, init and xor",
                                            "transform_reduce, + and x * x + 1"};
        return names[v];
    }
    template <bool Std, class Sub>
    static void run(int v, Sub& s, const case_params& p, outcome& o) {
        PAR_RANGE;
        const xor_fn x;
        const square_plus_one sq;
        switch (v) {
        case 0:
            // Without an initial value reduce starts from a value-initialized element, which for
            // int is the 0 given to the reference.
            o.result =
                PAR_CALL(std::accumulate(first, last, 0), tc::segmented_reduce(pol, first, last));
            break;
        case 1:
            // The initial value must enter exactly once, however many tasks there are: 1, 3 gives
            // 1004, and 2004 if two tasks each added it. Being a long, it also makes the
            // reference's sum a long. An empty range gives 1000.
            o.result = PAR_CALL(std::accumulate(first, last, 1000L),
                                tc::segmented_reduce(pol, first, last, 1000L));
            break;
        case 2:
            // With xor the elements 1, 3 give 1002. An initial value used twice would cancel
            // itself out and leave 2.
            o.result = PAR_CALL(std::accumulate(first, last, 1000L, x),
                                tc::segmented_reduce(pol, first, last, 1000L, x));
            break;
        default:
            // The reference transforms the element alone, not the running sum: 1, 2 gives 5 + 2 +
            // 5 = 12. Applying the square to a partial sum as well would change the result.
            o.result =
                PAR_CALL(std::accumulate(first, last, 5L, [&](long a, int e) { return a + sq(e); }),
                         tc::segmented_transform_reduce(pol, first, last, 5L, std::plus<>(), sq));
            break;
        }
    }
};

#undef PAR_RANGE

} // namespace

// A struct above takes part in the test only through its entry here. The structs sit in an unnamed
// namespace, so their names may be reused in other translation units.
std::vector<algorithm> one_range_algorithms() {
    return {
        entry<algo_for_each>(), entry<algo_fill_generate>(), entry<algo_replace>(),
        entry<algo_count>(),    entry<algo_find>(),          entry<algo_find_end>(),
        entry<algo_extremes>(), entry<algo_sorted>(),        entry<algo_reduce>(),
    };
}

} // namespace parallel
} // namespace differential
