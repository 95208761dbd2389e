// SPDX-License-Identifier: MIT
// The entry points over the least their contracts allow: iterator
// archetypes of each strength (input, forward, bidirectional, random
// access, contiguous) whose comma operator is deleted and which are default
// constructible only from forward on; a count type that is a class
// convertible to an integer; function objects whose call operator is not
// const and counts its calls. Each answer is checked against the standard
// algorithm over plain iterators; over a segmented layout too where the
// function objects are what is tested.
#include <container/adapters/joined.hpp>
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <forward_list>
#include <functional>
#include <iterator>
#include <list>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace tc = tessel::container;

// ------------------------------------------------ archetypes

// An iterator over T* of category Tag, with nothing more than Tag asks for
// (and a deleted comma operator).
template <class Tag, class T>
class arch {
public:
    // std::iterator_traits reads these five names. Tag also switches on the operators further
    // down, because their conditions test Tag against the standard tags by inheritance, so a
    // stronger tag enables what the weaker ones do.
    typedef Tag iterator_category;
    // The const is stripped so that an algorithm can declare a modifiable local of the value type
    // even over arch<Tag, const int>, which the patterns below use.
    typedef typename std::remove_cv<T>::type value_type;
    typedef std::ptrdiff_t difference_type;
    typedef T* pointer;
    typedef T& reference;

    // Explicit, so an algorithm that passes a raw pointer where it was given an iterator type does
    // not compile.
    explicit arch(T* p) : p_(p) {}
    // The condition depends on Tg, a template parameter that defaults to Tag, and not on Tag
    // itself: a false condition then removes this constructor from overload resolution instead of
    // making the whole class ill-formed. For an input tag, code that declares an iterator without
    // a value is therefore rejected at compile time.
    template <class Tg = Tag, class = typename std::enable_if<
                                  std::is_base_of<std::forward_iterator_tag, Tg>::value>::type>
    arch() : p_(nullptr) {}

    T& operator*() const { return *p_; }
    T* operator->() const { return p_; }
    arch& operator++() {
        ++p_;
        return *this;
    }
    // Returns the old position by value at all strengths, so the expression *it++ reads the
    // element that was current before the step.
    arch operator++(int) {
        arch o(*this);
        ++p_;
        return o;
    }
    // Friends defined in the class are found through an arch argument, and both sides must have
    // the same Tag and T. Mixing two archetypes in one comparison does not compile.
    friend bool operator==(const arch& a, const arch& b) { return a.p_ == b.p_; }
    friend bool operator!=(const arch& a, const arch& b) { return a.p_ != b.p_; }

    // Bidirectional.
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::bidirectional_iterator_tag, Tg>::value>::type>
    arch& operator--() {
        --p_;
        return *this;
    }
    // Below bidirectional strength both forms of -- drop out, so an algorithm that steps back over
    // a forward archetype fails to compile.
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::bidirectional_iterator_tag, Tg>::value>::type>
    arch operator--(int) {
        arch o(*this);
        --p_;
        return o;
    }

    // Random access.
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    arch& operator+=(difference_type n) {
        p_ += n;
        return *this;
    }
    // The operators of this group need the random access tag or one derived from it. Calling one
    // on a weaker archetype is a compile error, which catches an algorithm that jumps without
    // first checking the category.
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    arch& operator-=(difference_type n) {
        p_ -= n;
        return *this;
    }
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    T& operator[](difference_type n) const {
        return p_[n];
    }
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    arch operator+(difference_type n) const {
        return arch(p_ + n);
    }
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    arch operator-(difference_type n) const {
        return arch(p_ - n);
    }
    // Distance in elements between two positions. As with the pointers underneath, both must point
    // into the same array or one past its end.
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    difference_type operator-(const arch& b) const {
        return p_ - b.p_;
    }
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    bool operator<(const arch& b) const {
        return p_ < b.p_;
    }
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    bool operator>(const arch& b) const {
        return p_ > b.p_;
    }
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    bool operator<=(const arch& b) const {
        return p_ <= b.p_;
    }
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::random_access_iterator_tag, Tg>::value>::type>
    bool operator>=(const arch& b) const {
        return p_ >= b.p_;
    }

    // A loop header such as ++a, ++b would pick this overload when its left operand is an
    // archetype, and so fail to compile. Casting the left operand to void brings back the built-in
    // comma, which no overload can replace.
    template <class U>
    void operator,(const U&) const = delete;

private:
    // The whole state of the iterator. Copies share the elements, so even an archetype with the
    // input tag really can be walked twice, and the checks below use that to start again from the
    // same f.
    T* p_;
};

#if defined(__cpp_lib_ranges)
// This tag derives from std::random_access_iterator_tag, so the conditions in arch that ask for
// random access still hold.
typedef std::contiguous_iterator_tag contiguous_tag;
#else
// Without the ranges library, cont_it and ra_it name the same type, and the contiguous runs repeat
// the random access ones.
typedef std::random_access_iterator_tag contiguous_tag;
#endif

// One-parameter aliases fix the tag, so that each strength can be handed to the check functions as
// a template template argument and applied there to both int and const int.
template <class T>
using in_it = arch<std::input_iterator_tag, T>;
template <class T>
using fwd_it = arch<std::forward_iterator_tag, T>;
template <class T>
using bidi_it = arch<std::bidirectional_iterator_tag, T>;
template <class T>
using ra_it = arch<std::random_access_iterator_tag, T>;
template <class T>
using cont_it = arch<contiguous_tag, T>;

