/*
 * Drives the result scene from outside: the fixture lays it over another scene with a hand-made
 * response as its argument, and the tests then read nodes, window texts and sent requests.
 * Everything runs on stepped time, so a test must step far enough for a scene, window or answer to
 * arrive before it looks. Profile answers are scripted by their full request path before the call
 * that asks for them. The last test needs no scene; it builds the header alone and swaps the
 * master tables under it.
 */
#include "multiplayer/result/MultiResultScene.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/party/teambuild/MultiChallengeData.h"
#include "support/Masters.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"
#include "util/arguments/TamselDefine.h"

#include <gtest/gtest.h>

namespace Tamsel::Multi::Result {
namespace {

/// The result scene laid over another, as the lobby lays it over itself.
class MultiResultSceneTest : public Testing::PlayerTest {
protected:
    // The player has to be loaded before the first scene move, and the scene below is noted only
    // once its move has settled, because a later test compares against it.
    MultiResultSceneTest() {
        LoadPlayer();
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::SkillTree, nullptr, false, false);
        StepSeconds(2);
        below = GameSceneManager::Instance()->CurrentSceneID();
    }

    /// The golem fought with Brisa, whose friend code is 100000077.
    Ref<MultiResultScene> Open(MultiResultType outcome) {
        auto response = std::make_shared<UserMultiResultResponse>();
        response->GroupId = 105;
        response->StageId = 10501;
        response->QuestId = 100;
        response->Result = outcome;
        MultiMemberDto own;
        own.Rank = 1;
        // Id, name and friend code are taken from the loaded player, so this member is recognised
        // as the player himself and Brisa as somebody else.
        own.UserId = Player().UserId;
        own.Name = Player().UserName;
        own.FriendCode = Player().Friendcode;
        MultiMemberDto brisa;
        brisa.Rank = 2;
        brisa.UserId = 77;
        brisa.Name = std::string("Brisa");
        brisa.FriendCode = std::string("100000077");
        response->Members = {own, brisa};
        // The response reaches the scene only as this argument; the test with null arguments shows
        // what happens without it.
        GameSceneManager::Instance()->MoveNextOverlapScene(
            SceneID::MultiResult, ParamArguments::Of({{TamselDefine::MultiResult, response}}), false, false);
        StepSeconds(1.5f);
        const auto found = Scenes::FindComponents<MultiResultScene>();
        // Null when the scene did not come up, which is why callers assert the result before using
        // it.
        return found.empty() ? nullptr : found.front();
    }

    /// Which of the two pictures the opening banner showed.
    static bool Won(const Ref<MultiResultScene>& scene) {
        // Both nodes are looked at, so a banner that shows the two pictures at once does not pass
        // for a win.
        return scene->Owner().Find("Screen/Outcome/Won")->ActiveSelf() &&
               !scene->Owner().Find("Screen/Outcome/Lost")->ActiveSelf();
    }

    /// How many texts of the information window read so.
    static int Showing(std::string_view words) {
        // The whole plain text has to match and its node has to be active up through its parents,
        // so texts on hidden pages of the window are not counted.
        const auto texts = Main().InfoWnd()->Owner().GetComponentsInChildren<Text>();
        return static_cast<int>(std::ranges::count_if(texts, [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        }));
    }

    int ProfilesAsked() const {
        // Counts over everything in network->sent, so a test that wants a count from a certain
        // point clears that list first.
        return static_cast<int>(std::ranges::count_if(network->sent, [](const std::string& request) {
            return request.find("api/user/getprofile") != std::string::npos;
        }));
    }

    SceneID below = SceneID::None;
};

TEST_F(MultiResultSceneTest, WithoutAResultTheSceneLeavesAtOnce) {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::MultiResult, nullptr, false, false);
    StepSeconds(3);
    // The scene has taken itself off again, and the one laid down by the fixture is current.
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), below);
}

