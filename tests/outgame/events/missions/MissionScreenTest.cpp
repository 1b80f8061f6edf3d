/*
 * Runs the missions screen on scripted lists, from the texts of single rows to receiving rewards.
 * Enter logs in, opens the screen and waits, after which Window and Rows reach the live objects.
 * Tests that need other lists replace the scripted answers before they enter. Requests are counted
 * by how they begin, which shows both what was asked for and what was rightly left out.
 */
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/MissionEnums.h"
#include "outgame/events/missions/MissionBoxData.h"
#include "outgame/events/missions/MissionBoxUI.h"
#include "outgame/events/missions/MissionListController.h"
#include "outgame/events/missions/MissionScene.h"
#include "outgame/events/missions/MissionWindow.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Missions {
namespace {

/// The missions screen on scripted answers: the sample's total list, with the first login's step done, and the Slime
/// Tide's list.
class MissionScreenTest : public Testing::PlayerTest {
protected:
    // The missionId is the id of the list that a row belongs to: two rows are for list 3 and one
    // for list 2, so the total list shows two. The event's rows come from an address of their own.
    MissionScreenTest() {
        network->answers["api/mission/regularlist"] = R"({"missionResponses":[
            {"missionId":3,"missionGroupId":1,"orderId":1,"currentNum":1,"totalNum":1,"limit":-1},
            {"missionId":3,"missionGroupId":3,"orderId":1,"currentNum":0,"totalNum":3,"limit":-1},
            {"missionId":2,"missionGroupId":1,"orderId":1,"currentNum":1,"totalNum":1,"limit":600}]})";
        network->answers["api/mission/eventmissionlist/501"] = R"({"missionResponses":[
            {"missionId":501,"missionGroupId":1,"orderId":1,"currentNum":0,"totalNum":1,"limit":1440}]})";
    }

    // The answers are read when the screen opens, so a test sets them before this call. Without
    // arguments the screen chooses the list itself.
    void Enter(ParamArgumentsPtr args = nullptr) {
        LoginTimeChecker::OnLogined();
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Mission, std::move(args));
        StepSeconds(4);
    }

    // Needs the missions screen to be open. The window is looked up on each call, so a test that
    // leaves and enters again reaches the present one.
    static MissionWindow& Window() { return *MissionScene::Instance()->Window(); }
    static const std::vector<Ref<MissionBoxUI>>& Rows() { return Window().ListCtrl()->Panels(); }

    int Sent(std::string_view request) const {
        return static_cast<int>(
            std::ranges::count_if(network->sent, [&](const std::string& sent) { return sent.starts_with(request); }));
    }

    // Compares whole texts, so that "Total" is not found inside a longer one, and skips texts on
    // hidden objects.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }
};

TEST_F(MissionScreenTest, TimeLeftIsTheLargestWholeUnitOrNoLimit) {
    // Minutes are divided without rounding up: 1439 is one minute short of 24 hours and reads 23
    // h, while 1440 = 24 * 60 is the first value given in days. A limit of -1 means that there is
    // none.
    const std::pair<int, std::string> cases[] = {
        {-1, "No time limit"}, {59, "59 min left"}, {60, "1 h left"}, {1439, "23 h left"}, {1440, "1 d left"},
    };
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(MissionBoxUI::MakeLimitText(minutes), text) << minutes << " min";
    }
}

TEST_F(MissionScreenTest, ListIdsAboveTheRegularOnesAreEvents) {
    // Only 1 to 4 are regular lists. Zero and negative ids count as events too, not as errors.
    for (const int id : {0, -3, 5, 501}) {
        EXPECT_TRUE(MissionWindow::IsEventId(id)) << id;
    }
    for (const int id : {1, 2, 3, 4}) {
        EXPECT_FALSE(MissionWindow::IsEventId(id)) << id;
    }
    EXPECT_FALSE(MissionBoxUI::OffersChallenge(MissionJumpType::None));
    EXPECT_TRUE(MissionBoxUI::OffersChallenge(MissionJumpType::Equip))
        << "a jump that leads nowhere still offers itself";
}

