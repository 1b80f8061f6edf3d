/*
 * Checks that the synchronised numbers follow from the seed alone.
 */
#include "util/random/RandomManager.h"
#include "support/EngineTest.h"

namespace Tamsel {
namespace {

using RandomManagerTest = Testing::EngineTest;

TEST_F(RandomManagerTest, ASeedFixesTheSequenceWhateverIsDrawnBetween) {
    const std::vector<int> sequences[] = {{290677875, 290682461, 290677875}, {290677874, 290682460, 290679931}};
    const Ref<RandomManager> random = RandomManager::Instance();
    for (const uint64_t seed : {0, 1}) {
        random->Init(seed);
        for (const int expected : sequences[seed]) {
            // An ordinary draw before each synchronised one: if both advanced the same state, the
            // expected numbers would shift.
            random->GetRandom();
            EXPECT_EQ(random->GetSyncRandom(), expected);
        }
    }
}

} // namespace
} // namespace Tamsel
