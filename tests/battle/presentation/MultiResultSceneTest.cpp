/*
 * Checks the result scene of a multi-player battle from two sides: opened through the scene
 * manager without data, where it has to give way to the scene beneath it, and as a lone header
 * component that is handed a quest row. The header test calls the same setter twice with different
 * master tables loaded, so the only thing that changes between the two checks is whether the stage
 * has a row.
 */
#include "battle/presentation/multiresult/MultiResultScene.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "multiplayer/lobby/MultiChallengeData.h"
#include "support/Masters.h"
#include "support/PlayerTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Multi::Result {
namespace {

using MultiResultSceneTest = Testing::PlayerTest;

TEST_F(MultiResultSceneTest, WithoutAResultTheSceneLeavesAtOnce) {
    LoadPlayer();
    GameSceneManager& scenes = *GameSceneManager::Instance();
    // Another scene is opened first so that there is a settled one to fall back to. Its ID is read
    // back after two seconds, not assumed.
    scenes.MoveNextOverlapScene(SceneID::SkillTree, nullptr, false, false);
    StepSeconds(2);
    const SceneID below = scenes.CurrentSceneID();
    scenes.MoveNextOverlapScene(SceneID::MultiResult, nullptr, false, false);
    StepSeconds(3);
    EXPECT_EQ(scenes.CurrentSceneID(), below);
}

/// The quarry's golem, a co-operative quest of the sample, whose stage has a banner of its own.
TEST_F(MultiResultSceneTest, TheHeaderShowsTheBannerOfTheQuestsStageAndNoneForAStageWithoutARow) {
    const auto header = Make<MultiResult>(R"(
Header:
  MultiResult: {_bannerImage: Banner, _stageName: Name}
  children:
    Banner: {image: ~, EventImage: {type: bunner, screen: .}}
    Name: {text: ""}
)");
    // The row is fetched before the tables are replaced and read again after each swap, so it has
    // to outlive the tables it came from.
    const Row<RefQuestMaster> quest = QuestMasterItemEx::Find(105, 10501, 100);
    ASSERT_TRUE(quest);
    const auto banner = [&] { return header->Owner().Find("Banner")->GetComponent<Image>()->GetSprite(); };

    // Tables without the stage's row, though its picture is there.
    Testing::UseMasters("MonsterMaster: {MonsterId: 1, Name: Slime}");
    header->SetMultiResult(*quest);
    StepSeconds(1);
    EXPECT_FALSE(banner()) << "a stage without a row has no banner";
    EXPECT_EQ(header->Owner().Find("Name")->GetComponent<Text>()->PlainText(), quest->Name);

    Testing::UsePackedMasters();
    header->SetMultiResult(*quest);
    StepSeconds(1);
    ASSERT_TRUE(banner());
    EXPECT_EQ(banner()->AssetName(), "event10501bunner") << "the stage's own banner, not its event's";
}

} // namespace
} // namespace Tamsel::Multi::Result