TEST_F(MissionScreenTest, ARowJoinsTheServersProgressWithItsRowsAndAnUnknownOneStaysEmpty) {
    const MissionBoxData extra = MissionBoxData::SetMissionBoxData({{4, 1, 1}, 0, 1, false, -1});
    EXPECT_TRUE(extra.IsExtraMission());
    EXPECT_EQ(extra.BodyText(), "From the Slime Tide.") << "an extra mission is told by its emblem's caption";
    ASSERT_EQ(extra.Items().size(), 2u);
    EXPECT_EQ(extra.JumpType(), MissionJumpType::Event);

    // The tables have no group 99 in list 3. The server's 5 of 5 is then left out altogether: the
    // progress reads 0/0, and the row does not count as cleared although both numbers are equal.
    const MissionBoxData unknown = MissionBoxData::SetMissionBoxData({{3, 99, 1}, 5, 5, false, 0});
    EXPECT_TRUE(unknown.BodyText().empty());
    EXPECT_EQ(unknown.ProgressStr(), "0/0");
    EXPECT_FALSE(unknown.IsCleared());
}

TEST_F(MissionScreenTest, TheTotalListOpensFirstAndTheDailyTabIsMarked) {
    Enter();
    EXPECT_EQ(Window().Index(), 3);
    ASSERT_EQ(Rows().size(), 2u) << "the total list's own rows";
    EXPECT_TRUE(Shows("Receive all"));
    EXPECT_TRUE(Shows("1/1"));
    EXPECT_TRUE(Shows("0/3"));
    // Of the two rows, 1/1 is cleared and waiting while 0/3 is still open, which leaves one to
    // receive.
    EXPECT_EQ(Window().ListCtrl()->ClearedMissionAndNotReceiveNum(3), 1);
    EXPECT_TRUE(Window().StaffId() == 10001 || Window().StaffId() == 10002) << "Rowan or Maren greets the total list";

    // The chosen tab is locked, and its gold plate is drawn as it is, not greyed with it.
    const Ref<Engine::Button> chosen = Scenes::Find("Body/Tabs/Total")->GetComponent<Engine::Button>();
    EXPECT_FALSE(chosen->IsInteractable());
    EXPECT_EQ(chosen->LookMaterial(), nullptr);
    EXPECT_EQ(chosen->LookTint(), Color::White);
}

TEST_F(MissionScreenTest, AnEventIdOpensItsOwnListWithoutTabs) {
    Enter(ParamArguments::Of({{TamselDefine::Mission, 501}}));
    EXPECT_EQ(Window().Index(), 501);
    EXPECT_EQ(Sent("GET api/mission/eventmissionlist/501"), 1);
    EXPECT_EQ(Sent("GET api/mission/regularlist"), 0);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Shows("Clear Slimes on the Sand"));
    EXPECT_FALSE(Shows("Total")) << "the tabs are hidden";
    EXPECT_TRUE(Shows("Nothing to receive"));
    // Forgets the requests made while opening, so that the count below covers the attempt to
    // receive alone.
    network->sent.clear();
    Window().GetAllMissionReward();
    StepSeconds(1);
    EXPECT_EQ(Sent("POST api/mission/"), 0) << "nothing is cleared, so nothing is asked for";
}

TEST_F(MissionScreenTest, AnExtraMissionsHintCoversItUntilItIsClearedAndAReceivedRowHasNoTimeLeft) {
    // The three rows share one key and differ only in state: open at 0/1, cleared at 1/1, and
    // cleared with the reward received.
    network->answers["api/mission/regularlist"] = R"({"missionResponses":[
        {"missionId":4,"missionGroupId":1,"orderId":1,"currentNum":0,"totalNum":1,"limit":60},
        {"missionId":4,"missionGroupId":1,"orderId":1,"currentNum":1,"totalNum":1,"limit":60},
        {"missionId":4,"missionGroupId":1,"orderId":1,"currentNum":1,"totalNum":1,"limit":60,"rewardGet":true}]})";
    Enter(ParamArguments::Of({{TamselDefine::Mission, 4}}));
    ASSERT_EQ(Rows().size(), 3u);
    const auto shown = [](const Ref<MissionBoxUI>& row, std::string_view part) {
        return row->Owner().Find(part)->ActiveSelf();
    };
    // The two tables go by row. The hint covers only the open row, and the time left disappears
    // only once the reward has been received, so the middle row shows its time without the hint.
    const bool hinted[] = {true, false, false};
    const bool timed[] = {true, true, false};
    for (size_t i = 0; i < Rows().size(); ++i) {
        EXPECT_EQ(shown(Rows()[i], "Content/Extra"), hinted[i]) << "row " << i;
        EXPECT_EQ(shown(Rows()[i], "Content/Limit"), timed[i]) << "row " << i;
    }
}

