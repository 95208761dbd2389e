// SPDX-License-Identifier: MIT
// Adaptors between the caller's function objects and the loops: "equals a
// value" for the forms that take a value in place of a predicate, "the
// predicate does not hold" for the _if_not forms, and "the predicate holds
// for the element at an iterator" for the loops that test positions. Each
// makes exactly one call of the caller's object per test, so the calls are
// those of the plain loop.
#ifndef TESSEL_CONTAINER_DETAIL_ALGO_PREDICATES_HPP
#define TESSEL_CONTAINER_DETAIL_ALGO_PREDICATES_HPP

#include <container/detail_algo/constexpr.hpp>

#include <cstddef>

#include <utility>

namespace tessel {
namespace container {
namespace detail_algo {

// x == value, compared with == as the standard's value forms do. It refers
// to the caller's value, which may be an element of the range.
template <class T>
struct equal_to_value {
    const T& value;
    template <class U>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const U& x) const {
        return x == value;
    }
};

// !pred(x). The predicate is called through a non-const object, as the
// loops call the caller's own.
template <class Pred>
struct negated {
    Pred pred;
    template <class U>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const U& x) {
        return !pred(x);
    }
};

// a == b, the relation of the forms without a binary predicate.
struct equal_elements {
    template <class A, class B>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const A& a, const B& b) const {
        return a == b;
    }
};

// "Equals one of K numbers": find_first_of's test for a small set of
// numbers compared with ==. Copies of them are the same numbers, held in
// the test itself, so that no caller reloads them through the set's pointer
// for every element.
template <std::size_t K, class V>
struct equals_any_of_k {
    V values[K];
    template <class T>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(const T& x) const {
        for (std::size_t j = 0; j != K; ++j) {
            if (x == values[j]) {
                return true;
            }
        }
        return false;
    }
};

// pred(*it): what the unrolled loops test.
template <class Pred>
struct deref_test {
    Pred& pred;
    template <class It>
    TESSEL_CONTAINER_CONSTEXPR bool operator()(It it) const {
        return pred(*it);
    }
};

} // namespace detail_algo
} // namespace container
} // namespace tessel

#endif
