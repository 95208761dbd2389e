// SPDX-License-Identifier: MIT
// A race seeded on purpose in code shaped like the library's: a per-run
// step, run through the parallel shape on oneTBB's tasks, that adds to a
// shared plain counter. Run under ThreadSanitizer with tests/tsan.supp, the
// report must still appear (the suppressions hide oneTBB's own frames only);
// CTest expects it.
#include <container/deque.hpp>
#include <container/execution.hpp>

#include <cstdio>
#include <execution>

namespace tessel {
namespace container {
namespace detail_algo {

struct seeded_race_step {
    long* total; // shared by every task, unguarded: the seeded race
    void operator()(deque_impl<int>::iterator b, deque_impl<int>::iterator e) const {
        for (; b != e; ++b) {
            *total += *b;
        }
    }
};

} // namespace detail_algo
} // namespace container
} // namespace tessel

int main() {
    namespace tc = tessel::container;
    tc::deque_impl<int> d(1 << 20);
    long total = 0;
    const tc::detail_algo::seeded_race_step step = {&total};
    tc::detail_algo::each_run<const std::execution::parallel_policy&>(d.begin(), d.end(), step);
    std::printf("total %ld\n", total);
    return 0;
}
