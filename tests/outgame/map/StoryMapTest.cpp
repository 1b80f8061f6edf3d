/*
 * Plays the story map through scene changes on scripted server answers and reads the result off
 * the live scene. The fixture sets its answers and loads the player, a test replaces the answers
 * it cares about, and Enter goes to the map scene with arguments that can name a quest, rewards or
 * newly opened content. That leads to the view of one map or, where nothing there is open, to the
 * world of islands. Some tests then call Init and Perform on a single view, and the last ones load
 * the data models without the scene.
 */
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/Math.h"
#include "engine/format/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "outgame/map/model/MapDataManager.h"
#include "outgame/map/story/StoryMapController.h"
#include "outgame/map/story/StoryMapMapController.h"
#include "outgame/map/story/StoryMapMapImageController.h"
#include "outgame/map/story/StoryMapWorldController.h"
#include "story/tutorial/TutorialMasterTable.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "story/tutorial/guide/TutorialGuideScene.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

#include <numbers>

namespace Tamsel::Map {
namespace {

/// The story map on scripted answers: Windmill Isle with its first stage cleared and its second new, and the two other
/// islands still locked. The player's current quest is the second stage's first.
class StoryMapTest : public Testing::PlayerTest {
protected:
    StoryMapTest() {
        network->answers["api/quest/currentquest"] = R"({"groupId": 10, "stageId": 1002, "questId": 100201})";
        // Map 10 is in progress and the reef locked, which is the starting point of the tests that
        // do not call AnswerMaps again.
        AnswerMaps("Progress", "Locked");
        network->answers["api/quest/stage/10"] = R"({"stages": [
            {"groupId": 10, "stageId": 1001, "name": "The Landing Meadow", "progress": "Cleared"},
            {"groupId": 10, "stageId": 1002, "name": "The Old Orchard", "progress": "New"},
            {"groupId": 10, "stageId": 1003, "name": "The Still Mill", "progress": "Locked"}]})";
        network->answers["api/quest/stage/11"] = R"({"stages": [
            {"groupId": 11, "stageId": 1101, "name": "Driftwood Shore", "progress": "New"},
            {"groupId": 11, "stageId": 1102, "progress": "New"}, {"groupId": 11, "stageId": 1103, "progress": "New"}]})";
        network->answers["api/quest/stage/20"] =
            R"({"stages": [{"groupId": 20, "stageId": 2001, "progress": "Locked"}]})";
        // The quests are out of id order on purpose: 100102, 100101, 100103. They also differ in
        // their goals, with none, four and one, so that the boxes can be checked for too many and
        // too few lines.
        network->answers["api/quest/list/10/1001"] = R"({"quests": [
            {"groupId": 10, "stageId": 1001, "questId": 100102, "name": "A Lesson in Links", "status": "Cleared"},
            {"groupId": 10, "stageId": 1001, "questId": 100101, "name": "Something in the Grass", "status": "Complete",
             "questMissionDto": {"isComplete": true, "questMissionResults": [
                 {"serialNumber": 1, "status": "Clear", "message": "Win without continuing"},
                 {"serialNumber": 2, "status": "Clear"}, {"serialNumber": 3, "status": "Clear"},
                 {"serialNumber": 4, "status": "Clear"}]}},
            {"groupId": 10, "stageId": 1001, "questId": 100103, "name": "Sparks in the Hay", "status": "Cleared",
             "questMissionDto": {"questMissionResults": [
                 {"serialNumber": 1, "status": "None", "message": "Win without continuing"}]}}]})";
        network->answers["api/quest/list/10/1002"] =
            R"({"quests": [{"groupId": 10, "stageId": 1002, "questId": 100201, "name": "Through the Hedge", "status": "New"}]})";
        // Stage 1003 has no quests, so a test that opens it has to script a list of its own.
        network->answers["api/quest/list/10/1003"] = R"({"quests": []})";
        network->answers["api/quest/list/11/1101"] =
            R"({"quests": [{"groupId": 11, "stageId": 1101, "questId": 110101, "name": "Washed Ashore", "status": "New"}]})";
        network->answers["api/quest/list/11/1102"] =
            R"({"quests": [{"groupId": 11, "stageId": 1102, "questId": 110201, "status": "New"}]})";
        network->answers["api/quest/list/11/1103"] =
            R"({"quests": [{"groupId": 11, "stageId": 1103, "questId": 110301, "status": "New"}]})";
        network->answers["api/quest/stage/12"] = R"({"stages": []})";
        // Comes last, once the answers are in place. The test that changes the current quest calls
        // it again after doing so.
        LoadPlayer();
    }

    // Sets the progress of maps 10 and 11 alone; map 12 and the Hard map 20 stay locked. A later
    // call replaces the whole map answer, so it has to come before the Enter that is to see it.
    void AnswerMaps(const std::string& windmill, const std::string& reef) {
        network->answers["api/quest/map"] = R"({"maps": [
            {"mapGroup": 1, "groupId": 10, "type": "Story", "title": "Chapter 1", "name": "Windmill Isle",
             "subName": "Windmill Isle", "appearType": "AllWays", "progress": ")" +
                                            windmill + R"("},
            {"mapGroup": 2, "groupId": 11, "type": "Story", "title": "Chapter 2", "name": "Lantern Reef",
             "appearType": "MapClear", "appearValue": 10, "progress": ")" +
                                            reef + R"("},
            {"mapGroup": 3, "groupId": 12, "type": "Story", "name": "Frostfall Spire", "progress": "Locked"},
            {"mapGroup": 1, "groupId": 20, "type": "Story", "difficulty": "Hard", "appearType": "MapClear",
             "appearValue": 10, "progress": "Locked"}]})";
    }

    // Without arguments the current quest decides the map. The four seconds let the scene change
    // and the first movements of the view run out, so tests read a view at rest.
    void Enter(ParamArgumentsPtr args = nullptr) {
        GameSceneManager::Instance()->MoveNextScene(SceneID::Map, std::move(args), false);
        StepSeconds(4);
    }

    // Inactive ones are included because the tests also ask about a view that is hidden. The
    // result is dereferenced at once, so the map scene must have been entered before.
    static StoryMapMapController& MapView() { return *Scenes::FindComponent<StoryMapMapController>(Inactive::Include); }
    static StoryMapMapImageController& Picture() {
        return *Scenes::FindComponent<StoryMapMapImageController>(Inactive::Include);
    }
    static StoryMapWorldController& World() {
        return *Scenes::FindComponent<StoryMapWorldController>(Inactive::Include);
    }

    static std::vector<std::string> Texts(const Node& under) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : under.GetComponentsInChildren<Text>()) {
            texts.push_back(text->PlainText());
        }
        return texts;
    }

    // The whole text has to match, and a text under a hidden node does not count. A message broken
    // by a newline is therefore not found by its one-line form.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }

    static Ref<Node> Find(const Component& in, std::string_view name) {
        return TransformEx::DeepFind(Ref<Node>(&in.Owner()), name);
    }

    static std::string QuestName(const StoryMapQuestBoxUI& box) {
        return TransformEx::DeepFind(Find(box, "Quest"), "Name")->GetComponent<Text>()->PlainText();
    }

    /// The quest boxes that show, by quest name.
    static std::vector<std::string> ShownQuests() {
        // The view keeps boxes that are hidden at the moment, so those are passed over. The order
        // of the view is kept, which lets the tests compare the order as well as the names.
        std::vector<std::string> names;
        for (const Ref<StoryMapQuestBoxUI>& box : MapView().QuestBoxes()) {
            if (box->Owner().ActiveInHierarchy()) {
                names.push_back(QuestName(*box));
            }
        }
        return names;
    }

    // The picture strip lies at 0 for the first stage and 300 further left for the second.
    static float StripX() { return Find(Picture(), "Content")->AnchoredPosition().x; }
    // The list runs newest stage first, so the top stage lies at 0 and an older one further along.
    static float ListY() { return TransformEx::DeepFind(Find(MapView(), "Stages"), "Content")->AnchoredPosition().y; }
};

