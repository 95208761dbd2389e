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
#include <iterator>
#include <list>
#include <numeric>
#include <type_traits>
#include <vector>

namespace {

namespace tc = tessel::container;

// ------------------------------------------------ archetypes

// An iterator over T* of category Tag, with nothing more than Tag asks for
// (and a deleted comma operator).
template <class Tag, class T>
class arch {
public:
    typedef Tag iterator_category;
    typedef typename std::remove_cv<T>::type value_type;
    typedef std::ptrdiff_t difference_type;
    typedef T* pointer;
    typedef T& reference;

    explicit arch(T* p) : p_(p) {}
    template <class Tg = Tag, class = typename std::enable_if<
                                  std::is_base_of<std::forward_iterator_tag, Tg>::value>::type>
    arch() : p_(nullptr) {}

    T& operator*() const { return *p_; }
    T* operator->() const { return p_; }
    arch& operator++() {
        ++p_;
        return *this;
    }
    arch operator++(int) {
        arch o(*this);
        ++p_;
        return o;
    }
    friend bool operator==(const arch& a, const arch& b) { return a.p_ == b.p_; }
    friend bool operator!=(const arch& a, const arch& b) { return a.p_ != b.p_; }

    // Bidirectional.
    template <class Tg = Tag, class = typename std::enable_if<std::is_base_of<
                                  std::bidirectional_iterator_tag, Tg>::value>::type>
    arch& operator--() {
        --p_;
        return *this;
    }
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

    template <class U>
    void operator,(const U&) const = delete;

private:
    T* p_;
};

#if defined(__cpp_lib_ranges)
typedef std::contiguous_iterator_tag contiguous_tag;
#else
typedef std::random_access_iterator_tag contiguous_tag;
#endif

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
    int n;
    operator int() const { return n; }
};

// A predicate and operations whose call operator is not const; each counts
// its calls.
struct counting_pred {
    int calls = 0;
    bool operator()(int x) {
        ++calls;
        return x % 2 == 0;
    }
};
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
struct counting_gen {
    int next = 0;
    int operator()() { return next++; }
};

