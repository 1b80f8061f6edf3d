/*
 * Plays the classic map scene against scripted server answers and checks which processes lie on
 * its stack and what the screen shows. The fixture scripts its answers before it loads the player,
 * and a test replaces an answer before the step that should read it. Entering moves to the scene
 * and lets time run; the tests then press the back key, click buttons or call processes directly,
 * step again and read the result. Stack depth is the main measure: the map alone is 1, and a stage
 * or the world view over it makes 2.
 */
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/map/classic/MapProcess.h"
#include "outgame/map/classic/MapScene.h"
#include "outgame/map/classic/MapUI.h"
#include "outgame/map/classic/PlayModeSelectProcess.h"
#include "outgame/map/classic/StageProcess.h"
#include "outgame/map/classic/StageSelectUI.h"
#include "outgame/map/classic/WorldMapProcess.h"
#include "outgame/map/model/MapDataManager.h"
#include "outgame/map/widgets/MapBoxUI.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/paging/UIPageScrollRect.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/UserData.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Map {
namespace {

using ProcessID = MapScene::ProcessID;

/// The classic map on scripted answers: Windmill Isle and Lantern Reef, the isle's first stage open with two quests.
class ClassicMapSceneTest : public Testing::PlayerTest {
protected:
    // These answers are defaults that a test overwrites by the same path. Quest 100102 is clear
    // and 100101 new, so the isle has a current quest to open on. There is no quest list for stage
    // 1002, so a test that opens it has to script one.
    ClassicMapSceneTest() {
        network->answers["api/quest/map"] = R"({"maps":[
            {"mapGroup":1,"groupId":10,"type":"Story","name":"Windmill Isle","progress":"Progress"},
            {"mapGroup":2,"groupId":11,"type":"Story","name":"Lantern Reef","progress":"Locked"}]})";
        network->answers["api/quest/stage/10"] = R"({"stages":[{"groupId":10,"stageId":1001,"progress":"Progress"},
            {"groupId":10,"stageId":1002,"progress":"Locked"}]})";
        network->answers["api/quest/stage/11"] = R"({"stages":[{"groupId":11,"stageId":1101,"progress":"Locked"}]})";
        network->answers["api/quest/list/10/1001"] = R"({"quests":[
            {"groupId":10,"stageId":1001,"questId":100102,"questType":"Quest","name":"A Lesson in Links","status":"Cleared"},
            {"groupId":10,"stageId":1001,"questId":100101,"questType":"Quest","name":"Something in the Grass","status":"New"}]})";
        LoadPlayer();
    }

    // Null arguments stand for an entry without a quest. The four seconds let loading and opening
    // run their course, so callers can assert straight after it.
    void Enter(ParamArgumentsPtr args) {
        GameSceneManager::Instance()->MoveNextScene("ClassicMap", std::move(args));
        StepSeconds(4);
    }

    // Looks the quest up in the master rows, not in the scripted answers: the ids must exist
    // there, while whether the quest is clear comes from the answer.
    static ParamArgumentsPtr QuestArgs(int group, int stage, int quest) {
        return ParamArguments::Of({{TamselDefine::Quest, QuestMasterItemEx::Find(group, stage, quest)}});
    }

    // Dereferences the instance, so it may be called only while the classic map scene exists, that
    // is, after Enter. The helpers below go through it on each call, so none of them keeps hold of
    // a scene that was left.
    static MapScene& Scene() { return *MapScene::Instance(); }
    // 0 means that no map was opened, 1 the map alone, 2 a stage or the world view on top of it,
    // and 3 that the reward window is up as well.
    static int Stacked() { return Scene().ProcessManager().StackCount(); }
    static Ref<BasseProcess> Top() { return Scene().ProcessManager().CurrentProc(); }
    static MapProcess& Map() { return *Scene().GetComponent<MapProcess>(); }
    // Reached through the stage process's component and not through the stack, so it can also be
    // asked while no stage is open, to check that it is hidden.
    static StageSelectUI& Drum() { return *Scene().GetComponent<StageProcess>()->UI; }

    // The words must equal a label's whole text, without its markup: "x50" does not match a label
    // reading "x500". Labels under an inactive parent do not count.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }
};

