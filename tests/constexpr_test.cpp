// From C++20 every entry point runs in constant evaluation, as the standard
// algorithms do: each is called inside a constant expression over a small
// block container (the library's deque iterator over fixed blocks) and
// over joined views of arrays, one and two levels deep, and its result is
// checked by static_assert against the same computation done by hand.
#include <container/adapters/joined.hpp>
#include <container/deque_iterator.hpp>
#include <container/segmented_algorithms.hpp>

#include <array>
#include <cstddef>

namespace tc = tessel::container;

namespace {

typedef tc::deque_iterator<int*, false, 0, 3, std::size_t> block_iterator;

// Four blocks of three, each an array of its own (a block's end is then not
// the next block's start, as in a deque); the range is the 10 elements from
// block 0, slot 1.
struct blocks {
    int b0[3] = {0, 1, 2};
    int b1[3] = {3, 4, 5};
    int b2[3] = {6, 7, 8};
    int b3[3] = {9, 10, 11};
    int* map[5] = {b0, b1, b2, b3, nullptr};
    constexpr block_iterator begin() { return block_iterator(b0 + 1, map); }
    constexpr block_iterator end() { return block_iterator(b3 + 2, map + 3); }
};

struct summer {
    int sum = 0;
    constexpr void operator()(int x) { sum += x; }
};
struct counter {
    int next = 0;
    constexpr int operator()() { return next++; }
};
constexpr bool is_odd(int x) {
    return x % 2 != 0;
}
constexpr bool greater(int a, int b) {
    return a > b;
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
    failures += tc::segmented_is_sorted_until(b.begin(), b.end(), greater) != b.begin() + 1;
    failures += tc::segmented_find_last_if(b.begin(), b.end(), is_odd) != b.end() - 2;
    const int pattern[] = {3, 4};
    failures += tc::segmented_find_end(b.begin(), b.end(), pattern, pattern + 2) != b.begin() + 2;
    // The range holds 1 .. 10, sorted.
    failures += tc::segmented_lower_bound(b.begin(), b.end(), 5) != b.begin() + 4;
    failures += tc::segmented_upper_bound(b.begin(), b.end(), 5, less) != b.begin() + 5;
    failures += tc::segmented_equal_range(b.begin(), b.end(), 3).second != b.begin() + 3;
    failures += !tc::segmented_binary_search(b.begin(), b.end(), 10);
    failures += tc::segmented_partition_point(b.begin(), b.end(), below_seven) != b.begin() + 6;
    failures += !tc::segmented_is_partitioned(b.begin(), b.end(), below_seven);
    tc::segmented_replace_if(b.begin(), b.end(), is_odd, 0);
    tc::segmented_replace(b.begin(), b.end(), 0, -1);
    failures += b.b0[1] != -1 || b.b3[0] != -1 || b.b3[1] != 10 || b.b0[0] != 0 || b.b3[2] != 11;
    int out[10] = {};
    failures += tc::segmented_copy_if(b.begin(), b.end(), out, is_odd) != out + 5; // the five -1
    tc::segmented_generate(b.begin(), b.end(), counter());
    failures += b.b0[1] != 0 || b.b1[0] != 2 || b.b3[1] != 9;
    failures += tc::segmented_generate_n(b.begin() + 1, 4, counter()) != b.begin() + 5;
    failures += b.b1[2] != 3 || b.b2[0] != 5;
    tc::segmented_fill(b.begin(), b.end(), 7);
    failures += tc::segmented_fill_n(b.begin(), 10, 8) != b.end();
    failures += b.b0[1] != 8 || b.b3[1] != 8 || b.b3[2] != 11;
    return failures;
}
static_assert(walk_blocks() == 0, "the algorithms over a block container in a constant expression");

constexpr int walk_joined() {
    std::array<std::array<int, 2>, 3> a = {{{{5, 1}}, {{4, 2}}, {{3, 3}}}};
    std::array<std::array<int, 2>, 2> b = {{{{8, 9}}, {{6, 7}}}};
    int failures = 0;
    auto one = tc::joined(a);
    failures += tc::segmented_for_each(one, summer()).sum != 18;
    failures += tc::segmented_find_last_if(one, is_odd) != --one.end();
    // Sorted rows: the searches' range forms.
    std::array<std::array<int, 2>, 3> c = {{{{1, 2}}, {{2, 4}}, {{5, 8}}}};
    failures += *tc::segmented_lower_bound(tc::joined(c), 4) != 4;
    failures += tc::segmented_equal_range(tc::joined(c), 2, less).first != ++tc::joined(c).begin();
    failures += tc::segmented_binary_search(tc::joined(c), 3);
    failures += tc::segmented_is_partitioned(tc::joined(c), is_odd);
    // Two levels: a joined view of joined views.
    std::array<tc::joined_view<std::array<std::array<int, 2>, 3>>, 1> first_level = {{one}};
    std::array<tc::joined_view<std::array<std::array<int, 2>, 2>>, 1> second_level = {
        {tc::joined(b)}};
    failures += tc::segmented_for_each(tc::joined(first_level), summer()).sum != 18;
    failures +=
        tc::segmented_is_sorted_until(tc::joined(second_level)) == tc::joined(second_level).end();
    tc::segmented_fill(tc::joined(second_level), 1);
    failures += b[0][0] != 1 || b[1][1] != 1;
    return failures;
}
static_assert(walk_joined() == 0, "the algorithms over joined views in a constant expression");

} // namespace

int main() {
    // Evaluated again at run time: the same answers.
    return walk_blocks() + walk_joined();
}