// A count that is a class converting to an integer, and nothing more.
struct user_count {
    // The struct is an aggregate, so user_count{5} sets n directly.
    int n;
    // The sole way to use the count as a number. An algorithm that decrements or assigns an
    // integer to its count argument must convert it to an integer type first, as neither operation
    // exists for this class.
    operator int() const { return n; }
};

// A predicate and operations whose call operator is not const; each counts
// its calls.
struct counting_pred {
    // The count belongs to one object. Passed by value, the increments land in a copy and the
    // caller's object may stay at 0, so the checks that read it afterwards pass std::ref.
    int calls = 0;
    bool operator()(int x) {
        ++calls;
        return x % 2 == 0;
    }
};
// Equality in the form of a binary predicate, so that the overloads taking one can be held to the
// same answers as those without.
struct counting_pred2 {
    int calls = 0;
    bool operator()(int a, int b) {
        ++calls;
        return a == b;
    }
};
struct counting_less {
    int calls = 0;
    bool operator()(int a, int b) {
        ++calls;
        return a < b;
    }
};
struct counting_plus {
    int calls = 0;
    int operator()(int a, int b) {
        ++calls;
        return a + b;
    }
};
// Yields 0, 1, 2 and so on. The sequence lives in the object, so an algorithm that restarted from
// a fresh copy for part of a range would repeat numbers.
struct counting_gen {
    int next = 0;
    int operator()() { return next++; }
};
struct counting_square {
    int calls = 0;
    int operator()(int x) {
        ++calls;
        return x * x;
    }
};
// An equivalence relation on the non-negative values used here, as the unique algorithms require:
// equal remainders by 2 put each number in one of two classes.
struct counting_same_parity {
    int calls = 0;
    bool operator()(int a, int b) {
        ++calls;
        return a % 2 == b % 2;
    }
};

// True for a prefix of an ascending range and false after it, which is the partitioning that
// partition_point needs. Over `values` in their original order it would not be.
struct counting_below_five {
    int calls = 0;
    bool operator()(int x) {
        ++calls;
        return x < 5;
    }
};

// The same tests for the standard algorithms of the expected answers.
bool even(int x) {
    // Gives the answers counting_pred gives, but as a plain function without state.
    return x % 2 == 0;
}
bool same_parity(int a, int b) {
    return a % 2 == b % 2;
}