// The stage lies over the map, so one press of the back key takes the stack from 2 to 1 and a
// second one is left to the caller.
TEST_F(ClassicMapSceneTest, AQuestOpensItsMapOnItsStageAndTheBackKeyStepsBack) {
    Enter(QuestArgs(10, 1001, 100102));
    ASSERT_EQ(Stacked(), 2);
    EXPECT_EQ(Map().Map()->GroupId(), 10);
    EXPECT_TRUE(Drum().Owner().ActiveInHierarchy());
    EXPECT_EQ(Drum().Center(), 1) << "the quest is the stage's first of two, panel 1";
    EXPECT_TRUE(Shows("Something in the Grass"));

    // Covered by another screen and uncovered, the drum comes back on the quest it showed and takes taps again.
    for (const int centred : {1, 0}) {
        // Panel 1 is where the entry put the drum and would pass even if the return went by the
        // entry's quest. Panel 0 shows that the place last looked at is what is kept.
        Drum().UpdateIcons(static_cast<float>(centred), false);
        Scene().Pause();
        Scene().Overwritten();
        Step();
        EXPECT_FALSE(Drum().OnClickCallBack) << "a covered list takes no taps";
        // Resume gets no arguments, so the drum has to find its place by itself. The depth staying
        // at 2 shows that the stage is taken up again and not pushed a second time.
        Finish(Scene().Resume(nullptr));
        StepSeconds(1);
        EXPECT_EQ(Stacked(), 2);
        EXPECT_TRUE(Drum().Owner().ActiveInHierarchy());
        EXPECT_EQ(Drum().Center(), centred);
        EXPECT_TRUE(Drum().OnClickCallBack);
    }

    // True means that the scene used the key itself; here it closes the stage and leaves the map
    // process on top.
    EXPECT_TRUE(Scene().InteraptBackButton());
    StepSeconds(1);
    EXPECT_EQ(Stacked(), 1);
    EXPECT_EQ(Top(), Ref<BasseProcess>(&Map()));
    EXPECT_FALSE(Drum().Owner().ActiveInHierarchy());
    EXPECT_FALSE(Scene().InteraptBackButton()) << "the map alone leaves the screen by the common rules";
}

// Calls the process directly instead of opening the choice by a tap, so its results can be checked
// without the choice's window.
TEST_F(ClassicMapSceneTest, ThePlayModeChoiceGoesBackThroughTheMap) {
    Enter(QuestArgs(10, 1001, 100101));
    const Ref<PlayModeSelectProcess> playMode = Scene().GetComponent<PlayModeSelectProcess>();
    ASSERT_TRUE(playMode);
    Finish(playMode->Resume(nullptr));
    EXPECT_EQ(Stacked(), 2) << "a choice that is not current stays out of the way";
    // Cancelling closes the stage under the choice too, which brings the stack from 2 down to the
    // map.
    playMode->OnResult(TeamBuild::EMultiplaySelectResult::Cancel);
    StepSeconds(1);
    EXPECT_EQ(Stacked(), 1);

    // No quest was tapped, so the test itself says which one the choice is about before it reports
    // Solo.
    playMode->QuestDto = std::make_shared<QuestDto>(
        QuestDto{.GroupId = 10, .StageId = 1001, .QuestId = 100101, .QuestType = QuestType::Quest});
    playMode->OnResult(TeamBuild::EMultiplaySelectResult::Solo);
    StepSeconds(3);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::TeamBuild) << "alone, the party comes next";
}