const int values[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
const std::size_t n_values = sizeof(values) / sizeof(values[0]);

// ------------------------------------------------ one strength at a time

// The algorithms that read one range with input iterators and write
// through the output archetype of strength Out.
template <template <class> class In, template <class> class Out>
void check_reading_and_writing(const char* name) {
    SCOPED_TRACE(name);
    std::vector<int> src(values, values + n_values);
    const In<int> f(src.data()), l(src.data() + src.size());
    std::vector<int> got(n_values + 4, 0), want(n_values + 4, 0);
    const Out<int> o(got.data());

    tc::segmented_copy(f, l, o);
    std::copy(src.begin(), src.end(), want.begin());
    EXPECT_EQ(got, want) << "copy";
    tc::segmented_copy_n(f, user_count{5}, Out<int>(got.data() + 1));
    std::copy_n(src.begin(), 5, want.begin() + 1);
    EXPECT_EQ(got, want) << "copy_n";
    tc::segmented_replace_copy(f, l, o, 5, 0);
    std::replace_copy(src.begin(), src.end(), want.begin(), 5, 0);
    EXPECT_EQ(got, want) << "replace_copy";
    tc::segmented_transform(f, l, o, [](int x) { return x * 2; });
    std::transform(src.begin(), src.end(), want.begin(), [](int x) { return x * 2; });
    EXPECT_EQ(got, want) << "transform";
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
    tc::segmented_inclusive_scan(f, l, o);
    std::partial_sum(src.begin(), src.end(), want.begin());
    EXPECT_EQ(got, want) << "inclusive_scan";
    tc::segmented_exclusive_scan(f, l, o, 10);
    want[0] = 10;
    std::partial_sum(src.begin(), src.end() - 1, want.begin() + 1);
    std::for_each(want.begin() + 1, want.begin() + static_cast<std::ptrdiff_t>(n_values),
                  [](int& x) { x += 10; });
    EXPECT_EQ(got, want) << "exclusive_scan";
    tc::segmented_remove_copy(f, l, o, 1);
    std::remove_copy(src.begin(), src.end(), want.begin(), 1);
    EXPECT_EQ(got, want) << "remove_copy";
    counting_pred p;
    tc::segmented_copy_if(f, l, o, std::ref(p));
    std::copy_if(src.begin(), src.end(), want.begin(), [](int x) { return x % 2 == 0; });
    EXPECT_EQ(got, want) << "copy_if";
    EXPECT_EQ(p.calls, static_cast<int>(n_values)) << "copy_if calls";

    // Reading only.
    EXPECT_EQ(tc::segmented_accumulate(f, l, 0), std::accumulate(src.begin(), src.end(), 0));
    EXPECT_EQ(tc::segmented_reduce(f, l, 0), std::accumulate(src.begin(), src.end(), 0));
    EXPECT_EQ(tc::segmented_inner_product(f, l, In<int>(src.data()), 0),
              std::inner_product(src.begin(), src.end(), src.begin(), 0));
    EXPECT_EQ(tc::segmented_transform_reduce(f, l, In<int>(src.data()), 0),
              std::inner_product(src.begin(), src.end(), src.begin(), 0))
        << "two-range transform_reduce";
    EXPECT_EQ(tc::segmented_transform_reduce(f, l, In<int>(src.data()), 1, counting_plus(),
                                             [](int x, int y) { return x - y + 1; }),
              1 + static_cast<int>(n_values))
        << "two-range transform_reduce with operations";
    EXPECT_EQ(tc::segmented_count(f, l, 5), 3);
    EXPECT_EQ(tc::segmented_count_if(f, l, counting_pred()), 4);
    EXPECT_TRUE(tc::segmented_equal(f, l, In<int>(src.data())));
    EXPECT_TRUE(tc::segmented_mismatch(f, l, In<int>(src.data())).first == l);
    EXPECT_FALSE(tc::segmented_lexicographical_compare(f, l, In<int>(src.data()),
                                                       In<int>(src.data() + src.size())));
    EXPECT_FALSE(tc::segmented_is_partitioned(f, l, counting_pred()));
    EXPECT_TRUE(tc::segmented_any_of(f, l, counting_pred()));
    EXPECT_EQ(*tc::segmented_find(f, l, 9), 9);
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
    std::vector<int> w = v;

    const int pat[] = {5, 3};
    counting_pred2 eq;
    EXPECT_EQ(tc::segmented_find_end(f, l, pat, pat + 2, eq) == It<int>(v.data() + 8), true)
        << "find_end with a predicate that is not const";
    EXPECT_TRUE(tc::segmented_adjacent_find(f, l) == l);
    EXPECT_TRUE(tc::segmented_is_sorted_until(f, l) == It<int>(v.data() + 1));
    EXPECT_EQ(*tc::segmented_max_element(f, l, counting_less()), 9);
    EXPECT_EQ(*tc::segmented_min_element(f, l), 1);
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

    tc::segmented_fill(f, l, 7);
    EXPECT_EQ(v, std::vector<int>(n_values, 7)) << "fill";
    tc::segmented_fill_n(f, user_count{3}, 1);
    EXPECT_EQ(v[2], 1) << "fill_n";
    EXPECT_EQ(v[3], 7) << "fill_n";
    counting_gen g;
    tc::segmented_generate(f, l, std::ref(g));
    EXPECT_EQ(v[11], 11) << "generate";
    tc::segmented_generate_n(f, user_count{2}, counting_gen());
    EXPECT_EQ(v[1], 1) << "generate_n";
    EXPECT_EQ(v[2], 2) << "generate_n";
    tc::segmented_replace_if(f, l, counting_pred(), -1);
    EXPECT_EQ(v[0], -1) << "replace_if";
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
    std::vector<int> d(n_values + 2, 0);
    tc::segmented_copy_backward(f, l, It<int>(d.data() + d.size()));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), d.begin() + 2)) << "copy_backward";
    tc::segmented_move_backward(f, l, It<int>(d.data() + n_values));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), d.begin())) << "move_backward";
}