TEST_F(StoryMapTest, OpensTheCurrentQuestsMapOnItsStageAndFollowsTapsOnStages) {
    Enter();
    ASSERT_TRUE(MapView().Owner().ActiveInHierarchy());
    EXPECT_FALSE(World().Owner().ActiveInHierarchy());
    // Both ids come from the current quest, 100201 in stage 1002 of map 10, since Enter was given
    // no quest.
    EXPECT_EQ(MapView().CurrentMapId(), 10);
    EXPECT_EQ(MapView().FocusStageId(), 1002);
    EXPECT_TRUE(Shows("Windmill Isle"));

    // Newest stage on top; the locked one has no box.
    const auto& boxes = MapView().StageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(Find(*boxes[0], "Name")->GetComponent<Text>()->PlainText(), "The Old Orchard");
    EXPECT_EQ(Find(*boxes[1], "Name")->GetComponent<Text>()->PlainText(), "The Landing Meadow");
    // The first stage has quests as well, but their boxes are hidden while the second stage has
    // the focus.
    EXPECT_EQ(ShownQuests(), std::vector<std::string>{"Through the Hedge"});

    // Three stages, two icons: the locked one stays hidden. The strip stands on stage 1 and the marker on its icon.
    ASSERT_EQ(Picture().StageIcons().size(), 3u);
    EXPECT_EQ(StripX(), -300);
    ASSERT_TRUE(Picture().Marker());
    EXPECT_EQ(Picture().Marker()->Owner().Parent(), Picture().StageIcons()[1]->Anchor().Get());
    EXPECT_TRUE(Picture().Marker()->Owner().ActiveInHierarchy());
    EXPECT_NEAR(Picture().Marker()->Owner().AnchoredPosition().y, 70 + 50, 0.1f) << "50 above its template's place";

    // Tapping the older stage's box slides the strip at 3000 a second and shows only that stage's quests.
    boxes[1]->OnSelectStage()();
    EXPECT_EQ(MapView().FocusStageId(), 1001);
    EXPECT_EQ(ListY(), 120) << "two boxes: stage 0 lies at 2 × 120 - 120";
    // The answer lists 100102, 100101, 100103 and the boxes show 100102, 100103, 100101: the
    // lesson first, then the others from the newest down.
    EXPECT_EQ(ShownQuests(),
              (std::vector<std::string>{"A Lesson in Links", "Sparks in the Hay", "Something in the Grass"}))
        << "the lesson heads its stage";
    // At 3000 a second the 300 between two stages take 0.1 seconds. After 0.05 the strip is
    // halfway, and after 0.15 it has arrived.
    StepSeconds(0.05f);
    EXPECT_GT(StripX(), -300);
    EXPECT_LT(StripX(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(StripX(), 0);
    EXPECT_EQ(Picture().Marker()->Owner().Parent(), Picture().StageIcons()[0]->Anchor().Get());

    // The other way round: a tap on the picture's icon moves the stage list too, so both views
    // keep the same focus.
    Picture().StageIcons()[1]->OnIconTap()();
    EXPECT_EQ(MapView().FocusStageId(), 1002);
    EXPECT_EQ(ListY(), 0);
}

TEST_F(StoryMapTest, QuestBoxesFillOnlyTheLinesTheyHaveAndShowNoRewardWithoutAFirstClearRow) {
    // The quest passed in goes before the current one: 100101 lies in stage 1001, while the
    // current quest is in 1002.
    Enter(
        ParamArguments::Of({{TamselDefine::Quest, MasterManager::Current().QuestMasterItems->Find(10, 1001, 100101)}}));
    ASSERT_EQ(MapView().FocusStageId(), 1001);
    // Keyed by quest name, so the checks below do not depend on the order of the boxes.
    std::map<std::string, Ref<StoryMapQuestBoxUI>> boxes;
    for (const Ref<StoryMapQuestBoxUI>& box : MapView().QuestBoxes()) {
        boxes[QuestName(*box)] = box;
    }
    const auto lit = [](const Ref<StoryMapQuestBoxUI>& box) {
        int count = 0;
        for (int n = 1; n <= 3; ++n) {
            const Ref<Node> star = Find(*box, "Star" + std::to_string(n));
            // The first child of a star is its lit part, and it is switched on for a met goal.
            count += star->Child(0)->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    const auto rewardShown = [](const Ref<StoryMapQuestBoxUI>& box) {
        return TransformEx::DeepFind(box->Owner(), "Quest")
            ->GetComponentInChildren<UIItemIcon>(Inactive::Include)
            ->Owner()
            .ActiveSelf();
    };
    // Four results on three lines, one of three lines, none at all.
    EXPECT_EQ(lit(boxes.at("Something in the Grass")), 3);
    EXPECT_EQ(lit(boxes.at("Sparks in the Hay")), 0);
    EXPECT_EQ(lit(boxes.at("A Lesson in Links")), 0);
    EXPECT_TRUE(rewardShown(boxes.at("Something in the Grass")));
    EXPECT_FALSE(rewardShown(boxes.at("A Lesson in Links")));

    // The goals look and back. It has a line for each of the quest's goals and no other, each lit once it is met.
    const auto goals = [](const Ref<StoryMapQuestBoxUI>& box) {
        std::pair<int, int> shownAndMet;
        for (int n = 1; n <= 3; ++n) {
            const Ref<Node> line = Find(*box, "Goal" + std::to_string(n));
            shownAndMet.first += line->ActiveSelf() ? 1 : 0;
            shownAndMet.second += TransformEx::DeepFind(line, "Done")->ActiveSelf() ? 1 : 0;
        }
        return shownAndMet;
    };
    // The first call turns the boxes from stars to goals and the second turns them back, which is
    // why the goal's words show between the two calls and not after them.
    MapView().OnChangeDisp();
    EXPECT_EQ(goals(boxes.at("Something in the Grass")), std::pair(3, 3));
    EXPECT_EQ(goals(boxes.at("Sparks in the Hay")), std::pair(1, 0));
    EXPECT_EQ(goals(boxes.at("A Lesson in Links")), std::pair(0, 0));
    EXPECT_TRUE(Shows("Win without continuing"));
    MapView().OnChangeDisp();
    EXPECT_FALSE(Shows("Win without continuing"));
}

TEST_F(StoryMapTest, AFixedPartyQuestAsksFirst) {
    // The lesson is in the first stage, so a quest of that stage is named to bring the focus
    // there.
    Enter(
        ParamArguments::Of({{TamselDefine::Quest, MasterManager::Current().QuestMasterItems->Find(10, 1001, 100101)}}));
    const auto lesson = std::ranges::find_if(MapView().QuestBoxes(), [](const Ref<StoryMapQuestBoxUI>& box) {
        return QuestName(*box) == "A Lesson in Links";
    });
    ASSERT_NE(lesson, MapView().QuestBoxes().end());
    (*lesson)->OnSelectQuest()();
    // The handler has to stop at a question. The scene is still the map a second later, so the
    // quest has not set out.
    StepSeconds(1);
    // Shows compares whole texts, so both ways of breaking the message are allowed for.
    EXPECT_TRUE(Shows("This quest is fought by a party of its own. Set out with them now?") ||
                Shows("This quest is fought by a party of its own.\nSet out with them now?"));
    EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(), SceneID::Map);
}

TEST_F(StoryMapTest, WhenEveryStageIsNewTheFocusHoldsToTheLast) {
    // A map asked for by its id alone, as the missions' jump does: its stages are all new.
    auto mapOnly = std::make_shared<RefQuestMaster>();
    mapOnly->GroupId = 11;
    // The reef's own record still says Locked, yet its view opens, as its stages are new and the
    // focused one has a new quest.
    Enter(ParamArguments::Of({{TamselDefine::Quest, Row<RefQuestMaster>(mapOnly)}}));
    EXPECT_EQ(MapView().CurrentMapId(), 11);
    // No stage of the reef is cleared, so there is no stage after a cleared one to point at, and
    // the focus ends on the last of the three.
    EXPECT_EQ(MapView().FocusStageId(), 1103);
}

TEST_F(StoryMapTest, TheLatestStageButtonLeadsToTheCurrentQuestsMap) {
    auto mapOnly = std::make_shared<RefQuestMaster>();
    mapOnly->GroupId = 11;
    Enter(ParamArguments::Of({{TamselDefine::Quest, Row<RefQuestMaster>(mapOnly)}}));
    ASSERT_EQ(MapView().CurrentMapId(), 11);
    // The button ignores the reef now on view and goes by the current quest, which is still 100201
    // on map 10. The extra seconds cover the change of map.
    MapView().OnLatestStage();
    StepSeconds(3);
    EXPECT_TRUE(MapView().Owner().ActiveInHierarchy());
    EXPECT_EQ(MapView().CurrentMapId(), 10);
}

TEST_F(StoryMapTest, TheCurrentStoryAtTheHeadOfItsMapStartsAtOnceOnlyUntilItIsClear) {
    // Moves the current quest to a story at the head of the first stage. The player is loaded
    // again so that the new answer is the one in use.
    network->answers["api/quest/currentquest"] = R"({"groupId": 10, "stageId": 1001, "questId": 100100})";
    LoadPlayer();
    for (const std::string status : {"New", "Cleared"}) {
        // Set before each Enter, with nothing but the status changed: New ends in the scenario
        // scene, Cleared stays on the map.
        network->answers["api/quest/list/10/1001"] = R"({"quests": [{"groupId": 10, "stageId": 1001,
            "questId": 100100, "questType": "Story", "name": "Landfall", "status": ")" +
                                                     status + R"("}]})";
        Enter();
        EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(),
                  status == "Cleared" ? SceneID::Map : SceneID::LineScenario)
            << status;
    }
}

