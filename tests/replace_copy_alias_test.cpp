// SPDX-License-Identifier: MIT
// replace_copy and replace_copy_if when old_value or new_value is an element
// of the output: a store may change the value, and every later element must
// be tested against and replaced by the value as it is then, as the
// standard's loop reads them. The same for remove_copy's value. The loops
// over contiguous output run on copies of the values only where the output
// is seen not to hold them.
#include <container/adapters/std_deque.hpp>
#include <container/detail_algo/remove_copy.hpp>
#include <container/detail_algo/replace_copy.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace tc = tessel::container;

struct alias_case {
    const char* name;
    bool new_in_output; // new_value is out[at], else 9
    bool old_in_output; // old_value (replace_copy) is out[at], else 7
    std::size_t at;     // the output element that holds the value
};

void PrintTo(const alias_case& c, std::ostream* os) {
    *os << c.name;
}

// Source 0, 1, ..., 299 with every third element 7; the outputs start at -1.
std::vector<int> source() {
    std::vector<int> s(300);
    for (std::size_t i = 0; i != s.size(); ++i) {
        s[i] = i % 3 == 0 ? 7 : int(i);
    }
    return s;
}

struct is_seven {
    bool operator()(int x) const { return x == 7; }
};

// The element at `at` is not 7 in the source, so writing it changes the value,
// and 7s follow it.
const alias_case cases[] = {
    {"new_value_in_first_block", true, false, 1},
    {"new_value_in_later_block", true, false, 151},
    {"new_value_in_last_block", true, false, 295},
    {"old_value_in_later_block", false, true, 151},
};

class ReplaceCopyAlias : public ::testing::TestWithParam<alias_case> {};

// The library's call and the standard's, each on its own output of type Out
// set up alike; the outputs must end equal.
template <class Out>
void check(const alias_case& c) {
    const std::vector<int> src = source();
    for (int form = 0; form != 2; ++form) {
        Out got(src.size(), -1), want(src.size(), -1);
        int own_new = 9, own_old = 7;
        int own_new2 = own_new, own_old2 = own_old;
        const int& lib_new = c.new_in_output ? got[c.at] : own_new;
        const int& std_new = c.new_in_output ? want[c.at] : own_new2;
        const int& lib_old = c.old_in_output ? got[c.at] : own_old;
        const int& std_old = c.old_in_output ? want[c.at] : own_old2;
        if (c.old_in_output) {
            got[c.at] = want[c.at] = 7;
        }
        if (form == 0) {
            tc::segmented_replace_copy(src.begin(), src.end(), got.begin(), lib_old, lib_new);
            std::replace_copy(src.begin(), src.end(), want.begin(), std_old, std_new);
        } else {
            tc::segmented_replace_copy_if(src.begin(), src.end(), got.begin(), is_seven(), lib_new);
            std::replace_copy_if(src.begin(), src.end(), want.begin(), is_seven(), std_new);
        }
        EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin()))
            << c.name << (form == 0 ? ": replace_copy" : ": replace_copy_if");
    }
}

TEST_P(ReplaceCopyAlias, IntoVector) {
    check<std::vector<int>>(GetParam());
}
TEST_P(ReplaceCopyAlias, IntoStdDeque) {
    check<std::deque<int>>(GetParam());
}

// remove_copy with the value at out[at], 7 at first: once an element is
// stored there, the value is that element and the 7s after it are copied.
template <class Out>
void check_remove_copy(const alias_case& c) {
    const std::vector<int> src = source();
    Out got(src.size(), -1), want(src.size(), -1);
    got[c.at] = want[c.at] = 7;
    const typename Out::iterator lib_end =
        tc::segmented_remove_copy(src.begin(), src.end(), got.begin(), got[c.at]);
    const typename Out::iterator std_end =
        std::remove_copy(src.begin(), src.end(), want.begin(), want[c.at]);
    EXPECT_EQ(lib_end - got.begin(), std_end - want.begin());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin()));
}

// 200 elements are kept: the value is overwritten in each case.
const alias_case remove_cases[] = {
    {"value_in_first_block", false, false, 1},
    {"value_in_later_block", false, false, 151},
    {"value_near_the_end", false, false, 195},
};

class RemoveCopyAlias : public ::testing::TestWithParam<alias_case> {};

TEST_P(RemoveCopyAlias, IntoVector) {
    check_remove_copy<std::vector<int>>(GetParam());
}
TEST_P(RemoveCopyAlias, IntoStdDeque) {
    check_remove_copy<std::deque<int>>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, RemoveCopyAlias, ::testing::ValuesIn(remove_cases),
                         [](const ::testing::TestParamInfo<alias_case>& p) {
                             return std::string(p.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Values, ReplaceCopyAlias, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<alias_case>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