// Many expected positions below are written out from this order: 5 stands at 4, 8 and 10, the pair
// 5 3 occurs once, at 8, the even numbers are 4, 2, 6 and 8, and no two neighbours are equal.
// Changing an element means working those answers out again.
const int values[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
const std::size_t n_values = sizeof(values) / sizeof(values[0]);

// ------------------------------------------------ one strength at a time

// The algorithms that read one range with input iterators and write
// through the output archetype of strength Out.
template <template <class> class In, template <class> class Out>
void check_reading_and_writing(const char* name) {
    // The same lines run for several pairs of archetypes, and the trace adds the name of the pair
    // to any failure message.
    SCOPED_TRACE(name);
    std::vector<int> src(values, values + n_values);
    const In<int> f(src.data()), l(src.data() + src.size());
    // Four slots more than the input, and whole vectors are compared, so a write just past the
    // expected end shows. Neither vector is cleared between steps: where an algorithm writes fewer
    // elements, the remaining slots must still hold what the previous step left there.
    std::vector<int> got(n_values + 4, 0), want(n_values + 4, 0);
    const Out<int> o(got.data());

    tc::segmented_copy(f, l, o);
    std::copy(src.begin(), src.end(), want.begin());
    EXPECT_EQ(got, want) << "copy";
    // Writes 3 1 4 1 5 to slots 1 to 5, so the result starts 3 3 1 4 1 5 and goes on with the 2
    // from the full copy before it.
    tc::segmented_copy_n(f, user_count{5}, Out<int>(got.data() + 1));
    std::copy_n(src.begin(), 5, want.begin() + 1);
    EXPECT_EQ(got, want) << "copy_n";
    tc::segmented_replace_copy(f, l, o, 5, 0);
    std::replace_copy(src.begin(), src.end(), want.begin(), 5, 0);
    EXPECT_EQ(got, want) << "replace_copy";
    tc::segmented_transform(f, l, o, [](int x) { return x * 2; });
    std::transform(src.begin(), src.end(), want.begin(), [](int x) { return x * 2; });
    EXPECT_EQ(got, want) << "transform";
    // Both inputs are the same range, so each result is x - 3x: the first element, 3, gives -6.
    tc::segmented_transform(f, l, In<int>(src.data()), o, [](int x, int y) { return x - y * 3; });
    std::transform(src.begin(), src.end(), src.begin(), want.begin(),
                   [](int x, int y) { return x - y * 3; });
    EXPECT_EQ(got, want) << "binary transform";
    tc::segmented_partial_sum(f, l, o);
    std::partial_sum(src.begin(), src.end(), want.begin());
    EXPECT_EQ(got, want) << "partial_sum";
    tc::segmented_adjacent_difference(f, l, o);
    std::adjacent_difference(src.begin(), src.end(), want.begin());
    EXPECT_EQ(got, want) << "adjacent_difference";
    // With the default addition an inclusive scan equals a partial sum. The step before left
    // differences in both vectors, so an output that was not written would be noticed.
    tc::segmented_inclusive_scan(f, l, o);
    std::partial_sum(src.begin(), src.end(), want.begin());
    EXPECT_EQ(got, want) << "inclusive_scan";
    // The expected answer is built by hand: the initial 10 comes first, then the partial sums
    // moved one place on and raised by 10, which gives 10 13 14 18 19 and so on.
    tc::segmented_exclusive_scan(f, l, o, 10);
    want[0] = 10;
    // The last input is left out, because an exclusive scan does not add an element to its own
    // position.
    std::partial_sum(src.begin(), src.end() - 1, want.begin() + 1);
    // Stops at n_values, so the four extra slots are not raised by 10.
    std::for_each(want.begin() + 1, want.begin() + static_cast<std::ptrdiff_t>(n_values),
                  [](int& x) { x += 10; });
    EXPECT_EQ(got, want) << "exclusive_scan";
    // Two elements equal 1, so ten are written and slots 10 and 11 keep their values from the
    // exclusive scan in both vectors.
    tc::segmented_remove_copy(f, l, o, 1);
    std::remove_copy(src.begin(), src.end(), want.begin(), 1);
    EXPECT_EQ(got, want) << "remove_copy";
    // Passed by reference so that the calls can be read back. A test must be made exactly once per
    // element: a second call for the same one would raise the count above 12.
    counting_pred p;
    tc::segmented_copy_if(f, l, o, std::ref(p));
    std::copy_if(src.begin(), src.end(), want.begin(), [](int x) { return x % 2 == 0; });
    EXPECT_EQ(got, want) << "copy_if";
    EXPECT_EQ(p.calls, static_cast<int>(n_values)) << "copy_if calls";

    // Moving an int copies it, so std::copy gives the expected result and src stays intact for the
    // steps that follow.
    tc::segmented_move(f, l, o);
    std::copy(src.begin(), src.end(), want.begin());
    EXPECT_EQ(got, want) << "move";
    counting_pred q;
    tc::segmented_remove_copy_if(f, l, o, std::ref(q));
    std::remove_copy_if(src.begin(), src.end(), want.begin(), even);
    EXPECT_EQ(got, want) << "remove_copy_if";
    EXPECT_EQ(q.calls, static_cast<int>(n_values)) << "remove_copy_if calls";
    tc::segmented_replace_copy_if(f, l, o, counting_pred(), -1);
    std::replace_copy_if(src.begin(), src.end(), want.begin(), even, -1);
    EXPECT_EQ(got, want) << "replace_copy_if";
    // Keeps the first of each run of equal parity: the runs 3 1, 4, 1 5 9, 2 6, 5 3 5 and 8 give 3
    // 4 1 2 5 8.
    tc::segmented_unique_copy(f, l, o, counting_same_parity());
    std::unique_copy(src.begin(), src.end(), want.begin(), same_parity);
    EXPECT_EQ(got, want) << "unique_copy with a predicate";
    // The main input has no equal neighbours, so plain unique_copy needs this one. It yields 1 2 3
    // 1: the later run of 1 is kept, as it does not adjoin the first.
    std::vector<int> dupes = {1, 1, 2, 2, 2, 3, 1, 1};
    tc::segmented_unique_copy(In<int>(dupes.data()), In<int>(dupes.data() + dupes.size()), o);
    std::unique_copy(dupes.begin(), dupes.end(), want.begin());
    EXPECT_EQ(got, want) << "unique_copy";
    // The failing elements go to a second output. Four values pass and eight fail, so the last
    // four slots here must remain 0.
    std::vector<int> got_false(n_values, 0), want_false(n_values, 0);
    tc::segmented_partition_copy(f, l, o, Out<int>(got_false.data()), counting_pred());
    std::partition_copy(src.begin(), src.end(), want.begin(), want_false.begin(), even);
    EXPECT_EQ(got, want) << "partition_copy, passing";
    EXPECT_EQ(got_false, want_false) << "partition_copy, failing";
    // The transform scans: partial sums of the squares.
    std::vector<int> squares(src.size());
    std::transform(src.begin(), src.end(), squares.begin(), [](int x) { return x * x; });
    // The squares are 9 1 16 1 and so on, hence the sums 9 10 26 27. Neither function object has a
    // const call operator, so the algorithm must be able to call both as non-const.
    tc::segmented_transform_inclusive_scan(f, l, o, counting_plus(), counting_square());
    std::partial_sum(squares.begin(), squares.end(), want.begin());
    EXPECT_EQ(got, want) << "transform_inclusive_scan";
    // In this form the initial value is the last argument. The expected vector still holds the
    // sums of the step before and only needs 100 added: 109 110 126.
    tc::segmented_transform_inclusive_scan(f, l, o, counting_plus(), counting_square(), 100);
    std::for_each(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(n_values),
                  [](int& x) { x += 100; });
    EXPECT_EQ(got, want) << "transform_inclusive_scan with init";
    // Here the initial value comes before the operations. The output starts with 100 itself, then
    // 109 110 126, and the last square is not used.
    tc::segmented_transform_exclusive_scan(f, l, o, 100, counting_plus(), counting_square());
    want[0] = 100;
    std::partial_sum(squares.begin(), squares.end() - 1, want.begin() + 1);
    std::for_each(want.begin() + 1, want.begin() + static_cast<std::ptrdiff_t>(n_values),
                  [](int& x) { x += 100; });
    EXPECT_EQ(got, want) << "transform_exclusive_scan";

    // Reading only.
    EXPECT_FALSE(tc::segmented_all_of(f, l, counting_pred()));
    EXPECT_FALSE(tc::segmented_none_of(f, l, counting_pred()));
    // The first even element is 4, at index 2, and the first odd one is 3, at index 0.
    EXPECT_EQ(*tc::segmented_find_if(f, l, counting_pred()), 4);
    EXPECT_EQ(*tc::segmented_find_if_not(f, l, counting_pred()), 3);
    // 8 comes first in the set but 9 comes first in the range, at 5 against 11. The answer 9 shows
    // that the order of the range decides.
    const int set[] = {8, 9};
    EXPECT_EQ(
        *tc::segmented_find_first_of(f, l, fwd_it<const int>(set), fwd_it<const int>(set + 2)), 9);
    EXPECT_EQ(*tc::segmented_find_first_of(f, l, fwd_it<const int>(set), fwd_it<const int>(set + 2),
                                           counting_pred2()),
              9)
        << "find_first_of with a predicate";
    EXPECT_EQ(tc::segmented_accumulate(f, l, 0), std::accumulate(src.begin(), src.end(), 0));
    EXPECT_EQ(tc::segmented_reduce(f, l, 0), std::accumulate(src.begin(), src.end(), 0));
    // The range is paired with itself, so the result is the sum of the squares, 296.
    EXPECT_EQ(tc::segmented_inner_product(f, l, In<int>(src.data()), 0),
              std::inner_product(src.begin(), src.end(), src.begin(), 0));
    EXPECT_EQ(tc::segmented_transform_reduce(f, l, In<int>(src.data()), 0),
              std::inner_product(src.begin(), src.end(), src.begin(), 0))
        << "two-range transform_reduce";
    // x equals y in each pair, so each contributes 1, and twelve of them on top of the initial 1
    // give 13.
    EXPECT_EQ(tc::segmented_transform_reduce(f, l, In<int>(src.data()), 1, counting_plus(),
                                             [](int x, int y) { return x - y + 1; }),
              1 + static_cast<int>(n_values))
        << "two-range transform_reduce with operations";
    EXPECT_EQ(tc::segmented_count(f, l, 5), 3);
    EXPECT_EQ(tc::segmented_count_if(f, l, counting_pred()), 4);
    EXPECT_TRUE(tc::segmented_equal(f, l, In<int>(src.data())));
    // Without a difference the first member is the end of the first range.
    EXPECT_TRUE(tc::segmented_mismatch(f, l, In<int>(src.data())).first == l);
    // A range is not less than itself, so equal ranges must answer false.
    EXPECT_FALSE(tc::segmented_lexicographical_compare(f, l, In<int>(src.data()),
                                                       In<int>(src.data() + src.size())));
    EXPECT_FALSE(tc::segmented_is_partitioned(f, l, counting_pred()));
    EXPECT_TRUE(tc::segmented_any_of(f, l, counting_pred()));
    EXPECT_EQ(*tc::segmented_find(f, l, 9), 9);
    // Without std::ref the calls would be counted in a copy and this object would stay at 0.
    counting_pred each;
    tc::segmented_for_each(f, l, std::ref(each));
    EXPECT_EQ(each.calls, static_cast<int>(n_values));
    int seen = 0;
    tc::segmented_for_each_n(f, user_count{4}, [&seen](int x) { seen += x; });
    EXPECT_EQ(seen, 3 + 1 + 4 + 1) << "for_each_n";
}

// The algorithms that need forward iterators or more, over strength It.
template <template <class> class It>
void check_forward(const char* name) {
    SCOPED_TRACE(name);
    std::vector<int> v(values, values + n_values);
    const It<int> f(v.data()), l(v.data() + v.size());
    // Keeps the original values while v is overwritten, for the swap at the end.
    std::vector<int> w = v;

    // The pattern is passed as plain pointers, so its iterator type differs from that of the
    // searched range.
    const int pat[] = {5, 3};
    counting_pred2 eq;
    EXPECT_EQ(tc::segmented_find_end(f, l, pat, pat + 2, eq) == It<int>(v.data() + 8), true)
        << "find_end with a predicate that is not const";
    // No two neighbours are equal, so the search must give the end.
    EXPECT_TRUE(tc::segmented_adjacent_find(f, l) == l);
    // The order breaks at once, as 1 follows 3, so the sorted prefix ends at index 1.
    EXPECT_TRUE(tc::segmented_is_sorted_until(f, l) == It<int>(v.data() + 1));
    EXPECT_EQ(*tc::segmented_max_element(f, l, counting_less()), 9);
    EXPECT_EQ(*tc::segmented_min_element(f, l), 1);
    // In order: 1 1 2 3 3 4 5 5 5 6 8 9. The lower bound of 5 is index 6, and the equal range of 5
    // covers three elements.
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    const It<int> sf(sorted.data()), sl(sorted.data() + sorted.size());
    counting_less less;
    EXPECT_TRUE(tc::segmented_lower_bound(sf, sl, 5, std::ref(less)) ==
                It<int>(sorted.data() +
                        (std::lower_bound(sorted.begin(), sorted.end(), 5) - sorted.begin())));
    EXPECT_TRUE(tc::segmented_binary_search(sf, sl, 6));
    const std::pair<It<int>, It<int>> range = tc::segmented_equal_range(sf, sl, 5);
    EXPECT_EQ(std::distance(range.first, range.second), 3);

    // From here on each step works on what the one before left in v, so their order matters: all
    // sevens, then a start of three ones, then 0 to 11 from the generator.
    tc::segmented_fill(f, l, 7);
    EXPECT_EQ(v, std::vector<int>(n_values, 7)) << "fill";
    // Slots 2 and 3 lie on either side of the end of the filled part.
    tc::segmented_fill_n(f, user_count{3}, 1);
    EXPECT_EQ(v[2], 1) << "fill_n";
    EXPECT_EQ(v[3], 7) << "fill_n";
    counting_gen g;
    tc::segmented_generate(f, l, std::ref(g));
    EXPECT_EQ(v[11], 11) << "generate";
    tc::segmented_generate_n(f, user_count{2}, counting_gen());
    EXPECT_EQ(v[1], 1) << "generate_n";
    EXPECT_EQ(v[2], 2) << "generate_n";
    // The first element is 0 after the generators, which is even and so becomes -1. The swap below
    // then looks for that -1 in w.
    tc::segmented_replace_if(f, l, counting_pred(), -1);
    EXPECT_EQ(v[0], -1) << "replace_if";
    // Exchanges the edited range with the saved original, so v starts with 3 again.
    tc::segmented_swap_ranges(f, l, It<int>(w.data()));
    EXPECT_EQ(w[0], -1) << "swap_ranges";
    EXPECT_EQ(v[0], 3) << "swap_ranges";
}

template <template <class> class It>
void check_bidirectional(const char* name) {
    SCOPED_TRACE(name);
    std::vector<int> v(values, values + n_values);
    const It<int> f(v.data()), l(v.data() + v.size());
    EXPECT_TRUE(tc::segmented_find_last(f, l, 5) == It<int>(v.data() + 10));
    EXPECT_TRUE(tc::segmented_find_last_if(f, l, counting_pred()) == It<int>(v.data() + 11));
    // Two slots longer than the input. The backward algorithms take the end of the destination, so
    // a copy ending at 14 fills slots 2 to 13.
    std::vector<int> d(n_values + 2, 0);
    tc::segmented_copy_backward(f, l, It<int>(d.data() + d.size()));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), d.begin() + 2)) << "copy_backward";
    // Ends at slot 12 this time and fills 0 to 11. Since these are ints, v is unchanged by the
    // move and can serve as the expected answer.
    tc::segmented_move_backward(f, l, It<int>(d.data() + n_values));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), d.begin())) << "move_backward";
}

