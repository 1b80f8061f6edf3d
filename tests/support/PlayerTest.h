#pragma once

#include "support/MainSceneTest.h"

namespace Tamsel {
class UserData;
} // namespace Tamsel

namespace Testing {

/// The main scene with the sample's tables and a loaded player, on scripted answers. The player owns Rowan (10001,
/// wearing the Emberbrand, in his first stance), Maren, Fenna and Pip, a spare sword, two parties and one machina.
class PlayerTest : public MainSceneTest {
protected:
    static constexpr int Rowan = 10001;
    static constexpr int Maren = 10002;
    static constexpr int64_t WornSword = 11;
    static constexpr int64_t SpareSword = 12;

    PlayerTest();

    static Tamsel::UserData& Player();

    /// Loads the player from `network->answers` as they stand.
    void LoadPlayer();

    /// Steps until the routine has ended, and fails if that takes long.
    void Finish(Engine::Routine routine);

    /// Finish, with `body` as the answer to `path`.
    void Finish(Engine::Routine routine, const std::string& path, const std::string& body);
};

} // namespace Testing
