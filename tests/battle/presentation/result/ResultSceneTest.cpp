/*
 * Checks what a ResultScene hands on when the result is over: the quest, the rewards and the newly
 * opened story. A scene with no pages is given a ResultDto built from a response, and
 * JunctionArguments is read directly, without playing the result.
 */
#include "battle/presentation/result/ResultScene.h"

#include "battle/presentation/result/ResultData.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "support/PlayerTest.h"
#include "userdata/operations/Answers.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/TamselDefine.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

class ResultSceneTest : public Testing::PlayerTest {
protected:
    // The player is loaded before a test's body runs, because the scene looks up the player's
    // current quest.
    ResultSceneTest() { LoadPlayer(); }

    // An empty page list is enough, as the test never plays the controller.
    Ref<ResultScene> MakeScene() {
        return Make<ResultScene>(R"(
Result:
  ResultScene: {resultCtrl: Pages}
  children:
    Pages: {ResultController: {skip: Tap, pages: []}, children: {Tap: {size: 10, Button: {}}}}
)");
    }
};

// The player's current quest is 100101; the one played is 100103.
TEST_F(ResultSceneTest, TheJunctionGetsTheNewCurrentQuestOnlyWhenTheStoryMovedOn) {
    const Row<RefQuestMaster> played = MasterManager::Current().QuestMasterItems->Find(10, 1001, 100103);
    ASSERT_TRUE(played);
    auto response = std::make_shared<UserQuestEndResponse>();
    response->QuestRewardDtos = {{QuestRewardType::Clear, ItemCategory::GrowthItem, 3001, 1, 2, 0}};
    response->OpenQuestDtos = {{10, 1002, 0}};
    const Ref<ResultScene> scene = MakeScene();
    // Both passes use the same response and scene; only the moved flag differs, so a change in the
    // quest can come from nothing else.
    for (const bool moved : {false, true}) {
        scene->ResultDto = std::make_shared<ResultResponseDto>(ResultSceneArgment{response, 10001, moved, played});
        const ParamArgumentsPtr args = scene->JunctionArguments();
        const auto quest = ParamArgumentsEx::Get<Row<RefQuestMaster>>(args, TamselDefine::Quest);
        ASSERT_TRUE(quest);
        // Without a move the junction keeps the played quest 100103; with one it gets the player's
        // current quest 100101. The rewards and the new story are passed on either way.
        EXPECT_EQ(quest->QuestId, moved ? 100101 : 100103);
        EXPECT_EQ(ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, TamselDefine::Reward).size(), 1u);
        EXPECT_EQ(ParamArgumentsEx::Get<std::vector<OpenQuestDto>>(args, Map::MapDefine::NewStoryData).size(), 1u);
    }
}

} // namespace
} // namespace Tamsel::Battle::Presentation