TEST(Archetypes, InputIteratorsIntoEveryOutputStrength) {
    // The pairs are a selection, not all combinations. The output starts at forward strength, and
    // bidirectional appears here as an output alone.
    check_reading_and_writing<in_it, fwd_it>("input into forward");
    check_reading_and_writing<in_it, ra_it>("input into random access");
    check_reading_and_writing<fwd_it, bidi_it>("forward into bidirectional");
    check_reading_and_writing<ra_it, cont_it>("random access into contiguous");
    check_reading_and_writing<cont_it, cont_it>("contiguous into contiguous");
}

TEST(Archetypes, ForwardAndStronger) {
    check_forward<fwd_it>("forward");
    check_forward<bidi_it>("bidirectional");
    check_forward<ra_it>("random access");
    check_forward<cont_it>("contiguous");
}

TEST(Archetypes, BidirectionalAndStronger) {
    check_bidirectional<bidi_it>("bidirectional");
    check_bidirectional<ra_it>("random access");
    check_bidirectional<cont_it>("contiguous");
}

// ------------------------------------------------ every search and edit, on any layout

template <class It>
std::vector<int> read(It f, It l) {
    // Uses no more than !=, ++ and *, so it works for each layout below. An empty range gives an
    // empty vector.
    std::vector<int> r;
    for (; f != l; ++f) {
        r.push_back(*f);
    }
    return r;
}

