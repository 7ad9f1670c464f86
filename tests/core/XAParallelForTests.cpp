// Parallel loops that ThreadSanitizer understands: in a ThreadSanitizer build, a loop whose workers each run many
// pieces of work reports no race between the loop's caller and its workers.

#include "core/XAParallelFor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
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
