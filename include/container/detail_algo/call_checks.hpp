// SPDX-License-Identifier: MIT
// How a call that does not fit is refused: with one message from this
// library that names the cause and the fix, where the call enters, rather
// than an error from deep inside a walk or a list of candidates.
//
// - An argument taken as an iterator that is not one (a container given
//   with an end, an execution policy before a range, a projection taking
//   the place of the end): category_of, which every entry asks first, says
//   so.
// - first and last that do not compare (ends of two ranges): range_entry
//   says so.
// - A container given as an output or second position: the entries of the
//   two-position walks say so.
// - A call that fits no form at all (an execution policy without
//   <container/execution.hpp>, a policy before a range): every entry point
//   has a last overload, taken only when the first argument is neither an
//   iterator nor a range, whose body is the message.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_CALL_CHECKS_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_CALL_CHECKS_HPP

#include <container/detail_algo/range_access.hpp>

#include <type_traits>

namespace tessel {
namespace container {
namespace detail_algo {

// False, but only once T is known: a static_assert on it fires when its
// template is instantiated, not when it is parsed.
template <class T>
struct refused : std::false_type {};

template <class It>
struct not_an_iterator {
    static_assert(refused<It>::value,
                  "tessel::container: an argument taken as an iterator is not one (it has no "
                  "iterator category). A container goes alone in place of first and last "
                  "(segmented_find(c, x), not segmented_find(c, c.end(), x)); an execution "
                  "policy is given with iterators and needs #include <container/execution.hpp> "
                  "(C++17 or later); a projection is not taken: apply it inside the predicate "
                  "or the comparison ([](const T& a, const T& b) { return a.key < b.key; })");
};

template <class It, class S, bool = is_iterator<It>::value>
struct checked_ends_of {};

template <class It, class S>
struct checked_ends_of<It, S, true> {
    static_assert(is_iterator_range<It, S>::value,
                  "tessel::container: first and last are not the two ends of one range: last "
                  "must be an iterator of the same container as first (or its const form), or "
                  "a sentinel that compares with first");
};

// A first that is no iterator is named by category_of instead.
template <class It, class S>
struct checked_ends : checked_ends_of<It, S> {};

// Only a container is refused: an output iterator need not name a category.
template <class Out>
struct checked_position {
    static_assert(is_iterator<Out>::value || !is_range<Out>::value,
                  "tessel::container: a container is given where an output or a second range's "
                  "position goes: give a position such as v.begin(), or an inserter such as "
                  "std::back_inserter(v)");
    typedef Out type;
};

// Whether a call whose first argument is A fits no form: A is neither an
// iterator nor a range (an execution policy, most often).
template <class A>
struct fits_no_form
    : std::integral_constant<bool, !is_iterator<typename std::decay<A>::type>::value &&
                                       !is_range<A>::value> {};

// Any argument, taken by a conversion of its own: a form that takes the
// argument as it is (a template parameter) always ranks above one that takes
// it as this.
struct any_argument {
    any_argument() {}
    template <class T>
    any_argument(const T&) {}
};

} // namespace detail_algo
} // namespace container
} // namespace tessel

// The last overload of an entry point: one to nine arguments, after a first
// that is neither an iterator nor a range. Every other argument is taken by a
// conversion, so any form that fits ranks above this one, which is chosen
// only where none fits; its body says why. (With <container/execution.hpp>
// the policy forms fit and win.)
#define TESSEL_CONTAINER_REFUSE_OTHER_CALLS(name)                                                  \
    template <class A>                                                                             \
    typename std::enable_if<detail_algo::fits_no_form<A>::value>::type name(                       \
        A&&, detail_algo::any_argument = {}, detail_algo::any_argument = {},                       \
        detail_algo::any_argument = {}, detail_algo::any_argument = {},                            \
        detail_algo::any_argument = {}, detail_algo::any_argument = {},                            \
        detail_algo::any_argument = {}, detail_algo::any_argument = {}) {                          \
        static_assert(detail_algo::refused<A>::value,                                              \
                      "tessel::container::" #name ": no form takes these arguments: the first "    \
                      "is neither an iterator nor a range. An execution policy is given before "   \
                      "iterators (not a range) and needs #include <container/execution.hpp> "      \
                      "(C++17 or later)");                                                         \
    }

#endif