// Group 99 is in neither of the two answered maps, so the entry has to fall back to the player's
// next quest.
TEST_F(ClassicMapSceneTest, AQuestOfAMapThatIsNotAStoryMapOpensTheCurrentQuestOnItsMap) {
    // Built by hand because the quest must point to a map that is not there; a lookup in the
    // masters is no use for that.
    const auto lost = std::make_shared<RefQuestMaster>();
    lost->GroupId = 99;
    lost->StageId = 9901;
    lost->QuestId = 990101;
    Enter(ParamArguments::Of({{TamselDefine::Quest, Row<RefQuestMaster>(lost)}}));
    ASSERT_TRUE(Map().Map());
    const Row<RefQuestMaster> current = Player().NextQuest();
    // Checks for a missing row before reading its stage, and stops the test if the sample player
    // has moved on, since the comparisons below would then prove nothing.
    ASSERT_TRUE(current && current->StageId == 1001) << "the sample player stands on the isle's first stage";
    EXPECT_EQ(Map().Map()->GroupId(), current->GroupId);
    ASSERT_EQ(Stacked(), 2) << "the current quest's stage opens, as on an entry without a quest";
    EXPECT_EQ(Drum().GetQuestMaster(Drum().Center())->QuestId, current->QuestId);
}

// The window comes before the quests: the stack is 3 while it is open and falls to 2 when it
// closes, and only then does the drum show.
TEST_F(ClassicMapSceneTest, FirstClearRewardsShowOnceInTheirWindowBeforeTheQuests) {
    const auto args = QuestArgs(10, 1001, 100101);
    // Two of the three lines are first-clear rewards, with counts 50 and 100. The ordinary clear
    // reward of 300 sits between them, so the two icons expected below show that lines are picked
    // by kind and not by position.
    args->Add(TamselDefine::Reward, std::vector<QuestRewardDto>{{.QuestRewardType = QuestRewardType::FirstClear,
                                                                 .ItemCategory = ItemCategory::Gem,
                                                                 .ItemId = 1002,
                                                                 .Count = 50},
                                                                {.QuestRewardType = QuestRewardType::Clear,
                                                                 .ItemCategory = ItemCategory::Coin,
                                                                 .ItemId = 2001,
                                                                 .Count = 300},
                                                                {.QuestRewardType = QuestRewardType::FirstClear,
                                                                 .ItemCategory = ItemCategory::Coin,
                                                                 .ItemId = 2001,
                                                                 .Count = 100}});
    Enter(args);
    ASSERT_EQ(Stacked(), 3);
    EXPECT_TRUE(Shows("初回クリア報酬"));
    EXPECT_EQ(Main().GorgeousRewardWnd()->Owner().GetComponentsInChildren<UIItemIcon>().size(), 2u);
    EXPECT_TRUE(Shows("x50") && Shows("x100")) << "each line with its own count";
    EXPECT_FALSE(Drum().Owner().ActiveInHierarchy()) << "the quests wait for the window";

    // Closing the window is what lets the entry go on; the steps after it give the stage time to
    // open.
    Main().GorgeousRewardWnd()->Close();
    StepSeconds(2);
    EXPECT_EQ(Stacked(), 2);
    EXPECT_TRUE(Drum().Owner().ActiveInHierarchy());
    EXPECT_FALSE(Shows("初回クリア報酬"));
}

// The only reward is of the ordinary kind, so nothing is left for the window and the depth goes
// straight to 2.
TEST_F(ClassicMapSceneTest, RewardsOfOtherKindsOpenTheStageWithoutAWindow) {
    const auto args = QuestArgs(10, 1001, 100101);
    args->Add(TamselDefine::Reward, std::vector<QuestRewardDto>{{.QuestRewardType = QuestRewardType::Clear,
                                                                 .ItemCategory = ItemCategory::Coin,
                                                                 .ItemId = 2001,
                                                                 .Count = 300}});
    Enter(args);
    EXPECT_EQ(Stacked(), 2);
    EXPECT_FALSE(Shows("初回クリア報酬"));
    EXPECT_TRUE(Drum().Owner().ActiveInHierarchy());
}