TEST_F(StoryMapTest, AMapWithNothingOpenShowsTheWorldInstead) {
    // The one stage of map 20 is locked, so there is no stage to put the focus on. Other tests use
    // the same quest as a way into the world view.
    Enter(
        ParamArguments::Of({{TamselDefine::Quest, MasterManager::Current().QuestMasterItems->Find(20, 2001, 200101)}}));
    EXPECT_TRUE(World().Owner().ActiveInHierarchy());
    EXPECT_FALSE(MapView().Owner().ActiveInHierarchy());
    // Four maps make three boxes, because maps 10 and 20 share a map group. The focus reads 10,
    // although 20 was asked for.
    EXPECT_EQ(World().MapBoxes().size(), 3u);
    EXPECT_EQ(World().FocusMapId(), 10);
}

TEST_F(StoryMapTest, AnOpenStageWhoseQuestsAreAllLockedShowsTheWorldInstead) {
    // 1103 is the stage the focus would go to. Its quest being locked is enough to give up the map
    // view, even though the two stages before it have new quests.
    network->answers["api/quest/list/11/1103"] =
        R"({"quests": [{"groupId": 11, "stageId": 1103, "questId": 110301, "status": "Locked"}]})";
    auto mapOnly = std::make_shared<RefQuestMaster>();
    mapOnly->GroupId = 11;
    Enter(ParamArguments::Of({{TamselDefine::Quest, Row<RefQuestMaster>(mapOnly)}}));
    EXPECT_TRUE(World().Owner().ActiveInHierarchy());
    EXPECT_FALSE(MapView().Owner().ActiveInHierarchy());
}