TEST_F(MultiResultSceneTest, TheBannerShowsTheWinOnlyForAWin) {
    for (const MultiResultType outcome : {MultiResultType::Win, MultiResultType::Lose}) {
        const Ref<MultiResultScene> scene = Open(outcome);
        ASSERT_TRUE(scene);
        EXPECT_EQ(Won(scene), outcome == MultiResultType::Win) << EnumToString(outcome);
        // The scene is taken off before the next round, since Open returns the first
        // MultiResultScene it finds and must not meet the old one.
        GameSceneManager::Instance()->MovePreOverlapScene();
        StepSeconds(2);
    }
}

TEST_F(MultiResultSceneTest, AParticipantsProfileOpensFromTheListAndClosingItListsThemAgain) {
    const Ref<MultiResultScene> scene = Open(MultiResultType::Win);
    ASSERT_TRUE(scene);
    scene->OpenRankingWindow();
    StepSeconds(1);
    EXPECT_EQ(Showing(Player().UserName), 2) << "the own box, and the player among the others";
    EXPECT_EQ(Showing("Brisa"), 1);

    // From here the profile requests are counted from zero: none for the unknown code, then one
    // for Brisa.
    network->sent.clear();
    scene->OpenUserProfileWindow("100000099");
    Step();
    EXPECT_EQ(ProfilesAsked(), 0) << "a code of no participant asks nothing";
    EXPECT_FALSE(Main().NowLoading());

    // The key holds the query too, so this answer serves Brisa's code and no other.
    network->answers["api/user/getprofile?friendcode=100000077"] =
        R"({"playerName": "Brisa", "playerId": 77, "friendcode": "100000077"})";
    scene->OpenUserProfileWindow("100000077");
    // The loading mark is up within the call itself, before a single step; a second later the
    // answer has arrived and it is gone.
    EXPECT_TRUE(Main().NowLoading());
    StepSeconds(1);
    EXPECT_EQ(ProfilesAsked(), 1);
    EXPECT_FALSE(Main().NowLoading());
    // The two button texts tell the kinds of profile apart: Follow belongs to another player's,
    // Rename to the player's own.
    EXPECT_EQ(Showing("Follow"), 1) << "another player's profile";
    EXPECT_EQ(Showing("Rename"), 0);

    // Closing the profile does not close the window for good; the list comes back in its place.
    Main().InfoWnd()->Close(true);
    StepSeconds(1);
    EXPECT_EQ(Showing("Brisa"), 1) << "the participants again";
    EXPECT_EQ(Showing("Follow"), 0);

    // The friend code is joined in between two raw strings, the first ending inside the open quote
    // of the value and the second closing it.
    network->answers["api/user/getprofile?friendcode=" + Player().Friendcode] =
        R"({"playerName": "Tester", "playerId": 7, "friendcode": ")" + Player().Friendcode + R"("})";
    scene->OpenUserProfileWindow(Player().Friendcode);
    StepSeconds(1);
    EXPECT_EQ(Showing("Rename"), 1) << "the player's own profile";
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
    // The row is looked up while the full tables are in use, because the same quest is shown again
    // after they have been replaced.
    const Row<RefQuestMaster> quest = QuestMasterItemEx::Find(105, 10501, 100);
    ASSERT_TRUE(quest);
    // Reads the image anew on each call, as the sprite changes between the two checks.
    const auto banner = [&] { return header->Owner().Find("Banner")->GetComponent<Image>()->GetSprite(); };

    // Tables without the stage's row, though its picture is there.
    Testing::UseMasters("MonsterMaster: {MonsterId: 1, Name: Slime}");
    header->SetMultiResult(*quest);
    StepSeconds(1);
    EXPECT_FALSE(banner()) << "a stage without a row has no banner";
    // The name comes from the quest row in hand, so it shows even when the stage cannot be found.
    EXPECT_EQ(header->Owner().Find("Name")->GetComponent<Text>()->PlainText(), quest->Name);

    // The same header is used again, so this also shows that a banner can appear after an earlier
    // quest left it empty.
    Testing::UsePackedMasters();
    header->SetMultiResult(*quest);
    StepSeconds(1);
    ASSERT_TRUE(banner());
    // The name carries the stage id 10501, where the quest's group id is 105.
    EXPECT_EQ(banner()->AssetName(), "event10501bunner") << "the stage's own banner, not its event's";
}

} // namespace
} // namespace Tamsel::Multi::Result
