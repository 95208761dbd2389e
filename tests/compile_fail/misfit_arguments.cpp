// SPDX-License-Identifier: MIT
// Arguments that fit no form of an algorithm are refused with the library's
// own message, naming the cause, rather than an error from inside a walk or
// a list of candidates (compile_fail.cmake).
// case: POLICY_WITHOUT_PARALLEL_HEADER: segmented_find_if: no form takes these arguments
// case: POLICY_BEFORE_RANGE: segmented_count_if: no form takes these arguments
// case: POLICY_BEFORE_RANGE_ONE_SHORT: an argument taken as an iterator is not one
// case: PROJECTION: an argument taken as an iterator is not one
// case: CONTAINER_WITH_END: an argument taken as an iterator is not one
// case: ENDS_OF_TWO_RANGES: first and last are not the two ends of one range
// case: CONTAINER_AS_OUTPUT: a container is given where an output
// case: CONTAINER_AS_TRANSFORM_OUTPUT: a container is given where an output
// case: CONTAINER_AS_SECOND_RANGE: a container is given where an output
#include <container/adapters/std_deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <deque>
#include <functional>
#include <iterator>
#include <vector>

#if __cplusplus >= 201703L && defined(__has_include)
#if __has_include(<execution>)
#include <execution>
#endif
#endif

// A real policy where the standard library has one; otherwise a type that,
// like a policy, is neither an iterator nor a range.
#if defined(__cpp_lib_execution) && !defined(_LIBCPP_VERSION)
#define POLICY std::execution::par
#else
struct stand_in_policy {};
#define POLICY stand_in_policy()
#endif

namespace tc = tessel::container;

struct order {
    long id;
};

static bool is_two(int x) {
    return x == 2;
}

static int twice(int x) {
    return 2 * x;
}

int main() {
    std::deque<int> d = {1, 2, 3};
    std::vector<int> v(3);
    std::vector<int> grown;
    std::deque<order> orders;
    // Every form still fits: iterators, a range, an iterator and its const
    // form, an output position and an inserter.
    bool ok = tc::segmented_find_if(d.begin(), d.end(), is_two) != d.end() &&
              tc::segmented_count_if(d, is_two) == 1 &&
              tc::segmented_count(d.begin(), d.cend(), 3) == 1 &&
              tc::segmented_copy(d.begin(), d.end(), v.begin()) == v.end() &&
              (tc::segmented_copy(d, std::back_inserter(grown)), grown.size() == 3) &&
              tc::segmented_transform(d, v.begin(), twice) == v.end() &&
              tc::segmented_equal(d.begin(), d.end(), v.begin());
#ifdef POLICY_WITHOUT_PARALLEL_HEADER
    tc::segmented_find_if(POLICY, d.begin(), d.end(), is_two);
#endif
#ifdef POLICY_BEFORE_RANGE
    tc::segmented_count_if(POLICY, d, is_two);
#endif
#ifdef POLICY_BEFORE_RANGE_ONE_SHORT
    // Three arguments fit the iterator form's shape: the policy is taken as
    // the first iterator.
    tc::segmented_find_if(POLICY, d, is_two);
#endif
#ifdef PROJECTION
    tc::segmented_lower_bound(orders, 3L, std::less<long>(), &order::id);
#endif
#ifdef CONTAINER_WITH_END
    tc::segmented_count(d, d.end(), 2);
#endif
#ifdef ENDS_OF_TWO_RANGES
    tc::segmented_find(v.begin(), d.end(), 2);
#endif
#ifdef CONTAINER_AS_OUTPUT
    tc::segmented_copy(d.begin(), d.end(), v);
#endif
#ifdef CONTAINER_AS_TRANSFORM_OUTPUT
    tc::segmented_transform(d.begin(), d.end(), v, twice);
#endif
#ifdef CONTAINER_AS_SECOND_RANGE
    tc::segmented_mismatch(d.begin(), d.end(), v);
#endif
    (void)orders;
    return ok ? 0 : 1;
}