// Goes from the isle to the world view, from there to the reef, and back to the world, checking at
// each change that nothing of the previous view is left over.
TEST_F(ClassicMapSceneTest, TheWorldViewOpensAMapAlone) {
    Enter(QuestArgs(10, 1001, 100101));
    // Closes the stage that the entry opened, so that the world view is opened from the map alone
    // and the depth of 2 below can only mean map and world.
    Scene().InteraptBackButton();
    StepSeconds(1);
    Map().SelectWorld();
    StepSeconds(1);
    ASSERT_EQ(Stacked(), 2);
    EXPECT_TRUE(Shows("Lantern Reef"));
    // Stage 1001 is open and would be a valid choice on the map itself, so an unchanged depth
    // shows that the call was refused because the world view is on top.
    Map().SelectScene(10, 1001);
    StepSeconds(1);
    EXPECT_EQ(Stacked(), 2) << "the map behind the world takes no taps on its stages";
    EXPECT_FALSE(Map().UI->Owner().ActiveInHierarchy());
    // One box for each map group in the answer, 1 and 2. Comparing this with the children of their
    // parent node would show up boxes left in the carousel beside the listed ones.
    const auto& boxes = Scene().GetComponent<WorldMapProcess>()->MapBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->Owner().Parent()->ChildCount(), 2) << "the carousel holds this opening's boxes alone";
    EXPECT_FALSE(boxes[0]->Owner().Find("Open/Hard")->ActiveSelf()) << "the isle has no hard map in the answer";
    EXPECT_TRUE(boxes[0]->Owner().Find("Open/Normal")->ActiveSelf());

    // Changing to the map replaces the map and the world view together: the depth falls from 2 to
    // 1 and does not rise to 3. The reef has one stage in its answer against the isle's two, so a
    // single point below means that the isle's were removed.
    Scene().ChangeProcess(ProcessID::Map,
                          ParamArguments::Of({{MapDefine::MapData, MapDataManager::Instance()->FindMap(11)},
                                              {MapDefine::FocusMapId, 11}}));
    StepSeconds(2);
    EXPECT_EQ(Stacked(), 1);
    EXPECT_EQ(Map().Map()->GroupId(), 11);
    EXPECT_TRUE(Map().UI->Owner().ActiveInHierarchy());
    EXPECT_EQ(Map().UI->Owner().GetComponentsInChildren<BattlePoint>().size(), 1u) << "the isle's points are gone";
    EXPECT_EQ(Map().UI->Owner().GetComponentsInChildren<MapBg>().size(), 1u);
    EXPECT_FALSE(Drum().Owner().ActiveInHierarchy()) << "a map entered from the world has no stage to go on to";

    // Opened again, the world holds each island once and turns to the one shown.
    Map().SelectWorld();
    StepSeconds(1);
    // Asked for again after the reopening, because the boxes are made anew. The reef is the last
    // of two, so turning to it puts the scroll at its far end, position 1; the isle would be 0.
    const auto& again = Scene().GetComponent<WorldMapProcess>()->MapBoxes();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->Owner().Parent()->ChildCount(), 2);
    EXPECT_FLOAT_EQ(
        again[0]->Owner().Parent()->Parent()->GetComponent<UIPageScrollRect>()->HorizontalNormalizedPosition(), 1);
}

// The same story is entered twice, first with its quest clear in the answer and then new. Only the
// second entry skips the map.
TEST_F(ClassicMapSceneTest, AStoryThatOpensItsMapStartsAtOnceUntilItIsClear) {
    // Copies the master row before changing its type, so the shared row stays an ordinary quest
    // for the other tests.
    const auto story = std::make_shared<RefQuestMaster>(*QuestMasterItemEx::Find(10, 1001, 100102));
    story->Type = QuestType::Story;
    Enter(ParamArguments::Of({{TamselDefine::Quest, Row<RefQuestMaster>(story)}}));
    EXPECT_EQ(Stacked(), 2) << "a clear story opens the map on its stage";

    network->answers["api/quest/list/10/1001"] = R"({"quests":[
        {"groupId":10,"stageId":1001,"questId":100102,"questType":"Quest","name":"A Lesson in Links","status":"New"}]})";
    // Leaves for another scene first, so that the second Enter is a full entry that reads the
    // changed answer.
    GameSceneManager::Instance()->MoveNextScene(SceneID::Home);
    StepSeconds(3);
    Enter(ParamArguments::Of({{TamselDefine::Quest, Row<RefQuestMaster>(story)}}));
    EXPECT_EQ(Stacked(), 0) << "the story was handed over and no map shown";
}

