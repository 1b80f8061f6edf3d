/*
 * Runs the tower map as a whole screen, over scripted server answers, and checks what the
 * arguments passed to it bring about. Enter moves to the scene and waits for it to start; the
 * tests then read the current scene, the requests sent and the visible texts. Server answers that
 * matter to a case have to be set before LoadPlayer and Enter.
 */
#include "outgame/events/tower/TowerMapScene.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/events/BellTowerTest.h"
#include "support/ScriptedNetwork.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Events {
namespace {

/// The Bell Tower's map.
class TowerMapSceneTest : public BellTowerTest {
protected:
    void Enter(ParamArgumentsPtr args) {
        GameSceneManager::Instance()->MoveNextScene(SceneID::EventTowerMap, std::move(args));
        StepSeconds(4);
    }

    // The whole text must match, and its node must be active up to the root, so a hidden window
    // does not count.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }
};

TEST_F(TowerMapSceneTest, APlayedQuestNamesTheTowerAndOnlyAFirstClearShowsItsReward) {
    // The quest belongs to group 502 while the map id below says 501. The two differ on purpose,
    // so the request shows which one is followed.
    auto played = std::make_shared<RefQuestMaster>(*QuestMasterItemEx::Find(502, 50201, 5020102));
    const std::vector<QuestRewardDto> rewards = {
        {.QuestRewardType = QuestRewardType::Clear, .ItemCategory = ItemCategory::Coin, .ItemId = 2001, .Count = 5}};
    Enter(ParamArguments::Of({{TamselDefine::MapId, 501},
                              {TamselDefine::Quest, Row<RefQuestMaster>(played)},
                              {TamselDefine::Reward, rewards}}));
    ASSERT_EQ(Current(), SceneID::EventTowerMap);
    EXPECT_EQ(Sent("GET api/quest/stage/502"), 1) << "the tower of the quest, not of the map id";
    EXPECT_EQ(Sent("GET api/quest/stage/501"), 0);
    EXPECT_TRUE(Scenes::FindComponent<TowerMapScene>()->StartedUp());
    EXPECT_FALSE(Shows("初回クリア報酬")) << "a reward that is no first clear's shows no window";
}

TEST_F(TowerMapSceneTest, ASealedFloorOpensToAPlayerHoldingExactlyItsTokens) {
    // The two cases sit on either side of the price of 50 tokens: 49 leaves the player on the map,
    // 50 opens the team screen.
    const std::pair<int, SceneID> cases[] = {{49, SceneID::EventTowerMap}, {50, SceneID::TeamBuild}};
    for (const auto& [tokens, screen] : cases) {
        network->answers["api/user/itemdata"] =
            R"({"items": [{"itemID": {"category": "ConsumptionItem", "id": 4002}, "num": )" + std::to_string(tokens) +
            "}]}";
        // The player is loaded again in each round so that the new token count is taken from the
        // answer set just above.
        LoadPlayer();
        Enter(ParamArguments::Of({{TamselDefine::MapId, 502}}));
        ASSERT_EQ(Current(), SceneID::EventTowerMap);
        Scenes::FindComponent<TowerMapScene>()->JumpQuest(std::make_shared<QuestDto>(
            QuestDto{.GroupId = 502, .StageId = 50201, .QuestId = 5020105, .QuestType = QuestType::Quest}));
        StepSeconds(3);
        EXPECT_EQ(Current(), screen) << tokens << " tokens";
        // Going Home makes the next round enter the map anew, whichever screen this one ended on.
        GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
        StepSeconds(3);
    }
}

} // namespace
} // namespace Tamsel::Events