TEST(Archetypes, InputIteratorsIntoEveryOutputStrength) {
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

// ------------------------------------------------ segmented, with counting objects

TEST(Archetypes, CountingFunctionObjectsOverSegments) {
    typedef tc::deque_impl<int, void, false, tc::deque_opt<0, 4, void, false>> deque4;
    deque4 d(n_values);
    std::copy(values, values + n_values, d.begin());
    counting_pred2 eq;
    const int pat[] = {5, 3};
    EXPECT_EQ(tc::segmented_find_end(d.begin(), d.end(), pat, pat + 2, eq) - d.begin(), 8);
    EXPECT_EQ(tc::segmented_fill_n(d.begin(), user_count{6}, 2) - d.begin(), 6);
    EXPECT_EQ(tc::segmented_count(d.begin(), d.end(), 2), 7);
    std::vector<int> out(n_values);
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
    l.back() = 0;
    EXPECT_FALSE(tc::segmented_equal(v.begin(), v.end(), l.begin()));
    EXPECT_EQ(*tc::segmented_mismatch(v.begin(), v.end(), l.begin()).second, 0);
}

// Volatile elements are compared one by one.
TEST(Requirements, EqualOverVolatileElements) {
    volatile int a[4] = {1, 2, 3, 4};
    volatile int b[4] = {1, 2, 3, 5};
    EXPECT_FALSE(tc::segmented_equal(a, a + 4, b));
    EXPECT_TRUE(tc::segmented_equal(a, a + 3, b));
    EXPECT_EQ(tc::segmented_mismatch(a, a + 4, b).first - a, 3);
}

// transform_reduce(first1, last1, first2, init) with an array first: the
// two-range form, not the range form.
TEST(Requirements, TwoRangeTransformReduceWithAnArray) {
    int a[3] = {1, 2, 3};
    int b[3] = {4, 5, 6};
    EXPECT_EQ(tc::segmented_transform_reduce(a, a + 3, b, 0), 4 + 10 + 18);
    EXPECT_EQ(tc::segmented_transform_reduce(a, a + 3, b, 100, counting_plus(),
                                             [](int x, int y) { return y - x; }),
              109);
}

// A base-class subobject whose tail padding the derived class uses: a
// copy of one element assigns it, leaving the derived member alone.
struct base_with_padding {
    int i;
    char c;
    base_with_padding() = default;
    base_with_padding(int ii, char cc) : i(ii), c(cc) {}
};
struct derived_in_padding : base_with_padding {
    char d;
};

TEST(Requirements, CopyIntoABaseSubobjectLeavesTheDerivedMembers) {
    static_assert(std::is_trivially_copyable<base_with_padding>::value, "a trivial base");
    derived_in_padding x;
    x.i = 0;
    x.c = 0;
    x.d = 'd';
    const base_with_padding src[1] = {base_with_padding(7, 'c')};
    base_with_padding* dst = &x;
    tc::segmented_copy(src, src + 1, dst);
    EXPECT_EQ(x.i, 7);
    EXPECT_EQ(x.d, 'd') << "copy";
    x.d = 'd';
    tc::segmented_copy_n(src, 1, dst);
    EXPECT_EQ(x.d, 'd') << "copy_n";
    x.d = 'd';
    tc::segmented_copy_backward(src, src + 1, dst + 1);
    EXPECT_EQ(x.d, 'd') << "copy_backward";
    x.d = 'd';
    tc::segmented_move(src, src + 1, dst);
    EXPECT_EQ(x.d, 'd') << "move";
}

} // namespace