TEST_F(StoryMapTest, OnlyFirstClearRewardsAreShownAndTapsWaitForThem) {
    const ParamArgumentsPtr args = ParamArguments::Of();
    // One reward of each type, because an ordinary Clear reward alone brings up no window; the
    // first clear is what opens it.
    args->Add(TamselDefine::Reward, std::vector<QuestRewardDto>{{.QuestRewardType = QuestRewardType::Clear,
                                                                 .ItemCategory = ItemCategory::Coin,
                                                                 .ItemId = 2001,
                                                                 .Count = 300},
                                                                {.QuestRewardType = QuestRewardType::FirstClear,
                                                                 .ItemCategory = ItemCategory::Gem,
                                                                 .ItemId = 1002,
                                                                 .Count = 50}});
    Enter(args);
    EXPECT_TRUE(Shows("初回クリア報酬"));
    StoryMapController& controller = *Scenes::FindComponent<StoryMapController>(Inactive::Include);
    // The controller stays locked while the window is up, and both choices below have to respect
    // that.
    EXPECT_TRUE(controller.IsLock());
    MapView().StageBoxes()[1]->OnSelectStage()();
    EXPECT_EQ(MapView().FocusStageId(), 1002) << "ignored while the window shows";
    // Names the reef, which could be entered otherwise. Two seconds later the map is still 10 and
    // no loading has begun, so the choice was dropped and not put off.
    controller.OnSelectMapData({.MapGroupId = 2, .MapId = 11});
    StepSeconds(2);
    EXPECT_EQ(MapView().CurrentMapId(), 10) << "nor does an island chosen meanwhile lead anywhere";
    EXPECT_FALSE(Main().NowLoading());
}

