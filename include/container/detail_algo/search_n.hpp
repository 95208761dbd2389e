// SPDX-License-Identifier: MIT
/// \file
/// \brief `segmented_search_n`: the start of the first run of `count`
/// consecutive elements of a range equal to a value (or related to it by a
/// predicate).
//
// The segmented find looks for the next element that matches; from there
// the run is counted piece by piece (it may straddle any number of
// segments) until it is long enough, meets an element that does not match
// (the search then goes on after that element) or meets the end. Each
// element is tested at most once.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_SEARCH_N_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_SEARCH_N_HPP

#include <container/detail_algo/call_checks.hpp>
#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/find.hpp>
#include <container/detail_algo/predicates.hpp>
#include <container/detail_algo/range_access.hpp>
#include <container/detail_algo/segmented_iterator.hpp>
#include <container/detail_algo/walks/segmented_walk.hpp>

#include <container/detail_algo/iterator_base.hpp>
#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// pred(x, value): what the run is made of.
template <class Pred, class T>
struct matches_value {
    Pred* pred;
    const T* value;
    template <class X>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const X& x) const {
        return (*pred)(x, *value);
    }
};

// Counts matching elements from a until `left` more have matched (stops
// there) or one does not match (stops on it, with broken set).
template <class Test, class D>
struct run_count {
    Test test;
    D left;
    bool broken;
};

template <class It, class S, class Test, class D>
TESSEL_CONTAINER_CONSTEXPR inline It count_run(It a, S b, run_count<Test, D>& run,
                                               non_segmented_iterator_tag) {
    for (; a != b && run.left != 0; ++a, (void)--run.left) {
        if (!run.test(*a)) {
            run.broken = true;
            break;
        }
    }
    return a;
}

template <class It, class Test, class D>
TESSEL_CONTAINER_CONSTEXPR It count_run(It a, It b, run_count<Test, D>& run,
                                        segmented_iterator_tag);

template <class Test, class D>
struct count_run_step {
    run_count<Test, D>& run;
    template <class L>
    TESSEL_CONTAINER_CONSTEXPR L operator()(L a, L b) {
        return count_run(a, b, run, typename segmentation_of<L>::type());
    }
};

template <class It, class Test, class D>
TESSEL_CONTAINER_CONSTEXPR inline It count_run(It a, It b, run_count<Test, D>& run,
                                               segmented_iterator_tag) {
    count_run_step<Test, D> step = {run};
    return segmented_walk_until(a, b, step);
}

template <class It, class S, class D, class Test>
TESSEL_CONTAINER_CONSTEXPR inline It search_n_scan(It first, S last, D count, Test test) {
    if (count <= 0) {
        return first;
    }
    for (;;) {
        first = segmented_find_if(first, last, test);
        if (first == last) {
            return first;
        }
        It next = first;
        ++next;
        run_count<Test, D> run = {test, count - 1, false};
        It stop = count_run(next, last, run, typename range_segmentation<It, S>::type());
        if (!run.broken && run.left == 0) {
            return first;
        }
        if (!run.broken) {
            return stop; // the end
        }
        first = ++stop; // past the element that broke the run
    }
}

template <class It, class S, class Size, class T, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It search_n_entry(It first, S last, Size count, const T& value,
                                                    Pred& pred) {
    typedef typename std::iterator_traits<It>::difference_type D;
    typedef range_entry<It, S> in;
    const matches_value<Pred, T> test = {&pred, &value};
    return search_n_scan(first, in::end(first, last), static_cast<D>(count), test);
}

// By ==: the test is find's "equals the value", which finds the candidates
// with find's own loop for a value (16 bytes a compare for integers).
template <class It, class S, class Size, class T>
TESSEL_CONTAINER_CONSTEXPR inline It search_n_entry(It first, S last, Size count, const T& value,
                                                    equal_elements&) {
    typedef typename std::iterator_traits<It>::difference_type D;
    typedef range_entry<It, S> in;
    const equal_to_value<T> test = {value};
    return search_n_scan(first, in::end(first, last), static_cast<D>(count), test);
}

} // namespace detail_algo

/// \ingroup nonmodifying
/// \brief The start of the first run of `count` consecutive elements `x` of
/// `[first, last)` for which `pred(x, value)` holds; `first` when
/// `count <= 0`, the end when there is no such run.
/// \tparam It A forward iterator.
/// \tparam S The type of the end: `It`, the other of an
/// `iterator`/`const_iterator` pair, or a sentinel.
/// \tparam Size An integral type (or one that converts to one).
/// \tparam T The type of the value.
/// \tparam Pred A binary predicate, called as `pred(element, value)`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param count The length of the run.
/// \param value The value.
/// \param pred The predicate.
/// \return The position of the run's first element, or the end.
/// \par Complexity
/// At most `N` applications of `pred` (each element at most once).
/// \blockpath Candidates are found with the segmented search; a run is
/// counted across segment boundaries.
/// \nothrowown
template <class It, class S, class Size, class T, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline It segmented_search_n(It first, S last, Size count,
                                                        const T& value, Pred pred) {
    return detail_algo::search_n_entry(first, last, count, value, pred);
}

/// \ingroup nonmodifying
/// \brief segmented_search_n with `x == value`.
/// \param first The first position of the range.
/// \param last The end of the range.
/// \param count The length of the run.
/// \param value The value.
/// \return The position of the run's first element, or the end.
/// \par Complexity
/// At most `N` comparisons.
/// \blockpath
/// \nothrowown
template <class It, class S, class Size, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_iterator_range<It, S>::value, It>::type
    segmented_search_n(It first, S last, Size count, const T& value) {
    detail_algo::equal_elements eq;
    return detail_algo::search_n_entry(first, last, count, value, eq);
}

/// \ingroup nonmodifying
/// \brief segmented_search_n(begin(r), end(r), count, value).
/// \param r The range (an lvalue or a borrowed range).
/// \param count The length of the run.
/// \param value The value.
/// \return A position in `r`.
/// \par Complexity
/// At most `N` comparisons.
/// \rangeform
/// \nothrowown
template <class R, class Size, class T>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range<R>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_search_n(R&& r, Size count, const T& value) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_search_n: the position found would dangle in a temporary range");
    return segmented_search_n(detail_algo::range_begin(r), detail_algo::range_end(r), count, value);
}

/// \ingroup nonmodifying
/// \brief segmented_search_n(begin(r), end(r), count, value, pred).
/// \param r The range (an lvalue or a borrowed range).
/// \param count The length of the run.
/// \param value The value.
/// \param pred The predicate, called as `pred(element, value)`.
/// \return A position in `r`.
/// \par Complexity
/// At most `N` applications of `pred`.
/// \rangeform
/// \nothrowown
template <class R, class Size, class T, class Pred>
TESSEL_CONTAINER_CONSTEXPR inline
    typename std::enable_if<detail_algo::is_range_form<R, Size>::value,
                            typename detail_algo::range_iterator<R>::type>::type
    segmented_search_n(R&& r, Size count, const T& value, Pred pred) {
    static_assert(detail_algo::is_borrowed<R>::value,
                  "segmented_search_n: the position found would dangle in a temporary range");
    return segmented_search_n(detail_algo::range_begin(r), detail_algo::range_end(r), count, value,
                              pred);
}

// A call that fits no form above is refused with a message.
TESSEL_CONTAINER_REFUSE_OTHER_CALLS(segmented_search_n)

} // namespace container
} // namespace tessel

#endif