// The record passed in claims to be a story, but the master row of 100102 does not. The row
// decides, so neither the scene nor the stack changes.
TEST_F(ClassicMapSceneTest, AStoryRecordOfAQuestOfAnotherKindGoesNowhere) {
    Enter(QuestArgs(10, 1001, 100102));
    const SceneID map = GameSceneManager::Instance()->CurrentSceneID();
    Scene().JumpQuest(std::make_shared<QuestDto>(
        QuestDto{.GroupId = 10, .StageId = 1001, .QuestId = 100102, .QuestType = QuestType::Story}));
    StepSeconds(2);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), map) << "the quest's row is no story";
    EXPECT_EQ(Stacked(), 2);
}

// Both taps come before any frame is stepped, the tightest case for a double tap.
TEST_F(ClassicMapSceneTest, ATappedQuestIsHandedOverOnceHoweverOftenItIsTapped) {
    network->answers["api/quest/list/10/1001"] = R"({"quests":[
        {"groupId":10,"stageId":1001,"questId":100100,"questType":"Story","name":"Landfall","status":"New"},
        {"groupId":10,"stageId":1001,"questId":100102,"questType":"Quest","name":"A Lesson in Links","status":"Cleared"}]})";
    // Opens on quest 100102 and not on the story, since a story given as the entry's quest would
    // start at once.
    Enter(QuestArgs(10, 1001, 100102));
    ASSERT_TRUE(Drum().OnClickCallBack);
    // The number grows by one for each scene move, so the difference counts the moves that the two
    // taps caused.
    const int moves = Main().SceneSpaceID();
    // A second tap before the story has come finds the list deaf to it.
    for (int tap = 0; tap < 2; ++tap) {
        // The first tap empties the callback, so it is tested before each call; the second pass
        // then does nothing.
        if (Drum().OnClickCallBack) {
            Drum().OnClickCallBack({.GroupId = 10, .StageId = 1001, .QuestId = 100100, .QuestType = QuestType::Story});
        }
    }
    EXPECT_EQ(Main().SceneSpaceID(), moves + 1);
    StepSeconds(3);
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::LineScenario);
}

// Map 30 has a stage in the answer but no art or stage points. The entry must still finish: the
// map counts as built and the loading screen is gone, where waiting for the absent look would hold
// it up for good.
TEST_F(ClassicMapSceneTest, AMapWithoutStagePointsOrLookIsShownAllTheSame) {
    network->answers["api/quest/map"] = R"({"maps":[{"mapGroup":3,"groupId":30,"type":"Story","progress":"New"}]})";
    network->answers["api/quest/stage/30"] = R"({"stages":[{"groupId":30,"stageId":3001,"progress":"New"}]})";
    Enter(nullptr);
    ASSERT_EQ(Stacked(), 1);
    EXPECT_EQ(Map().Map()->GroupId(), 30);
    EXPECT_TRUE(Map().UI->IsBuilt());
    EXPECT_FALSE(Main().NowLoading());

    // Nor does the island's box wait for a picture that is not there.
    Map().SelectWorld();
    StepSeconds(1);
    const auto& boxes = Scene().GetComponent<WorldMapProcess>()->MapBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0]->Owner().Find("Open/Normal")->ActiveSelf());
}