TEST_F(StoryMapTest, ANewIslandIsScrolledToOpenedAndAnnounced) {
    AnswerMaps("Cleared", "New");
    const ParamArgumentsPtr args = ParamArguments::Of();
    // A record holds map, stage and quest, with 0 for the levels it does not name. The list thus
    // mixes a new map, a hard map and a new stage, and the island among them has to bring up the
    // world view.
    args->Add(MapDefine::NewStoryData, std::vector<OpenQuestDto>{{11, 0, 0}, {20, 0, 0}, {11, 1101, 0}});
    Enter(args);
    ASSERT_TRUE(World().Owner().ActiveInHierarchy());
    // Enter's four seconds are not counted on to cover the scroll, the opening and the message, so
    // four more are added.
    StepSeconds(4);
    EXPECT_TRUE(Shows("新しいマップが解放されました"));
    EXPECT_EQ(World().FocusMapId(), 11);
}

TEST_F(StoryMapTest, AHardMapOpenedAloneIsNoNewIsland) {
    AnswerMaps("Cleared", "New");
    const ParamArgumentsPtr args = ParamArguments::Of();
    // Map 20 belongs to the island of map 10, which has long been there, so there is nothing to
    // announce.
    args->Add(MapDefine::NewStoryData, std::vector<OpenQuestDto>{{20, 0, 0}});
    Enter(args);
    // Waits as long as the test that expects the message, so that its absence does not come from
    // looking too early.
    StepSeconds(4);
    EXPECT_FALSE(Shows("新しいマップが解放されました"));
}

TEST_F(StoryMapTest, AnOpenedMapOfNoIslandSkipsTheScrollButIsAnnounced) {
    const ParamArgumentsPtr args = ParamArguments::Of();
    // The tables know map 12, but the server's list leaves it out.
    network->answers["api/quest/map"] =
        R"({"maps": [{"mapGroup": 1, "groupId": 10, "type": "Story", "name": "Windmill Isle", "progress": "Cleared"}]})";
    args->Add(MapDefine::NewStoryData, std::vector<OpenQuestDto>{{12, 0, 0}});
    Enter(args);
    StepSeconds(3);
    EXPECT_TRUE(Shows("新しいマップが解放されました"));
    EXPECT_EQ(World().MapBoxes().size(), 1u);
}

TEST_F(StoryMapTest, AnUnpublishedIslandOnlyTellsSoWhenCentred) {
    // The locked hard map leads to the world view with the focus on the first island, so the third
    // one starts off to the side.
    Enter(
        ParamArguments::Of({{TamselDefine::Quest, MasterManager::Current().QuestMasterItems->Find(20, 2001, 200101)}}));
    ASSERT_EQ(World().MapBoxes().size(), 3u);
    const std::shared_ptr<WorldMapData> frost = MapDataManager::Instance()->WorldMaps()->at(2);
    World().OnTapMap(frost, 2);
    // Lets the scroll finish, so that the second tap finds the island in the centre. The message
    // says that the island is not yet open to the public.
    StepSeconds(1);
    EXPECT_FALSE(Shows("現在未公開の島です")) << "the first tap only scrolls";
    EXPECT_EQ(World().FocusMapId(), 12);
    World().OnTapMap(frost, 2);
    StepSeconds(1);
    EXPECT_TRUE(Shows("現在未公開の島です"));
}

TEST_F(StoryMapTest, AStageOpenedOnAnotherMapIsAnnouncedWithoutAnIconToOpen) {
    const ParamArgumentsPtr args = ParamArguments::Of();
    // Stage 1102 is on map 11, while the current quest puts map 10 on view. The picture has no
    // icon for that stage, and the message must come without one.
    args->Add(MapDefine::NewStoryData, std::vector<OpenQuestDto>{{11, 1102, 0}});
    Enter(args);
    StepSeconds(3);
    EXPECT_TRUE(Shows("新しいステージが解放されました"));
}

TEST_F(StoryMapTest, RoadsLeadOnlyTowardReachedStages) {
    Enter();
    // The first two icons stand at -30 and 10; the third stage is locked.
    const Ref<Node> first = Find(*Picture().StageIcons()[0], "Road");
    ASSERT_TRUE(first->ActiveSelf());
    // The road spans the two icons as a straight line: 300 across and 10 - (-30) = 40 up, so about
    // 302.7 long and tilted by about 7.6 degrees.
    EXPECT_NEAR(first->SizeDelta().x, std::sqrt(300.0f * 300.0f + 40.0f * 40.0f), 0.01f);
    EXPECT_EQ(first->SizeDelta().y, 20);
    EXPECT_NEAR(Math::ToEuler(first->LocalRotation()).z, std::atan2(40.0f, 300.0f) * 180 / std::numbers::pi_v<float>,
                0.01f);
    // The next stage is locked, so no road leads from the second icon to it.
    EXPECT_FALSE(Find(*Picture().StageIcons()[1], "Road")->ActiveSelf());
}

