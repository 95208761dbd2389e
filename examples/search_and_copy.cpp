// SPDX-License-Identifier: MIT
// A search and a copy over the library's block deque: where a pattern last
// occurs, and the elements that pass a test copied into a flat vector.
#include <container/deque.hpp>
#include <container/segmented_algorithms.hpp>

#include <cstdio>
#include <iterator>
#include <vector>

int main() {
    typedef tessel::container::deque_impl<int, void, false,
                                          tessel::container::deque_opt<0, 64, void, false>>
        deque;
    deque log(1000);
    int i = 0;
    tessel::container::segmented_generate(log, [&i] { return i++ % 17; });

    // The last "3 4 5" in the log (it may straddle two blocks of 64).
    const int pattern[] = {3, 4, 5};
    const deque::iterator found =
        tessel::container::segmented_find_end(log.begin(), log.end(), pattern, pattern + 3);

    // Every value of 15 or more, in order.
    std::vector<int> high;
    tessel::container::segmented_copy_if(log, std::back_inserter(high),
                                         [](int x) { return x >= 15; });

    const long at = static_cast<long>(found - log.begin());
    std::printf("last 3 4 5 at %ld; %zu values of 15 or more\n", at, high.size());
    // 1000 = 58 * 17 + 14: the last full cycle starts at 986, so 3 4 5 sits at
    // 989; each of the 58 full cycles holds a 15 and a 16.
    return at == 989 && high.size() == 116 && high.front() == 15 && high.back() == 16 ? 0 : 1;
}