template <class It>
void assign(It f, It l, const std::vector<int>& v) {
    // The vector must hold at least as many elements as the range, because only the end of the
    // range is tested.
    const int* p = v.data();
    for (; f != l; ++f) {
        *f = *p++;
    }
}

template <class It>
long index_of(It f, It p) {
    // Counts steps rather than subtracting, since forward iterators have no difference. The loop
    // ends at an iterator equal to p, so p must be reachable from f, and a result returned by an
    // algorithm must compare equal to the one reached by stepping.
    long k = 0;
    for (; f != p; ++f) {
        ++k;
    }
    return k;
}

template <class It>
It advanced(It f, long k) {
    // A count of zero or less gives back f. There is no check against the end, so k must not
    // exceed the length.
    for (; k > 0; --k) {
        ++f;
    }
    return f;
}

long size_of(const std::vector<int>& v) {
    // Signed, to match index_of in the comparisons and in differences such as 12 - 4.
    return static_cast<long>(v.size());
}

// The entry points that need forward iterators, over [f, l), which holds
// `values` on entry and again after each edit.
template <class It>
void check_forward_entry_points(It f, It l, const char* name) {
    SCOPED_TRACE(name);
    // The reference copy: edits happen in the caller's range, and assign puts these values back
    // before the next check that depends on them.
    const std::vector<int> v(values, values + n_values); // 3 1 4 1 5 9 2 6 5 3 5 8
    const int pat[] = {5, 3};
    // The pattern uses the forward archetype over const elements, so an algorithm that writes to
    // it or steps back in it does not compile.
    const fwd_it<const int> pf(pat), pl(pat + 2);

    EXPECT_EQ(index_of(f, tc::segmented_search(f, l, pf, pl)), 8) << "search";
    EXPECT_EQ(index_of(f, tc::segmented_search(f, l, pf, pl, counting_pred2())), 8)
        << "search with a predicate";
    EXPECT_EQ(index_of(f, tc::segmented_search_n(f, l, user_count{1}, 5)), 4) << "search_n";
    // The three fives are never adjacent, so a run of two does not exist and the end is returned.
    EXPECT_TRUE(tc::segmented_search_n(f, l, user_count{2}, 5) == l) << "search_n";
    // Looks for two neighbours with the parity of 0. The 4 at index 2 is followed by an odd
    // number, so the first such run is 2 6, at index 6.
    EXPECT_EQ(index_of(f, tc::segmented_search_n(f, l, user_count{2}, 0, counting_same_parity())),
              6)
        << "search_n with a predicate";
    EXPECT_EQ(index_of(f, tc::segmented_adjacent_find(f, l, counting_same_parity())), 0);
    // The last odd element is the 5 at index 10, just before the closing 8.
    EXPECT_EQ(index_of(f, tc::segmented_find_last_if_not(f, l, counting_pred())), 10);
    EXPECT_FALSE(tc::segmented_is_sorted(f, l, counting_less()));
    // The smallest value, 1, stands at 1 and 3, so index 1 shows which of the two is chosen. The
    // largest, 9, occurs once.
    const std::pair<It, It> mm = tc::segmented_minmax_element(f, l, counting_less());
    EXPECT_EQ(index_of(f, mm.first), 1) << "minmax_element: the first smallest";
    EXPECT_EQ(index_of(f, mm.second), 5) << "minmax_element: the last largest";

    std::vector<int> want = v;
    want.erase(std::remove_if(want.begin(), want.end(), even), want.end());
    counting_pred q;
    It end = tc::segmented_remove_if(f, l, std::ref(q));
    // What lies behind the returned end is unspecified after a removal, so the comparison stops
    // there.
    EXPECT_EQ(read(f, end), want) << "remove_if";
    EXPECT_EQ(q.calls, static_cast<int>(n_values)) << "remove_if calls";
    // Restores the whole range, including the part behind the returned end.
    assign(f, l, v);
    want = v;
    want.erase(std::remove(want.begin(), want.end(), 5), want.end());
    EXPECT_EQ(read(f, tc::segmented_remove(f, l, 5)), want) << "remove";
    assign(f, l, v);
    want = v;
    want.erase(std::unique(want.begin(), want.end(), same_parity), want.end());
    EXPECT_EQ(read(f, tc::segmented_unique(f, l, counting_same_parity())), want) << "unique";
    assign(f, l, v);
    // With no equal neighbours nothing is removed or moved, so the partition below can start
    // without another restore.
    EXPECT_TRUE(tc::segmented_unique(f, l) == l) << "unique: no equal neighbours";
    // A partition may reorder the elements within each part. The checks therefore ask for the
    // boundary at 4, all even numbers in front of it, and the same elements overall, not for a
    // fixed order.
    end = tc::segmented_partition(f, l, counting_pred());
    std::vector<int> got = read(f, l);
    EXPECT_EQ(index_of(f, end), static_cast<long>(std::count_if(v.begin(), v.end(), even)));
    EXPECT_TRUE(std::is_partitioned(got.begin(), got.end(), even)) << "partition";
    EXPECT_TRUE(std::is_permutation(got.begin(), got.end(), v.begin())) << "partition";
    assign(f, l, v);
    want = v;
    std::rotate(want.begin(), want.begin() + 4, want.end());
    // The returned position is where the old first element lands: rotating twelve elements by 4
    // puts it at index 8.
    EXPECT_EQ(index_of(f, tc::segmented_rotate(f, advanced(f, 4), l)), size_of(v) - 4);
    EXPECT_EQ(read(f, l), want) << "rotate";
    assign(f, l, v);
    std::vector<int> out(n_values, 0);
    // Reuses the rotated answer in want. The source must come through unchanged, as the next step
    // shifts it without a restore.
    tc::segmented_rotate_copy(f, advanced(f, 4), l, fwd_it<int>(out.data()));
    EXPECT_EQ(out, want) << "rotate_copy";
    // Nine elements remain after dropping three from the front, and the result is their end. The
    // last three positions are not compared, because their contents are unspecified.
    EXPECT_EQ(index_of(f, tc::segmented_shift_left(f, l, 3)), size_of(v) - 3);
    EXPECT_EQ(read(f, advanced(f, size_of(v) - 3)), std::vector<int>(v.begin() + 3, v.end()))
        << "shift_left";
    assign(f, l, v);
    // Here the result is the new beginning, index 3, and the first three positions are the ones
    // left out of the comparison.
    EXPECT_EQ(index_of(f, tc::segmented_shift_right(f, l, 3)), 3);
    EXPECT_EQ(read(advanced(f, 3), l), std::vector<int>(v.begin(), v.end() - 3)) << "shift_right";
    assign(f, l, v);
    want = v;
    std::replace(want.begin(), want.end(), 5, 0);
    tc::segmented_replace(f, l, 5, 0);
    EXPECT_EQ(read(f, l), want) << "replace";
    // Overwrites each element with 10 to 21, so what the replacement left behind does not matter.
    tc::segmented_iota(f, l, 10);
    want.clear();
    for (int k = 0; k != static_cast<int>(n_values); ++k) {
        want.push_back(10 + k);
    }
    EXPECT_EQ(read(f, l), want) << "iota";

    // Sorted: the searches of a partitioned range.
    want = v;
    // The searches below need a range ordered by the same comparison they are given.
    std::sort(want.begin(), want.end());
    assign(f, l, want);
    EXPECT_TRUE(tc::segmented_is_sorted(f, l, counting_less()));
    counting_less less;
    EXPECT_EQ(index_of(f, tc::segmented_upper_bound(f, l, 5, std::ref(less))),
              std::upper_bound(want.begin(), want.end(), 5) - want.begin())
        << "upper_bound";
    // Shows that the comparison object passed in was really the one called, and not a copy or a
    // built-in <.
    EXPECT_GT(less.calls, 0);
    // Six elements of the sorted range are below 5, so the point is index 6, the same place as the
    // lower bound of 5.
    EXPECT_EQ(index_of(f, tc::segmented_partition_point(f, l, counting_below_five())),
              std::lower_bound(want.begin(), want.end(), 5) - want.begin())
        << "partition_point";
    assign(f, l, v);
}