TEST_F(StoryMapTest, AFirstStageWithoutQuestsSkipsTheStoryCheckAndAnAnswerWithoutFirstClearsShowsNoWindow) {
    // The check for a story at the head of the map looks at the first stage's quests. With none
    // there, the scene must still come up, here with its two stage boxes.
    network->answers["api/quest/list/10/1001"] = R"({"quests": []})";
    const ParamArgumentsPtr args = ParamArguments::Of();
    args->Add(TamselDefine::Reward, std::vector<QuestRewardDto>{{.QuestRewardType = QuestRewardType::Clear,
                                                                 .ItemCategory = ItemCategory::Coin,
                                                                 .ItemId = 2001,
                                                                 .Count = 300}});
    Enter(args);
    EXPECT_EQ(MapView().StageBoxes().size(), 2u);
    // A Clear reward is not a first clear, so no window opens. The controller must then be free,
    // as no window would be there to release it.
    EXPECT_FALSE(Shows("初回クリア報酬"));
    EXPECT_FALSE(Scenes::FindComponent<StoryMapController>(Inactive::Include)->IsLock());
}

TEST_F(StoryMapTest, AClearNormalMapOffersItsHardMapLockedWhileItHasNoProgress) {
    // Map 10 has to be Cleared here, as a map links to its other difficulty from then on. The hard
    // map's progress is None and not Locked, and it must look locked all the same.
    network->answers["api/quest/map"] = R"({"maps": [
        {"mapGroup": 1, "groupId": 10, "type": "Story", "name": "Windmill Isle", "progress": "Cleared"},
        {"mapGroup": 1, "groupId": 20, "type": "Story", "difficulty": "Hard", "appearType": "MapClear",
         "appearValue": 10, "progress": "None"}]})";
    Enter();
    const Ref<Node> difficulty = Find(MapView(), "Difficulty");
    ASSERT_TRUE(difficulty->ActiveSelf());
    EXPECT_TRUE(TransformEx::DeepFind(difficulty, "Lock")->ActiveSelf());
    EXPECT_FALSE(TransformEx::DeepFind(difficulty, "Face")->ActiveSelf());
}

TEST_F(StoryMapTest, ADifficultyButtonOfAnIslandAsideOnlyScrollsToIt) {
    AnswerMaps("Cleared", "New");
    // Comes in through the locked hard map to start in the world view with the first island
    // centred.
    Enter(
        ParamArguments::Of({{TamselDefine::Quest, MasterManager::Current().QuestMasterItems->Find(20, 2001, 200101)}}));
    ASSERT_TRUE(World().Owner().ActiveInHierarchy());
    const std::shared_ptr<WorldMapData> reef = MapDataManager::Instance()->WorldMaps()->at(1);
    // The pair is map group and map id, and the last number is the island's place in the row. The
    // reef is off centre, so the first choice moves the row and leaves the world view up.
    World().OnSelectMapData({2, 11}, reef, 1);
    StepSeconds(1);
    EXPECT_TRUE(World().Owner().ActiveInHierarchy());
    EXPECT_EQ(World().FocusMapId(), 11);
    // The same choice again, now with the reef in the centre, goes on into its map. It gets more
    // time, since the view has to change.
    World().OnSelectMapData({2, 11}, reef, 1);
    StepSeconds(3);
    EXPECT_TRUE(MapView().Owner().ActiveInHierarchy());
    EXPECT_EQ(MapView().CurrentMapId(), 11);
}

TEST_F(StoryMapTest, ALockedIslandLooksClosedAndANewOneOpensFromThePageBeforeIt) {
    AnswerMaps("Locked", "New");
    Enter(
        ParamArguments::Of({{TamselDefine::Quest, MasterManager::Current().QuestMasterItems->Find(20, 2001, 200101)}}));
    ASSERT_TRUE(World().Owner().ActiveInHierarchy());
    // Both parts are asked for, as a box with its open and closed looks on at once would be wrong
    // too.
    const auto looksOpen = [](int island) {
        const Ref<MapBoxUI>& box = World().MapBoxes().at(island);
        return Find(*box, "Open")->ActiveSelf() && !Find(*box, "Closed")->ActiveSelf();
    };
    EXPECT_FALSE(looksOpen(0)) << "both maps of Windmill Isle are locked";
    EXPECT_TRUE(looksOpen(1));

    // The reef has just opened: its box starts closed, and the carousel one page before it, so as to scroll there.
    const ParamArgumentsPtr args = ParamArguments::Of(
        {{MapDefine::WorldMapData, *MapDataManager::Instance()->WorldMaps()}, {MapDefine::FocusMapId, 11}});
    args->Add(MapDefine::NewStoryData, std::vector<OpenQuestDto>{{11, 0, 0}});
    // The view already shows the reef open, so this also checks that Init puts it back to closed
    // when the arguments call it new.
    Finish(World().Init(args));
    EXPECT_FALSE(looksOpen(1));
    EXPECT_EQ(World().FocusMapId(), 10);
    // Perform runs beside the test while three seconds are stepped by hand. The handle is stopped
    // at the end, so that the routine does not run on after the checks.
    RoutineHandle opening = StartDetached(World().Perform());
    StepSeconds(3);
    EXPECT_TRUE(looksOpen(1));
    EXPECT_EQ(World().FocusMapId(), 11);
    EXPECT_TRUE(Shows("新しいマップが解放されました"));
    opening.Stop();
}

