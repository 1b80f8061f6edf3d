#pragma once

#include "battle/core/flow/BattleSceneFlow.h"
#include "support/PlayerTest.h"

namespace Tamsel::Battle::Testing {

/// A battle of the sample content, entered as a player enters it: a quest started from a screen of its own, on a
/// scripted start answer.
class QuestBattleTest : public ::Testing::PlayerTest {
protected:
    /// The start answer's party: the four sample members, with three taps and their own skills each.
    static constexpr const char* FourMembers = R"({"QuestStartId": "run-3", "Party": [
        {"CharacterId": 10001, "InPartyIndex": 0, "TurnNum": 3, "MHp": 900, "SkillID": 10001},
        {"CharacterId": 10002, "InPartyIndex": 1, "TurnNum": 3, "MHp": 900, "SkillID": 10002},
        {"CharacterId": 10003, "InPartyIndex": 2, "TurnNum": 3, "MHp": 900, "SkillID": 10003},
        {"CharacterId": 10004, "InPartyIndex": 3, "TurnNum": 3, "MHp": 900, "SkillID": 10004}]})";

    /// Starts the quest of the first group; its battle opens over the next frames.
    void Jump(int stage, int quest);

    /// Starts the quest and steps until the first member may tap.
    Ref<BattleSceneFlow> Enter(int stage = 1001, int quest = 100101);
};

} // namespace Tamsel::Battle::Testing