// The entry points that need bidirectional iterators, as above.
template <class It>
void check_bidirectional_entry_points(It f, It l, const char* name) {
    SCOPED_TRACE(name);
    const std::vector<int> v(values, values + n_values);
    std::vector<int> want(v.rbegin(), v.rend());
    tc::segmented_reverse(f, l);
    EXPECT_EQ(read(f, l), want) << "reverse";
    assign(f, l, v);
    std::vector<int> out(n_values, 0);
    // The source is read backwards, but the output is written front to back and so needs no more
    // than a forward iterator.
    tc::segmented_reverse_copy(f, l, fwd_it<int>(out.data()));
    EXPECT_EQ(out, want) << "reverse_copy";
    want = v;
    // Both parts keep their order, so unlike the plain partition the full result can be compared:
    // 4 2 6 8, then 3 1 1 5 9 5 3 5.
    std::stable_partition(want.begin(), want.end(), even);
    counting_pred q;
    EXPECT_EQ(index_of(f, tc::segmented_stable_partition(f, l, std::ref(q))),
              static_cast<long>(std::count_if(v.begin(), v.end(), even)));
    EXPECT_EQ(read(f, l), want) << "stable_partition";
    // A lower bound is checked here: each of the twelve elements has to be tested at least once to
    // be placed.
    EXPECT_GE(q.calls, static_cast<int>(n_values)) << "stable_partition calls";
    assign(f, l, v);
}

