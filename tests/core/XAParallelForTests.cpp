// Parallel loops that ThreadSanitizer understands: in a ThreadSanitizer build, a loop whose workers each run many
// pieces of work reports no race between the loop's caller and its workers.

#include "core/XAParallelFor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

TEST(XAParallelForTest, EveryIndexRunsOnceAndItsResultReachesTheCaller) {
    for (int loop = 0; loop < 20; ++loop) {
        std::vector<std::size_t> squares(20000, 0);
        XAParallelFor(squares.size(), [&squares](std::size_t index) { squares[index] = index * index; });
        std::size_t wrong = 0;
        for (std::size_t index = 0; index < squares.size(); ++index) {
            wrong += squares[index] != index * index;
        }
        EXPECT_EQ(wrong, 0u) << "loop " << loop;
    }
}

namespace {

std::size_t unevenWork(std::size_t index) {
    std::size_t value = 1;
    const std::size_t steps = index < 128 ? 5000 + index * 7919 % 5000 : index % 7;
    for (std::size_t step = 0; step < steps; ++step) {
        value += step % 3;
    }
    return value;
}

// Runs loops of uneven pieces (the first part of the range is far slower than the rest), so that idle workers steal
// parts that another worker split off. Each `Tag` is a place of call of its own, with tokens of its own.
template <int Tag> std::size_t runUnevenLoops(const std::vector<std::size_t> &expected) {
    std::size_t wrongLoops = 0;
    for (int loop = 0; loop < 30; ++loop) {
        std::vector<std::size_t> values(expected.size(), 0);
        XAParallelFor(values.size(), [&values](std::size_t index) { values[index] = unevenWork(index); });
        wrongLoops += values != expected;
    }
    return wrongLoops;
}

} // namespace

// Two threads run loops of their own at once, as the desktop's checking run does beside its other work: TBB's workers
// move between the loops and reuse each other's task objects.
TEST(XAParallelForTest, StolenPartsOfLoopsRunAtOnceReportNoRace) {
    std::vector<std::size_t> expected(1024, 0);
    for (std::size_t index = 0; index < expected.size(); ++index) {
        expected[index] = unevenWork(index);
    }
    std::size_t wrongInOther = 0;
    std::thread other([&] { wrongInOther = runUnevenLoops<1>(expected); });
    const std::size_t wrongHere = runUnevenLoops<2>(expected);
    other.join();
    EXPECT_EQ(wrongHere, 0u);
    EXPECT_EQ(wrongInOther, 0u);
}