// Follows one stage across a change of map: 1001 is remembered while the hard map, which lacks it,
// is shown, and opens again on the return.
TEST_F(ClassicMapSceneTest, TheHeaderLeadsToTheHardMapAndBackOntoTheSameStage) {
    network->answers["api/quest/map"] = R"({"maps":[
        {"mapGroup":1,"groupId":10,"type":"Story","name":"Windmill Isle","progress":"Cleared"},
        {"mapGroup":2,"groupId":11,"type":"Story","name":"Lantern Reef","progress":"New"},
        {"mapGroup":1,"groupId":20,"type":"Story","difficulty":"Hard","name":"Windmill Isle","progress":"New"}]})";
    network->answers["api/quest/stage/20"] = R"({"stages":[{"groupId":20,"stageId":2001,"progress":"New"}]})";
    Enter(QuestArgs(10, 1001, 100101));
    // Looks the path up anew each time, since changing the map can change the header. A path that
    // finds no node counts as not shown, so a false result covers both a hidden and an absent
    // node.
    const auto shown = [&](std::string_view path) {
        const Ref<Node> node = Map().UI->Owner().Find(path);
        return node && node->ActiveInHierarchy();
    };
    EXPECT_TRUE(shown("Next") && shown("Next/New")) << "Lantern Reef follows, and is new";
    EXPECT_FALSE(shown("Previous"));
    EXPECT_TRUE(shown("Island/Modes/Hard") && !shown("Island/Modes/HardLocked"));

    // The stage is still open here, so the click must do nothing. The same click after the back
    // key does change the map, which shows that the open stage was the reason.
    Map().UI->Owner().Find("Island/Modes/Hard")->GetComponent<Button>()->Click();
    StepSeconds(1);
    EXPECT_EQ(Map().Map()->GroupId(), 10) << "no map changes while the quests are open";

    Scene().InteraptBackButton();
    StepSeconds(1);
    Map().UI->Owner().Find("Island/Modes/Hard")->GetComponent<Button>()->Click();
    StepSeconds(2);
    EXPECT_EQ(Map().Map()->GroupId(), 20);
    EXPECT_EQ(Stacked(), 1) << "the hard map has no stage 1001";
    EXPECT_TRUE(shown("Previous") && !shown("Next"));
    EXPECT_FALSE(shown("Island/Modes/HardLocked"));

    Map().UI->Owner().Find("Previous")->GetComponent<Button>()->Click();
    StepSeconds(2);
    EXPECT_EQ(Map().Map()->GroupId(), 10);
    EXPECT_EQ(Stacked(), 2) << "back on the normal map, its stage 1001 opens again";
}

// Stage 1002 is new here, not locked, so it becomes the last open stage and the marker belongs on
// its point, not on that of 1001.
TEST_F(ClassicMapSceneTest, TheMarkerStandsOnTheLastStageWithItsBadgeUntilAnotherIsTapped) {
    network->answers["api/quest/stage/10"] = R"({"stages":[{"groupId":10,"stageId":1001,"progress":"Progress"},
        {"groupId":10,"stageId":1002,"progress":"New"}]})";
    network->answers["api/quest/list/10/1002"] = R"({"quests":[]})";
    Enter(nullptr);
    // An entry without a quest opens the current quest's stage; closing it leaves the map and its
    // marker in view.
    Scene().InteraptBackButton();
    StepSeconds(1);
    ASSERT_EQ(Stacked(), 1);
    const auto points = Map().UI->Owner().GetComponentsInChildren<BattlePoint>();
    ASSERT_EQ(points.size(), 2u);
    const Ref<Node> marker = Map().UI->Owner().Find("View/Content/Cell/Items/Marker");
    EXPECT_EQ(marker->LocalPosition(), points[1]->Owner().LocalPosition());
    EXPECT_TRUE(marker->Find("New")->ActiveSelf());

    // Stage 1001 is in progress and not new, so the marker has to move to its point and drop the
    // badge as well.
    points[0]->GetComponent<Button>()->Click();
    StepSeconds(1);
    EXPECT_EQ(marker->LocalPosition(), points[0]->Owner().LocalPosition());
    EXPECT_FALSE(marker->Find("New")->ActiveSelf());
    EXPECT_EQ(Stacked(), 2) << "the point opened its stage";
}

} // namespace
} // namespace Tamsel::Map