// Each check over the archetypes of its strength and over segmented
// layouts with empty segments (a joined view as strong as its outer range,
// the library's deque).
struct layouts {
    // Holds the elements that the archetype iterators of the tests point into, so a layouts object
    // must outlive them.
    std::vector<int> flat;
    // The outer container sets the strength of the joined view: a forward_list can be walked
    // forward only, while the list below also allows stepping back.
    std::forward_list<std::vector<int>> rows_fl;
    std::list<std::vector<int>> rows_l;
    // Twelve elements at four to a block span at least three blocks, so the algorithms have to
    // cross from one segment to the next.
    typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 4, void, false>> deque4;
    deque4 d;
    // The deque gets its full size here, because the copy in the body assigns to existing elements
    // and adds none.
    layouts() : flat(values, values + n_values), d(n_values) {
        const std::vector<std::vector<int>> rows = {{},  {3, 1, 4}, {},           {1, 5, 9, 2},
                                                    {6}, {},        {5, 3, 5, 8}, {}};
        // Read in sequence, the rows give exactly `values`. Empty rows stand at the front, between
        // others and at the back, so both ends and the steps between segments have to skip them.
        rows_fl.assign(rows.begin(), rows.end());
        rows_l.assign(rows.begin(), rows.end());
        std::copy(values, values + n_values, d.begin());
    }
};

TEST(Archetypes, EverySearchAndEditOverForwardLayouts) {
    layouts x;
    // All four archetype runs edit this one buffer in turn. That works because the check puts
    // `values` back before it returns.
    int* const p = x.flat.data();
    check_forward_entry_points(fwd_it<int>(p), fwd_it<int>(p + n_values), "forward");
    check_forward_entry_points(bidi_it<int>(p), bidi_it<int>(p + n_values), "bidirectional");
    check_forward_entry_points(ra_it<int>(p), ra_it<int>(p + n_values), "random access");
    check_forward_entry_points(cont_it<int>(p), cont_it<int>(p + n_values), "contiguous");
    // The view is const, yet the check writes through its iterators, so constness of the view must
    // not carry over to the elements.
    const auto j = tc::joined(x.rows_fl);
    check_forward_entry_points(j.begin(), j.end(), "joined forward_list");
    check_forward_entry_points(x.d.begin(), x.d.end(), "deque of blocks of 4");
}

TEST(Archetypes, EveryBidirectionalEditOverLayouts) {
    layouts x;
    int* const p = x.flat.data();
    check_bidirectional_entry_points(bidi_it<int>(p), bidi_it<int>(p + n_values), "bidirectional");
    check_bidirectional_entry_points(ra_it<int>(p), ra_it<int>(p + n_values), "random access");
    check_bidirectional_entry_points(cont_it<int>(p), cont_it<int>(p + n_values), "contiguous");
    // Built over the list, since the check needs to step back from one row to the previous one.
    const auto j = tc::joined(x.rows_l);
    check_bidirectional_entry_points(j.begin(), j.end(), "joined list");
    check_bidirectional_entry_points(x.d.begin(), x.d.end(), "deque of blocks of 4");
}

// ------------------------------------------------ segmented, with counting objects

