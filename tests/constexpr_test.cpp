// SPDX-License-Identifier: MIT
// From C++20 every entry point runs in constant evaluation, as the standard
// algorithms do: each is called inside a constant expression over a small
// block container (the library's deque iterator over fixed blocks) and
// over joined views of arrays, one and two levels deep, and its result is
// checked by static_assert against the same computation done by hand.
#include <container/adapters/joined.hpp>
#include <container/deque_iterator.hpp>
#include <container/segmented_algorithms.hpp>

#include <array>
#include <version>
#if defined(__cpp_lib_ranges)
#include <ranges>
#endif
#include <cstddef>
#include <iterator>
#include <utility>

namespace tc = tessel::container;

namespace {

// Runs the library's algorithms over small fixed data and counts wrong answers, so that a count of
// zero means success. The walk functions hold the checks: they build their data locally, add one
// for a failed comparison and return the total, which a static_assert compares with zero. Checks
// within a walk often build on one another, since later lines read what earlier edits left behind,
// so their order matters. The iterator type walks blocks of three through a table of block
// pointers, and its 3 has to match the array length in blocks.
typedef tc::deque_iterator<int*, false, 0, 3, std::size_t> block_iterator;

// Four blocks of three, each an array of its own (a block's end is then not
// the next block's start, as in a deque); the range is the 10 elements from
// block 0, slot 1.
struct blocks {
    int b0[3] = {0, 1, 2};
    int b1[3] = {3, 4, 5};
    int b2[3] = {6, 7, 8};
    int b3[3] = {9, 10, 11};
    // These pointers refer to the object's own arrays, so a copy of a blocks object would still
    // walk the arrays of the one it was copied from. The walks therefore declare a new object when
    // they need fresh values.
    int* map[5] = {b0, b1, b2, b3, nullptr};
    constexpr block_iterator begin() { return block_iterator(b0 + 1, map); }
    // The end is one past the 10 in b3[1]. That leaves b0[0] (0) and b3[2] (11) just outside the
    // range as guards, and the walks check them to catch an edit that writes too far.
    constexpr block_iterator end() { return block_iterator(b3 + 2, map + 3); }
};

// The state lives in the object, so the total is read from the copy that segmented_for_each
// returns. A version that lost the state between blocks would give a smaller sum.
struct summer {
    int sum = 0;
    constexpr void operator()(int x) { sum += x; }
};
struct counter {
    int next = 0;
    constexpr int operator()() { return next++; }
};
constexpr bool is_odd(int x) {
    // The test is != 0 and not == 1 because -1 % 2 is -1 in C++. walk_blocks relies on -1 counting
    // as odd when it copies the replaced elements.
    return x % 2 != 0;
}
constexpr bool greater(int a, int b) {
    return a > b;
}
// Appends x to acc in decimal, shifting by two places when x is 10: 123456789 * 100 + 10 gives
// 12345678910. The result depends on the order of the elements, so a fold that visited blocks out
// of order would show up, which a plain sum would hide.
constexpr long digits(long acc, int x) {
    return acc * (x < 10 ? 10 : 100) + x;
}
constexpr int times(int a, int b) {
    return a * b;
}
constexpr int plus(int a, int b) {
    return a + b;
}
constexpr int square(int x) {
    return x * x;
}
// Not symmetric: next_up(1, 2) holds and next_up(2, 1) does not, so an algorithm that swaps the
// arguments gives a different answer.
constexpr bool next_up(int a, int b) {
    return b == a + 1;
}
constexpr bool same_parity(int a, int b) {
    return (a - b) % 2 == 0;
}
constexpr bool less(int a, int b) {
    return a < b;
}
constexpr bool below_seven(int x) {
    return x < 7;
}

constexpr int walk_blocks() {
    blocks b;
    int failures = 0;
    failures += tc::segmented_for_each(b.begin(), b.end(), summer()).sum !=
                1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10;
    failures += !tc::segmented_is_sorted(b.begin(), b.end());
    // With greater as the order, 2 after 1 is already out of order, so the sorted part ends at the
    // second element.
    failures += tc::segmented_is_sorted_until(b.begin(), b.end(), greater) != b.begin() + 1;
    failures += tc::segmented_find_last_if(b.begin(), b.end(), is_odd) != b.end() - 2;
    const int pattern[] = {3, 4};
    failures += tc::segmented_find_end(b.begin(), b.end(), pattern, pattern + 2) != b.begin() + 2;
    // The range holds 1, 2, ..., 10.
    failures += tc::segmented_count(b.begin(), b.end(), 4) != 1;
    failures += tc::segmented_count_if(b.begin(), b.end(), is_odd) != 5;
    failures += tc::segmented_find(b.begin(), b.end(), 7) != b.begin() + 6;
    failures += tc::segmented_find_if(b.begin() + 1, b.end(), is_odd) != b.begin() + 2;
    failures += tc::segmented_find_if_not(b.begin(), b.end(), is_odd) != b.begin() + 1;
    failures += tc::segmented_find_last(b.begin(), b.end(), 3) != b.begin() + 2;
    failures += tc::segmented_find_last_if_not(b.begin(), b.end(), is_odd) != b.end() - 1;
    // The expected answer is false here, as for none_of below, so the result is added without a
    // negation: the even elements refute all_of and the odd ones refute none_of.
    failures += tc::segmented_all_of(b.begin(), b.end(), is_odd);
    failures += !tc::segmented_any_of(b.begin(), b.end(), is_odd);
    failures += tc::segmented_none_of(b.begin(), b.end(), is_odd);
    failures += tc::segmented_for_each_n(b.begin(), 5, summer()) != b.begin() + 5;
    failures += tc::segmented_accumulate(b.begin(), b.end(), 0) != 55;
    failures += tc::segmented_accumulate(b.begin(), b.end(), 0L, digits) != 12345678910;
    failures += tc::segmented_reduce(b.begin(), b.end()) != 55;
    failures += tc::segmented_reduce(b.begin(), b.end(), 1, times) != 3628800;
    failures += tc::segmented_transform_reduce(b.begin(), b.end(), 0, plus, square) != 385;
    failures += tc::segmented_min_element(b.begin(), b.end()) != b.begin();
    failures += tc::segmented_min_element(b.begin(), b.end(), greater) != b.end() - 1;
    failures += tc::segmented_max_element(b.begin(), b.end()) != b.end() - 1;
    // Under greater the order is turned round: the minimum is 10, at end() - 1, and the maximum is
    // 1, at begin().
    failures += tc::segmented_minmax_element(b.begin(), b.end(), greater) !=
                std::pair<block_iterator, block_iterator>(b.end() - 1, b.begin());
    failures += tc::segmented_adjacent_find(b.begin(), b.end()) != b.end();
    failures += tc::segmented_adjacent_find(b.begin(), b.end(), next_up) != b.begin();
    // By parity the pattern 3, 4 means an odd element followed by an even one. The last such pair
    // is 9, 10, two places before the end.
    failures += tc::segmented_find_end(b.begin(), b.end(), pattern, pattern + 2, same_parity) !=
                b.end() - 2;
    // Long enough for reduce's partial sums.
    int flat[20] = {};
    for (int k = 0; k != 20; ++k) {
        flat[k] = k + 1;
    }
    failures += tc::segmented_reduce(flat, flat + 20) != 210;
    failures += tc::segmented_transform_reduce(flat, flat + 20, 0, plus, square) != 2870;
    // The range holds 1 .. 10, sorted.
    failures += tc::segmented_lower_bound(b.begin(), b.end(), 5) != b.begin() + 4;
    failures += tc::segmented_upper_bound(b.begin(), b.end(), 5, less) != b.begin() + 5;
    // The 3 sits at index 2, so the equal range is [2, 3) and its second position is begin() + 3.
    failures += tc::segmented_equal_range(b.begin(), b.end(), 3).second != b.begin() + 3;
    failures += !tc::segmented_binary_search(b.begin(), b.end(), 10);
    failures += tc::segmented_partition_point(b.begin(), b.end(), below_seven) != b.begin() + 6;
    failures += !tc::segmented_is_partitioned(b.begin(), b.end(), below_seven);
    // The odd elements become 0, then those zeros become -1, leaving -1, 2, -1, 4 and so on up to
    // 10. The guard b0[0] is 0 from the start, so it would turn into -1 if the second replacement
    // began one slot early.
    tc::segmented_replace_if(b.begin(), b.end(), is_odd, 0);
    tc::segmented_replace(b.begin(), b.end(), 0, -1);
    failures += b.b0[1] != -1 || b.b3[0] != -1 || b.b3[1] != 10 || b.b0[0] != 0 || b.b3[2] != 11;
    int out[10] = {};
    failures += tc::segmented_copy_if(b.begin(), b.end(), out, is_odd) != out + 5; // the five -1
    tc::segmented_generate(b.begin(), b.end(), counter());
    failures += b.b0[1] != 0 || b.b1[0] != 2 || b.b3[1] != 9;
    // Writes 0, 1, 2, 3 to indexes 1 to 4, crossing from block 0 into block 1. The last one lands
    // in b1[2], and b2[0] keeps the 5 from the previous generate.
    failures += tc::segmented_generate_n(b.begin() + 1, 4, counter()) != b.begin() + 5;
    failures += b.b1[2] != 3 || b.b2[0] != 5;
    tc::segmented_fill(b.begin(), b.end(), 7);
    failures += tc::segmented_fill_n(b.begin(), 10, 8) != b.end();
    failures += b.b0[1] != 8 || b.b3[1] != 8 || b.b3[2] != 11;
    return failures;
}
// Constant evaluation also rejects undefined behaviour, so reading past the end of one of the
// block arrays stops the build even if the answer would have come out right.
static_assert(walk_blocks() == 0, "the algorithms over a block container in a constant expression");

// The edits in place and the searches for sequences; each edit over a fresh
// range holding 1 .. 10.
constexpr int walk_edits() {
    int failures = 0;
    {
        blocks b;
        // The survivors 2, 4, 6, 8, 10 close up across the block boundary: two fit in block 0 and
        // three fill block 1.
        failures += tc::segmented_remove_if(b.begin(), b.end(), is_odd) != b.begin() + 5;
        failures += b.b0[1] != 2 || b.b1[0] != 6 || b.b1[2] != 10;
    }
    {
        blocks b;
        // Removing 4 moves the later elements down by one and leaves the old 10 in the last slot,
        // so the whole range reads 1, 2, 3, 5, 6, 7, 8, 9, 10, 10. The two calls below work on
        // that full range, stale slot included.
        failures += tc::segmented_remove(b.begin(), b.end(), 4) != b.end() - 1;
        failures += tc::segmented_unique(b.begin(), b.end()) != b.end() - 1; // 10, 10 at the end
        // An element is compared with the last one kept, not with its direct neighbour: 2 is
        // dropped after 1, but 3 is kept because it does not follow 1. What remains is 1, 3, 5, 7,
        // 9.
        failures += tc::segmented_unique(b.begin(), b.end(), next_up) != b.begin() + 5;
    }
    {
        blocks b;
        tc::segmented_reverse(b.begin(), b.end());
        failures += b.b0[1] != 10 || b.b3[1] != 1 || b.b0[0] != 0;
        // The range now reads 10 down to 1. Rotating by three gives 7, 6, 5, 4, 3, 2, 1, 10, 9, 8,
        // and the returned position is where the old first element, 10, has gone.
        failures += tc::segmented_rotate(b.begin(), b.begin() + 3, b.end()) != b.begin() + 7;
        failures += b.b0[1] != 7 || b.b3[1] != 8;
    }
    {
        blocks b;
        const block_iterator p = tc::segmented_partition(b.begin(), b.end(), is_odd);
        // The order inside the two groups is not checked, because a partition need not be stable.
        failures += p != b.begin() + 5 || !tc::segmented_is_partitioned(b.begin(), b.end(), is_odd);
        tc::segmented_iota(b.begin(), b.end(), 100);
        failures += b.b0[1] != 100 || b.b3[1] != 109;
    }
    {
        blocks b;
        failures += tc::segmented_shift_left(b.begin(), b.end(), 2) != b.begin() + 8;
        failures += b.b0[1] != 3;
    }
    {
        blocks b;
        failures += tc::segmented_shift_right(b.begin(), b.end(), 2) != b.begin() + 2;
        failures += b.b1[0] != 1 || b.b3[1] != 8;
    }
    blocks b;
    // The 2 is the last element of block 0 and the 3 the first of block 1, so a search that looked
    // at one block at a time would miss the match.
    const int straddling[] = {2, 3};
    failures +=
        tc::segmented_search(b.begin(), b.end(), straddling, straddling + 2) != b.begin() + 1;
    failures += tc::segmented_search(b.begin(), b.end(), straddling, straddling + 2, same_parity) !=
                b.begin() + 1;
    failures += tc::segmented_search_n(b.begin(), b.end(), 1, 3) != b.begin() + 2;
    failures += tc::segmented_search_n(b.begin(), b.end(), 3, 4, less) != b.begin(); // 1, 2 | 3
    const int set[] = {9, 5};
    // The earliest match in the range counts, not the order of the set: 5 at index 4 wins although
    // 9 is listed first.
    failures += tc::segmented_find_first_of(b.begin(), b.end(), set, set + 2) != b.begin() + 4;
    int out[10] = {};
    int other[10] = {};
    failures += tc::segmented_reverse_copy(b.begin(), b.end(), out) != out + 10 || out[0] != 10;
    failures += tc::segmented_rotate_copy(b.begin(), b.begin() + 8, b.end(), out) != out + 10 ||
                out[0] != 9 || out[2] != 1;
    failures +=
        tc::segmented_unique_copy(b.begin(), b.end(), out, next_up) != out + 5 || out[1] != 3;
    failures += tc::segmented_partition_copy(b.begin(), b.end(), out, other, is_odd) !=
                    std::pair<int*, int*>(out + 5, other + 5) ||
                out[4] != 9 || other[0] != 2;
    return failures;
}
static_assert(walk_edits() == 0, "the edits in place in a constant expression");

constexpr int twice(int x) {
    return 2 * x;
}
constexpr int minus(int x, int y) {
    return x - y;
}

// The algorithms over two ranges: block container against block container
// with boundaries out of line (the second range one place on), and against
// an array.
constexpr int walk_pairs() {
    blocks a; // 1 .. 10
    blocks b;
    int failures = 0;
    int out[10] = {};
    const block_iterator a9 = a.end() - 1; // nine elements: 1 .. 9
    // Afterwards b reads 1, 1, 2, ..., 9: its first element is untouched and the rest is a shifted
    // by one. The comparisons below depend on this state.
    failures += tc::segmented_copy(a.begin(), a9, b.begin() + 1) != b.end();
    failures += b.b0[2] != 1 || b.b3[1] != 9;
    failures += !tc::segmented_equal(a.begin(), a9, b.begin() + 1);
    failures += !tc::segmented_equal(a.begin(), a9, b.begin() + 1, b.end());
    failures += tc::segmented_mismatch(a.begin(), a.end(), b.begin()).first != a.begin() + 1;
    failures += tc::segmented_mismatch(a.begin(), a9, b.begin() + 1, b.end()).second != b.end();
    failures += tc::segmented_lexicographical_compare(a.begin(), a9, b.begin() + 1, b.end());
    // Eight elements against nine with the same start: the shorter range is a proper prefix and so
    // compares less. The line above has equal ranges, where neither is less.
    failures += !tc::segmented_lexicographical_compare(a.begin(), a9 - 1, b.begin() + 1, b.end());
    failures += !tc::segmented_lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
    failures += tc::segmented_copy_n(a.begin(), 10, out) != out + 10 || out[0] != 1 || out[9] != 10;
    failures += tc::segmented_move(out, out + 10, b.begin()) != b.end() || b.b3[1] != 10;
    // Nine elements are laid down ending at b.end(), so the result is one past b.begin() and b is
    // shifted by one place again.
    failures += tc::segmented_copy_backward(out, out + 9, b.end()) != b.begin() + 1 ||
                b.b0[2] != 1 || b.b3[1] != 9;
    failures += tc::segmented_move_backward(a.begin(), a.end(), b.end()) != b.begin() ||
                b.b0[1] != 1 || b.b3[1] != 10;
    failures += tc::segmented_transform(a.begin(), a.end(), out, twice) != out + 10 || out[9] != 20;
    // The array still holds the doubled values from the line above, so each result is x - 2x = -x.
    failures += tc::segmented_transform(a.begin(), a.end(), out, b.begin(), minus) != b.end() ||
                b.b0[1] != -1 || b.b3[1] != -10;
    // After the swap a holds the negative values and b is back to 1 .. 10. The remaining checks
    // read b.
    failures += tc::segmented_swap_ranges(a.begin(), a.end(), b.begin()) != b.end() ||
                a.b0[1] != -1 || b.b3[1] != 10;
    failures += tc::segmented_replace_copy(b.begin(), b.end(), out, 10, 0) != out + 10 ||
                out[9] != 0 || out[8] != 9;
    failures += tc::segmented_replace_copy_if(b.begin(), b.end(), out, is_odd, 0) != out + 10 ||
                out[0] != 0 || out[1] != 2;
    failures += tc::segmented_remove_copy(b.begin(), b.end(), out, 10) != out + 9;
    failures +=
        tc::segmented_remove_copy_if(b.begin(), b.end(), out, is_odd) != out + 5 || out[4] != 10;
    failures += tc::segmented_partial_sum(b.begin(), b.end(), out) != out + 10 || out[9] != 55;
    failures += tc::segmented_inclusive_scan(b.begin(), b.end(), out) != out + 10 || out[3] != 10;
    // An exclusive scan leaves out the current element: the first output is the initial 0 and the
    // last is 55 - 10 = 45.
    failures += tc::segmented_exclusive_scan(b.begin(), b.end(), out, 0) != out + 10 ||
                out[0] != 0 || out[9] != 45;
    failures += tc::segmented_adjacent_difference(b.begin(), b.end(), out) != out + 10 ||
                out[0] != 1 || out[9] != 1;
    failures += tc::segmented_inner_product(b.begin(), b.end(), b.begin() + 0, 0) != 385;
    return failures;
}
static_assert(walk_pairs() == 0, "the algorithms over two ranges in a constant expression");

constexpr int walk_joined() {
    // Read in a row, the values are 5, 1, 4, 2, 3, 3. The only step up by one, from 2 to 3,
    // crosses from the second inner array into the third.
    std::array<std::array<int, 2>, 3> a = {{{{5, 1}}, {{4, 2}}, {{3, 3}}}};
    std::array<std::array<int, 2>, 2> b = {{{{8, 9}}, {{6, 7}}}};
    int failures = 0;
    auto one = tc::joined(a);
    failures += tc::segmented_for_each(one, summer()).sum != 18;
    failures += tc::segmented_find_last_if(one, is_odd) != --one.end();
    failures += tc::segmented_adjacent_find(one, next_up) != std::next(one.begin(), 3); // 2, 3
    const auto extremes = tc::segmented_minmax_element(one);
    failures += extremes.first != std::next(one.begin()) || extremes.second != one.begin();
    // Sorted rows: the searches' range forms.
    std::array<std::array<int, 2>, 3> c = {{{{1, 2}}, {{2, 4}}, {{5, 8}}}};
    failures += *tc::segmented_lower_bound(tc::joined(c), 4) != 4;
    // The two positions come from separate temporary views and can be compared because both views
    // borrow the same c.
    failures += tc::segmented_equal_range(tc::joined(c), 2, less).first != ++tc::joined(c).begin();
    failures += tc::segmented_binary_search(tc::joined(c), 3);
    // The odd 5 comes after the even elements 2, 2, 4, so the expected answer is false and the
    // result is added as it is.
    failures += tc::segmented_is_partitioned(tc::joined(c), is_odd);
    // Two levels: a joined view of joined views.
    std::array<tc::joined_view<std::array<std::array<int, 2>, 3>>, 1> first_level = {{one}};
    std::array<tc::joined_view<std::array<std::array<int, 2>, 2>>, 1> second_level = {
        {tc::joined(b)}};
    failures += tc::segmented_for_each(tc::joined(first_level), summer()).sum != 18;
    failures += *tc::segmented_max_element(tc::joined(first_level)) != 5;
    failures += tc::segmented_count_if(tc::joined(first_level), is_odd) != 4;
    // The elements are 8, 9, 6, 7, so the sorted part stops at the 6. Reaching the end would be
    // the failure.
    failures +=
        tc::segmented_is_sorted_until(tc::joined(second_level)) == tc::joined(second_level).end();
    // The views borrow their elements, so the fill has to arrive in b itself through both levels.
    // The next line checks its first and last element.
    tc::segmented_fill(tc::joined(second_level), 1);
    failures += b[0][0] != 1 || b[1][1] != 1;
    return failures;
}
static_assert(walk_joined() == 0, "the algorithms over joined views in a constant expression");

// With libc++ a std::views::join iterator is segmented through the bridge
// to libc++'s own protocol, which must run in constant evaluation too.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 160000 && defined(__cpp_lib_ranges)
constexpr int walk_libcxx_join() {
    std::array<std::array<int, 2>, 3> a = {{{{5, 1}}, {{4, 2}}, {{3, 3}}}};
    auto view = a | std::views::join;
    int failures = 0;
    failures += *tc::segmented_find(view.begin(), view.end(), 2) != 2;
    failures += tc::segmented_for_each(view.begin(), view.end(), summer()).sum != 18;
    return failures;
}
static_assert(walk_libcxx_join() == 0, "the algorithms over libc++'s join_view in a constant "
                                       "expression");
#else
// Without a segmented join_view there is nothing to check. Returning zero lets main call the
// function in either configuration.
constexpr int walk_libcxx_join() {
    return 0;
}
#endif

} // namespace

// The failure counts are added up as the exit status, so zero reports success.
int main() {
    // Evaluated again at run time: the same answers.
    return walk_blocks() + walk_pairs() + walk_joined() + walk_libcxx_join();
}