TEST_F(StoryMapTest, ThePictureOfTheHighestClearedStageShowsWithTheEffectsDueFromTheStart) {
    // With two stages cleared, the picture of the second is due. The third is new, so it takes the
    // focus and has a picture of its own that must not show yet.
    network->answers["api/quest/stage/10"] = R"({"stages": [
        {"groupId": 10, "stageId": 1001, "progress": "Cleared"}, {"groupId": 10, "stageId": 1002, "progress": "Cleared"},
        {"groupId": 10, "stageId": 1003, "progress": "New"}]})";
    // The fixture leaves this stage without quests, and as the newly opened one it needs a quest
    // that is not locked.
    network->answers["api/quest/list/10/1003"] =
        R"({"quests": [{"groupId": 10, "stageId": 1003, "questId": 100301, "status": "New"}]})";
    const auto picture = [] { return std::make_shared<Sprite>(); };
    const std::shared_ptr<Template> glows = MakeTemplate("Glow: {}");
    const Ref<Node> glow = glows->Root();
    const auto info = std::make_shared<WorldMapStageInfo>();
    info->_mapSprite = picture();
    // Listed out of the stages' order: the higher stage's picture wins all the same.
    info->_changeSpriteData = {{picture(), 1002}, {picture(), 1001}, {picture(), 1003}};
    // Due from the start until the last stage is cleared, on the picture and on the first stage's icon.
    info->_mapEffectData = {{.effectPrefab = glow, .appearClearStageId = 0, .disappearClearStageId = 1003}};
    info->_stages = {{.stageId = 1001, .effectData = {.effectPrefab = glow, .disappearClearQuestId = 100302}},
                     {.stageId = 1002},
                     {.stageId = 1003}};
    // The picture's data must be in place before Enter loads the map. The file name carries the id
    // of map 10.
    bundles->Provide("Map/StoryMapStageInfo/StageInfo10.asset", info);
    Enter();
    // Index 0 is the picture of stage 1002. Stage 1001 is cleared but lower, and 1003 is higher
    // but not cleared.
    EXPECT_EQ(Find(Picture(), "Island")->GetComponent<Image>()->GetSprite(), info->_changeSpriteData[0].sprite);
    EXPECT_EQ(Picture().PictureEffects().size(), 1u);
    EXPECT_EQ(Picture().IconEffects().size(), 1u);
}

TEST_F(StoryMapTest, TheMapViewAloneShowsTheFocusedStagesQuestsAndLetsTheRewardGuideOnWithoutRewards) {
    Enter();
    // Runs the view's Init a second time without the controller, with a stage other than the
    // focused one, so the boxes have to change to its quests.
    Finish(MapView().Init(ParamArguments::Of({{MapDefine::FocusMapId, 10}, {MapDefine::FocusStageId, 1001}})));
    EXPECT_EQ(ShownQuests(),
              (std::vector<std::string>{"A Lesson in Links", "Sparks in the Hay", "Something in the Grass"}));

    // A guide that waits for the first-clear rewards goes on when there are none.
    auto script = std::make_shared<TutorialGuideScript>();
    script->Datas = {{.Type = GuideType::Wait, .WaitInfo = {.Tag = WaitTag::初回クリア報酬演出}}};
    const std::string path = TutorialGuideScene::ScriptPath(54);
    // Provide takes the path from Tutorial/ on, just as the map's picture was given without the
    // folders in front of Map/.
    bundles->Provide(path.substr(path.find("Tutorial/")), script);
    RunToEnd(TutorialGuideManager::Start(
        {.Id = 1, .Scene = SceneID::Map, .GuideId = 54, .ConditionType = TutorialConditionType::FirstTime}));
    Step(3);
    // Makes sure that the guide has really reached its wait, or the check after Perform would pass
    // without having shown anything.
    ASSERT_TRUE(TutorialGuideManager::IsWait(WaitTag::初回クリア報酬演出));
    // No rewards were passed to Init, so Perform has no window to show and still has to end the
    // guide's wait.
    Finish(MapView().Perform());
    EXPECT_FALSE(TutorialGuideManager::IsWait(WaitTag::初回クリア報酬演出));
}

TEST_F(StoryMapTest, ANewStagesIconStaysHiddenUntilItOpens) {
    Enter();
    Picture().Owner().SetActive(false);
    Picture().Owner().SetActive(true);
    const ParamArgumentsPtr args = ParamArguments::Of({{MapDefine::FocusMapId, 10}});
    // Names stage 1002 as just opened, although the server's answer already has it as New. The
    // icon must follow this list and stay out until it is its turn.
    args->Add(MapDefine::NewStoryData, std::vector<OpenQuestDto>{{10, 1002, 0}});
    Finish(Picture().Init(args));
    const auto& icons = Picture().StageIcons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_TRUE(icons[0]->IsCurrentAnimation("In"));
    // Init leaves the new stage's icon in its hidden loop, while the cleared stage's icon is in
    // already. Perform is what plays the opening.
    EXPECT_TRUE(icons[1]->IsCurrentAnimation("OutLoop"));
    RoutineHandle opening = StartDetached(Picture().Perform());
    StepSeconds(3);
    EXPECT_TRUE(icons[1]->IsCurrentAnimation("Open"));
    EXPECT_TRUE(Shows("新しいステージが解放されました"));
    opening.Stop();
}