TEST(Archetypes, CountingFunctionObjectsOverSegments) {
    typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 4, void, false>> deque4;
    deque4 d(n_values);
    std::copy(values, values + n_values, d.begin());
    // Passed as a modifiable object to a search whose call operator is not const, this time
    // through segments.
    counting_pred2 eq;
    const int pat[] = {5, 3};
    EXPECT_EQ(tc::segmented_find_end(d.begin(), d.end(), pat, pat + 2, eq) - d.begin(), 8);
    // Six elements do not fit in one block of 4, so the fill has to go on in another block. The
    // result is the position after the last one written.
    EXPECT_EQ(tc::segmented_fill_n(d.begin(), user_count{6}, 2) - d.begin(), 6);
    // The six filled elements and the 2 that `values` already has at index 6.
    EXPECT_EQ(tc::segmented_count(d.begin(), d.end(), 2), 7);
    std::vector<int> out(n_values);
    // The returned output position must be the end of out, which shows that all twelve elements
    // were written. The comparison below then relies on this copy.
    EXPECT_TRUE(tc::segmented_copy_n(d.begin(), user_count{static_cast<int>(n_values)},
                                     out.begin()) == out.end());
    EXPECT_TRUE(tc::segmented_equal(d.begin(), d.end(), out.begin()));
}

// ------------------------------------------------ further requirements

// equal and mismatch over a vector and a list: no shortcut for iterators
// that are not random access.
TEST(Requirements, EqualOverAVectorAndAList) {
    const std::vector<int> v(values, values + n_values);
    std::list<int> l(v.begin(), v.end());
    EXPECT_TRUE(tc::segmented_equal(v.begin(), v.end(), l.begin()));
    // Changes the last element alone, so the difference is found only by a walk over the whole
    // range.
    l.back() = 0;
    EXPECT_FALSE(tc::segmented_equal(v.begin(), v.end(), l.begin()));
    // The second member points into the list, at the 0 just stored, and not at the 8 of the
    // vector.
    EXPECT_EQ(*tc::segmented_mismatch(v.begin(), v.end(), l.begin()).second, 0);
}

// Volatile elements are compared one by one.
TEST(Requirements, EqualOverVolatileElements) {
    // A bytewise comparison such as memcmp takes pointers to const void, to which a pointer to
    // volatile does not convert, so the elements have to be read as ints.
    volatile int a[4] = {1, 2, 3, 4};
    volatile int b[4] = {1, 2, 3, 5};
    EXPECT_FALSE(tc::segmented_equal(a, a + 4, b));
    // The arrays differ at index 3, just behind this range, so reading one element too many would
    // turn the answer to false.
    EXPECT_TRUE(tc::segmented_equal(a, a + 3, b));
    EXPECT_EQ(tc::segmented_mismatch(a, a + 4, b).first - a, 3);
}

// transform_reduce(first1, last1, first2, init) with an array first: the
// two-range form, not the range form.
TEST(Requirements, TwoRangeTransformReduceWithAnArray) {
    int a[3] = {1, 2, 3};
    int b[3] = {4, 5, 6};
    EXPECT_EQ(tc::segmented_transform_reduce(a, a + 3, b, 0), 4 + 10 + 18);
    // y - x is 3 for each pair, so the result is 100 + 9. Swapping the two arguments would give 91
    // instead, so the order of the ranges is tested too.
    EXPECT_EQ(tc::segmented_transform_reduce(a, a + 3, b, 100, counting_plus(),
                                             [](int x, int y) { return y - x; }),
              109);
}

// A base-class subobject whose tail padding the derived class uses: a
// copy of one element assigns it, leaving the derived member alone.
struct base_with_padding {
    // With a 4-byte int, c sits at offset 4 and the size is rounded up to 8, which leaves three
    // bytes of padding at the end.
    int i;
    char c;
    // Defaulted here, so that default construction stays trivial and the derived class can be
    // created without arguments.
    base_with_padding() = default;
    // Declaring a constructor matters for the layout: under the Itanium C++ ABI the type then does
    // not count as a POD, and a derived class may place its members in the padding.
    base_with_padding(int ii, char cc) : i(ii), c(cc) {}
};
struct derived_in_padding : base_with_padding {
    // Can lie at offset 5, inside the bytes that sizeof(base_with_padding) covers.
    char d;
};

TEST(Requirements, CopyIntoABaseSubobjectLeavesTheDerivedMembers) {
    // Trivially copyable types are the ones an algorithm may copy as raw bytes, so this keeps the
    // test on the case where such a copy could reach d.
    static_assert(std::is_trivially_copyable<base_with_padding>::value, "a trivial base");
    derived_in_padding x;
    x.i = 0;
    x.c = 0;
    x.d = 'd';
    const base_with_padding src[1] = {base_with_padding(7, 'c')};
    // Points at the base part of x. A bytewise copy of sizeof(*dst) bytes would also write the
    // padding, and with it d, while an assignment writes i and c.
    base_with_padding* dst = &x;
    tc::segmented_copy(src, src + 1, dst);
    EXPECT_EQ(x.i, 7);
    EXPECT_EQ(x.d, 'd') << "copy";
    // Set again before each call, so that a failure in one algorithm does not show up as a failure
    // of the next.
    x.d = 'd';
    tc::segmented_copy_n(src, 1, dst);
    EXPECT_EQ(x.d, 'd') << "copy_n";
    x.d = 'd';
    // A single object counts as an array of one for pointer arithmetic, so dst + 1 is a valid end
    // even though dst points at a base part.
    tc::segmented_copy_backward(src, src + 1, dst + 1);
    EXPECT_EQ(x.d, 'd') << "copy_backward";
    x.d = 'd';
    tc::segmented_move(src, src + 1, dst);
    EXPECT_EQ(x.d, 'd') << "move";
}

} // namespace
