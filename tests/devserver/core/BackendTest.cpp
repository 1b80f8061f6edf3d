#include "devserver/core/Backend.h"
#include "engine/assets/Resources.h"
#include "platform/files/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Tamsel::Server {
namespace {

// A server started again on the folder that a stopped one left goes on drawing where that one stopped, whatever its
// seed, so that a run begun from a copy of a server's files draws what one run through draws.
TEST(BackendTest, AServerStartedAgainOnItsFolderDrawsOnWhereTheStoppedOneLeft) {
    const Platform::TemporaryFolder folder;
    std::mt19937_64 oneRun(5);
    {
        Backend first(folder.Path(), Engine::Resources::DefaultFolder(), 5);
        EXPECT_EQ(first.random(), oneRun());
        EXPECT_EQ(first.random(), oneRun());
    }
    {
        Backend again(folder.Path(), Engine::Resources::DefaultFolder(), 9);
        EXPECT_EQ(again.random(), oneRun());
    }
    const Platform::TemporaryFolder other;
    Backend fresh(other.Path(), Engine::Resources::DefaultFolder(), 9);
    EXPECT_EQ(fresh.random(), std::mt19937_64(9)()) << "a new folder draws from the seed";
}

} // namespace
} // namespace Tamsel::Server