TEST_F(MissionScreenTest, AnEventsChallengeLeadsToATowersEntranceOrToTheEventMap) {
    network->answers["api/quest/map"] =
        R"({"maps":[{"groupId":502,"type":"TowerEvent"},{"groupId":501,"type":"Event"}]})";
    // The type in the map answer decides the way: 502 is a TowerEvent and gets the entrance, while
    // 501 is a plain Event and goes to the event map.
    const std::pair<std::string, SceneID> cases[] = {{"502", SceneID::EventEntrance}, {"501", SceneID::EventMap}};
    for (const auto& [event, screen] : cases) {
        Enter();
        Window().ChallengeMission({MissionJumpType::Event, event});
        StepSeconds(4);
        EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), screen) << event;
        // Goes home between the cases, so that the second one does not start on top of the screen
        // that the first one opened.
        GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
        StepSeconds(3);
    }
}

TEST_F(MissionScreenTest, AnEventsRewardIsAskedForByItsKeyAndItsAnswerRebuildsTheEventsListWithoutTabs) {
    network->answers["api/mission/eventmissionlist/501"] = R"({"missionResponses":[
        {"missionId":501,"missionGroupId":1,"orderId":1,"currentNum":1,"totalNum":1,"limit":1440}]})";
    // The answer to receiving brings the event's list with it, now with rewardGet set. The rows
    // are rebuilt from this part.
    network->answers["api/mission/missionreward"] = R"({"rewardItems":[], "missionList":{"missionResponses":[
        {"missionId":501,"missionGroupId":1,"orderId":1,"currentNum":1,"totalNum":1,"limit":1440,"rewardGet":true}]}})";
    Enter(ParamArguments::Of({{TamselDefine::Mission, 501}}));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Window().ListCtrl()->ClearedMissionAndNotReceiveNum(501), 1);
    network->sent.clear();
    Window().GetMissionReward(Rows().front()->BoxData());
    StepSeconds(2);
    EXPECT_EQ(Sent("POST api/mission/missionreward"), 1);
    // The rows are read again after the answer, and there must still be one: the new list replaces
    // the old one instead of being added to it.
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Rows().front()->BoxData().IsGetReward());
    EXPECT_EQ(Window().Index(), 501);
    EXPECT_FALSE(Shows("Total")) << "the tabs stay hidden";
    EXPECT_TRUE(Shows("Nothing to receive"));
}

TEST_F(MissionScreenTest, EachVisitWithoutAListOpensTheTotalListWhateverTheLastOneShowed) {
    // Opens list 1 first, so that a list remembered from the last visit would show up as index 1
    // below.
    Enter(ParamArguments::Of({{TamselDefine::Mission, 1}}));
    ASSERT_EQ(Window().Index(), 1);
    GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
    StepSeconds(3);
    Enter();
    EXPECT_EQ(Window().Index(), 3);
    EXPECT_TRUE(Shows("0/3")) << "the total list's own rows";
}

TEST_F(MissionScreenTest, ARewardIsAskedForOnceWhateverIsTappedMeanwhile) {
    Enter();
    network->sent.clear();
    // A copy, so that both calls below ask for the same mission whatever becomes of the row in the
    // meantime.
    const MissionBoxData done = Rows().front()->BoxData();
    // No step passes between the three calls, so the first request is still under way when the
    // other two come. Both must be dropped, the one for all rewards included, which leaves a
    // single request for one mission.
    Window().GetMissionReward(done);
    Window().GetMissionReward(done);
    Window().GetAllMissionReward();
    Step(3);
    EXPECT_EQ(Sent("POST api/mission/missionreward"), 1);
    EXPECT_EQ(Sent("POST api/mission/bulkmissionreward"), 0);
}

} // namespace
} // namespace Tamsel::Missions