// Prepares one map with its stages through the data manager, without a scene, so that the records
// made for the picture's icons can be checked on their own.
class StoryMapImageDataTest : public Testing::PlayerTest {
protected:
    // The stages are given as the inside of a JSON list, so an empty string makes an empty list.
    // Both answers are set before the loads, and the map is taken by index because the answer
    // holds just that one.
    std::shared_ptr<MapData> Map(int groupId, const std::string& stages) {
        network->answers["api/quest/map"] =
            R"({"maps": [{"mapGroup": 1, "groupId": )" + std::to_string(groupId) + R"(, "type": "Story"}]})";
        network->answers["api/quest/stage/" + std::to_string(groupId)] = R"({"stages": [)" + stages + "]}";
        RunToEnd(MapDataManager::Instance()->LoadMapsAndWait());
        const std::shared_ptr<MapData> map = MapDataManager::Instance()->Maps()->at(0);
        RunToEnd(map->LoadStagesAndWait());
        return map;
    }
};

TEST_F(StoryMapImageDataTest, RecordsPairByPositionAndWantNeitherEveryStageNorThePicture) {
    // A case pairs the stages sent with what is expected of each icon record, by position: whether
    // it is enabled and which stage id it has.
    struct Case {
        int map;
        std::string stages;
        std::vector<bool> enabled;
        std::vector<int> stageIds;
    };
    // Left without the list's brackets, so that a case can add a third stage to it.
    const std::string reached = R"({"groupId": 10, "stageId": 1001, "name": "A", "progress": "Cleared"},
                                   {"groupId": 10, "stageId": 1002, "progress": "New"})";
    for (const Case& c : std::vector<Case>{
             {10,
              reached + R"(, {"groupId": 10, "stageId": 1003, "progress": "Locked"})",
              {true, true, false},
              {1001, 1002, 1003}},
             // The server sent fewer stages than the tables hold.
             {10, R"({"groupId": 10, "stageId": 1001, "progress": "New"})", {true, false, false}, {1001, -1, -1}},
             // No picture for map 12: every icon disabled.
             {12, "", {}, {}},
         }) {
        StoryMapMapImageData data;
        // A locked third stage keeps its id 1003 but is disabled. When one stage is sent for three
        // icons, the other two records are disabled and have -1 as their id.
        RunToEnd(data.LoadStageData(Map(c.map, c.stages)));
        // Loading counts as done even for the map without a picture, which has no records at all.
        EXPECT_TRUE(data.Initialized());
        std::vector<bool> enabled;
        std::vector<int> ids;
        for (const StoryMapStageIconData& record : data.StageIconData()) {
            enabled.push_back(record.IsEnabled());
            ids.push_back(record.StageId());
        }
        EXPECT_EQ(enabled, c.enabled) << c.stages;
        EXPECT_EQ(ids, c.stageIds) << c.stages;
    }
}

TEST_F(StoryMapTest, EachStagesQuestsAreAskedForOnceTheStageBeforeHasThemAndComeInTheStagesOrder) {
    StoryMapData data;
    RunToEnd(data.LoadStoryMapQuestData(10));
    std::vector<std::string> names;
    for (const std::shared_ptr<QuestData>& quest : data.QuestData()) {
        names.push_back(quest->Name());
    }
    // The first stage's quests come in the order of their answer, then the one of the second
    // stage. The third stage's list is empty and adds nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"A Lesson in Links", "Something in the Grass", "Sparks in the Hay",
                                               "Through the Hedge"}));

    // The first stage's list never comes: the load waits for it, and the next stages are not asked for yet.
    network->answers.erase("api/quest/list/10/1001");
    // The load above has asked for every stage already, so its requests are dropped before looking
    // for ones that came too early.
    network->sent.clear();
    StoryMapData waiting;
    // Started beside the test, because a load whose answer is missing would not come to an end.
    RoutineHandle loading = StartDetached(waiting.LoadStoryMapQuestData(10));
    Step(10);
    EXPECT_TRUE(loading.IsRunning());
    EXPECT_EQ(network->sent.back(), "GET api/quest/list/10/1001");
    for (const std::string& sent : network->sent) {
        EXPECT_EQ(sent.find("api/quest/list/10/1002"), std::string::npos) << sent;
        EXPECT_EQ(sent.find("api/quest/list/10/1003"), std::string::npos) << sent;
    }
    // Nothing is handed out while the load is still waiting, so a reader does not see half of a
    // map's quests.
    EXPECT_TRUE(waiting.QuestData().empty());
    // The answer is not coming, so the routine is stopped by hand.
    loading.Stop();
}

// Needs neither network nor scene, so it has no fixture. An id of two digits and one of three show
// that the number goes in as it is, without padding to a width.
TEST(StoryMapDataTest, ThePicturePathHasNoLeadingZeros) {
    EXPECT_EQ(Format(WorldMapStageInfo::StageInfoPath, 12),
              "Assets/AssetBundles/Map/StoryMapStageInfo/StageInfo12.asset");
    EXPECT_EQ(Format(WorldMapStageInfo::StageInfoPath, 105),
              "Assets/AssetBundles/Map/StoryMapStageInfo/StageInfo105.asset");
}

} // namespace
} // namespace Tamsel::Map
