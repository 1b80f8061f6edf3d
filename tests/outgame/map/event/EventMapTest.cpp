/*
 * Runs the event map scene against scripted server answers and checks what is shown, what was sent
 * and where the player ends up. The fixture holds a default answer for each request path; a test
 * changes some of them, enters the scene, hands selections straight to the scene's processes,
 * steps time forward and then looks. The depth of the process stack is the main measure: 1 is the
 * menu, 2 a map's stage list, 3 a quest list. Answers and items that the scene reads while opening
 * have to be in place before it is entered. The text formats and the banner list are checked
 * without entering the scene.
 */
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/map/classic/QuestSelectNode.h"
#include "outgame/map/event/EventBunnerListUI.h"
#include "outgame/map/event/EventBunnerProcess.h"
#include "outgame/map/event/EventChapterProcess.h"
#include "outgame/map/event/EventImage.h"
#include "outgame/map/event/EventMapUIMgr.h"
#include "outgame/map/event/EventMenuProcess.h"
#include "outgame/map/event/EventMenuUI.h"
#include "outgame/map/event/EventScene.h"
#include "outgame/map/event/EventStageUI.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/DownloadedSheetSetting.h"
#include "support/Listening.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {
namespace {

using ProcessID = EventScene::ProcessID;

TEST(EventImageTest, AnEndIsWrittenInItsOwnOffset) {
    const DateTimeOffset end(2026, 1, 31, 23, 59, 0, TimeSpan::FromHours(9));
    EXPECT_EQ(Event::EventStageHeaderUI::UntilText(end), "2026/01/31 23:59 まで");
    // The same instant as above: 23:59 at +9 is 14:59 UTC and so 9:59 at -5. The text follows the
    // offset that the value carries, and the hour gets no leading zero although the month does.
    EXPECT_EQ(Event::EventStageHeaderUI::UntilText(end.ToOffset(TimeSpan::FromHours(-5))), "2026/01/31 9:59 まで");
}

/// The event map on scripted answers: the sample's running events, the Slime Tide's stages and the shore's quests.
class EventMapTest : public Testing::PlayerTest {
protected:
    // These answers are only defaults. They are set before the test body runs, so a test may
    // replace, edit or erase single entries before it calls Enter.
    EventMapTest() {
        // The bell tower comes first but the Slime Tide's appearance value is higher.
        network->answers["api/quest/map"] = R"({"maps":[{"groupId":502,"type":"TowerEvent"},
            {"groupId":501,"type":"Event"},{"groupId":504,"type":"Raid"},{"groupId":105,"type":"Multi"},
            {"groupId":503,"type":"Growth"}]})";
        network->answers["api/quest/stage/504"] = R"({"stages":[{"groupId":504,"stageId":50401,"remainTime":600}]})";
        network->answers["api/quest/stage/105"] = R"({"stages":[{"groupId":105,"stageId":10501}]})";
        network->answers["api/quest/stage/501"] = R"({"stages":[{"groupId":501,"stageId":50101,"progress":"New"},
            {"groupId":501,"stageId":50102,"progress":"New"},
            {"groupId":501,"stageId":50103,"isItemLocked":true,"progress":"Locked"}]})";
        network->answers["api/quest/list/501/50101"] = R"({"quests":[
            {"groupId":501,"stageId":50101,"questId":5010101,"questType":"Quest","name":"Slimes on the Sand","status":"New"}]})";
    }

    // Moves to the event map and runs four seconds, so that loading and the entrance are over when
    // the caller looks. Without arguments the scene stops at the menu; a MapId such as 501 takes
    // it on to that map's stages.
    void Enter(ParamArgumentsPtr args = nullptr) {
        // Logged in just now, so that the move does not go back to the title for a new day.
        LoginTimeChecker::OnLogined();
        GameSceneManager::Instance()->MoveNextScene(SceneID::EventMap, std::move(args));
        StepSeconds(4);
    }

    // Gives the player this many of item 4001, the Tide Key that sealed stages and locked quests
    // ask for. The count goes into the scripted answer and the player is then loaded again,
    // because changing the answer alone would not alter the data already held.
    void HoldKeys(int count) {
        network->answers["api/user/itemdata"] =
            R"({"items": [{"itemID": {"category": "ConsumptionItem", "id": 4001}, "num": )" + std::to_string(count) +
            "}]}";
        LoadPlayer();
    }

    // This and the helpers below dereference what they look up, so they may be used only once the
    // scene has been entered.
    static EventScene& Scene() { return *EventScene::Instance(); }
    static int Stacked() { return Scene().ProcessManager().StackCount(); }
    static EventBunnerProcess& Stages() { return *Scene().GetComponent<EventBunnerProcess>(); }
    static EventChapterProcess& Quests() { return *Scene().GetComponent<EventChapterProcess>(); }
    static Event::EventStageUI& StageList() { return *Scene().UIMgr()->ModeUI()->StageUI; }

    // Has the ids and the lock of the third stage in the scripted answer for 501, so that
    // selecting it stands for a tap on that row.
    static StageDto SealedGrotto() { return {.GroupId = 501, .StageId = 50103, .IsItemLocked = true}; }

    // Counts the requests that begin with the given verb and path. As it compares a prefix only, a
    // longer path with the same beginning is counted too.
    int Sent(std::string_view request) const {
        return static_cast<int>(
            std::ranges::count_if(network->sent, [&](const std::string& sent) { return sent.starts_with(request); }));
    }

    // The whole text has to match, and its node must be active together with its parents; words on
    // a hidden panel do not count.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& text) {
            return text->PlainText() == words && text->Owner().ActiveInHierarchy();
        });
    }

    static Ref<Node> Find(const Component& in, std::string_view name) {
        return TransformEx::DeepFind(Ref<Node>(&in.Owner()), name);
    }

    // Presses the first active button whose label reads exactly this, then runs one frame so that
    // the effect can be seen. If none is found the test is marked as failed but goes on, so later
    // checks may fail as a consequence.
    void Click(std::string_view label) {
        for (const auto& button : Scenes::FindComponents<Button>()) {
            const Ref<Text> text = button->Owner().GetComponentInChildren<Text>();
            if (text && text->PlainText() == label && button->Owner().ActiveInHierarchy()) {
                button->OnClick();
                Step();
                return;
            }
        }
        ADD_FAILURE() << "no button reads " << label;
    }
};

TEST_F(EventMapTest, TimeLeftShowsTheLargestWholeUnitWithinAYear) {
    constexpr int64_t Day = 86400;
    // The value is cut down, not rounded: 3599 s is 59 whole minutes and 86399 s is 23 whole
    // hours. Under a minute still gives a text with 0, while zero, a negative value and 365 days
    // or more give none.
    const std::pair<int64_t, std::string> cases[] = {
        {-5, ""},           {0, ""},
        {59, "0 min left"}, {3599, "59 min left"},
        {3600, "1 h left"}, {Day - 1, "23 h left"},
        {Day, "1 d left"},  {365 * Day - 1, "364 d left"},
        {365 * Day, ""},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Event::EventImage::RemainingTimeText(seconds), text) << seconds << " s";
    }
}

TEST_F(EventMapTest, TheMenuListsEventsRecommendsTheHighestAndKeepsRaidAndMultiForTheirButtons) {
    Enter();
    ASSERT_EQ(Stacked(), 1) << "the player's current quest is on a story map";
    const Ref<EventMenuProcess> menu = Scene().GetComponent<EventMenuProcess>();
    ASSERT_TRUE(menu->RecommendMap());
    EXPECT_EQ(menu->RecommendMap()->GroupId, 501);
    EXPECT_TRUE(Shows("2030/12/31 23:59 まで"));
    // Five maps are scripted; without raid 504 and multi map 105 three banners remain.
    EXPECT_EQ(Scenes::FindComponent<Event::EventMenuUI>()->Length(), 3) << "the event, the tower and the growth map";
    std::string leaning;
    for (const auto& banner :
         Scenes::FindComponent<Event::EventMenuUI>()->Owner().GetComponentsInChildren<Animator>()) {
        // One letter for each banner, in list order. A banner in neither state adds a question
        // mark, so it breaks the comparison below instead of being passed over.
        leaning += banner->CurrentState().IsName("L") ? "L" : banner->CurrentState().IsName("R") ? "R" : "?";
    }
    EXPECT_EQ(leaning, "LRL");
    ASSERT_TRUE(Scene().RaidMap && Scene().MultiMap);
    EXPECT_EQ(Scene().RaidMap->GroupId, 504);
    EXPECT_EQ(Scene().MultiMap->GroupId, 105);
    EXPECT_FALSE(Main().NowLoading());
}

TEST_F(EventMapTest, ThePickKeepsTheValueThatTheServerGaveIt) {
    // The tower's row weighs 3 and the Slime Tide's 5, but the tower, listed first, came with 9.
    network->answers["api/quest/map"] = R"({"maps":[{"groupId":502,"type":"TowerEvent","appearValue":9},
        {"groupId":501,"type":"Event","appearValue":0}]})";
    Enter();
    const Ref<EventMenuProcess> menu = Scene().GetComponent<EventMenuProcess>();
    ASSERT_TRUE(menu->RecommendMap());
    // By the rows' own weights 501 would win with 5 against 3. The 9 from the answer has to
    // survive for the tower to be picked, whether the 0 for 501 is taken as it is or replaced by
    // its 5.
    EXPECT_EQ(menu->RecommendMap()->GroupId, 502);
}

TEST_F(EventMapTest, ARaidIsRecommendedOnlyWhileEveryStageHasTimeLeft) {
    network->answers["api/quest/map"] = R"({"maps":[{"groupId":504,"type":"Raid"},{"groupId":503,"type":"Growth"}]})";
    // The first stage still has ten minutes and only the second is over, so looking at the first
    // stage alone would not be enough.
    network->answers["api/quest/stage/504"] = R"({"stages":[{"groupId":504,"stageId":50401,"remainTime":600},
        {"groupId":504,"stageId":50402,"remainTime":0}]})";
    Enter();
    const Ref<EventMenuProcess> menu = Scene().GetComponent<EventMenuProcess>();
    ASSERT_TRUE(menu->RecommendMap());
    EXPECT_EQ(menu->RecommendMap()->GroupId, 503) << "the growth map, as one of the raid's stages is over";
}

TEST_F(EventMapTest, TheGuideSpeaksAgainAfterThirtySecondsOfSilence) {
    // The sounds and her voice sheet have to be there before the scene opens; the loop below waits
    // for a cue from that voice.
    Testing::InstallDownloadedSounds();
    CueSheetManager::Instance()->LoadCueSheet(VoiceLoadSetting("VOICE_c20001"));
    Enter();
    // Her greeting follows her entrance, and the silence is counted from it.
    float silent = 0;
    // Looks every half second and gives up after 40. Half a second is exact in a float, so the sum
    // does not drift.
    while (silent < 40 && std::ranges::count(Testing::RequestedCues(), std::string("V505_20001")) == 0) {
        StepSeconds(0.5);
        silent += 0.5f;
    }
    // Enter has already used four seconds, so 26 counted here make the thirty.
    EXPECT_GE(silent, 26) << "she spoke too early";
    EXPECT_LT(silent, 40) << "she never spoke again";
}

TEST_F(EventMapTest, ACharactersMapOpensOnTheMenuAlone) {
    Enter(ParamArguments::Of({{TamselDefine::MapId, 1}}));
    EXPECT_EQ(Stacked(), 1) << "a character's stories have no stage list here";
}

// The extra stage is spliced in directly behind the opening bracket, at an offset equal to the
// length of that opening. This relies on the fixture's answer beginning with exactly those
// characters; the comma at the end of the inserted text keeps the list valid.
TEST_F(EventMapTest, AMapArgumentOpensItsStagesAndBackReturnsToTheMenu) {
    // A stage that names no id is none, and is left out.
    network->answers["api/quest/stage/501"].insert(std::string_view(R"({"stages":[)").size(),
                                                   R"({"groupId":501,"stageId":0},)");
    Enter(ParamArguments::Of({{TamselDefine::MapId, 501}}));
    ASSERT_EQ(Stacked(), 2);
    // The answer now has four entries, and the one with id 0 is dropped.
    EXPECT_EQ(StageList().Length(), 3);
    EXPECT_FALSE(Scene().JumpIn);

    Stages().OnSelectedCallback({.GroupId = 501, .StageId = 50101});
    StepSeconds(2);
    ASSERT_EQ(Stacked(), 3);
    EXPECT_EQ(Scene().ProcessManager().CurrentProc(), Ref<BasseProcess>(&Quests()));
    EXPECT_TRUE(Shows("Slimes on the Sand"));

    // Each back closes one process, 3 to 2 to 1, and true means that the scene dealt with it. At
    // the menu it returns false and leaves the decision to the caller.
    EXPECT_TRUE(Scene().ProcessBack());
    StepSeconds(2);
    EXPECT_EQ(Stacked(), 2);
    EXPECT_TRUE(Scene().ProcessBack());
    StepSeconds(2);
    EXPECT_EQ(Stacked(), 1);
    EXPECT_FALSE(Scene().ProcessBack()) << "the menu alone is left to the common back rules";
}

TEST_F(EventMapTest, ASealedStageWithTooFewKeysSaysSoAndSendsNothing) {
    // One key is too few, while the two held in the next test are enough, so the price of this
    // stage is two.
    HoldKeys(1);
    Enter(ParamArguments::Of({{TamselDefine::MapId, 501}}));
    Stages().OnSelectedCallback(SealedGrotto());
    StepSeconds(1);
    EXPECT_TRUE(Shows("Not enough materials"));
    EXPECT_EQ(Sent("POST api/quest/stageopen"), 0);
    EXPECT_EQ(Stacked(), 2);
}

TEST_F(EventMapTest, ASealedStageTakesItsKeysOnceAndTheListComesFromTheAnswer) {
    HoldKeys(2);
    Enter(ParamArguments::Of({{TamselDefine::MapId, 501}}));
    // Entering has already asked for the stages of 501. Without clearing the record, that request
    // would spoil the count of zero below.
    network->sent.clear();
    Stages().OnSelectedCallback(SealedGrotto());
    StepSeconds(1);
    ASSERT_TRUE(Shows("Use Tide Key?"));
    Click("Yes");
    // Taps while the request is out open nothing more.
    Stages().OnSelectedCallback(SealedGrotto());
    Stages().OnSelectedCallback({.GroupId = 501, .StageId = 50101});
    // The answer is scripted only now. Until one exists the request stays open, which is what
    // gives the two taps above their moment.
    network->answers["api/quest/stageopen"] = R"({"stages":[{"groupId":501,"stageId":50101,"progress":"New"},
        {"groupId":501,"stageId":50103,"progress":"New"}],
        "items":[{"itemID":{"category":"ConsumptionItem","id":4001},"num":0}]})";
    StepSeconds(2);
    EXPECT_EQ(Sent("POST api/quest/stageopen"), 1);
    EXPECT_EQ(Sent("GET api/quest/stage/501"), 0) << "the open answer holds the stages";
    // The answer to the opening leaves out stage 50102. Two rows instead of the earlier three
    // therefore show that the list was rebuilt from it.
    EXPECT_EQ(StageList().Length(), 2);
    EXPECT_EQ(Player().GetHaveItemFacade(ItemID(ItemCategory::ConsumptionItem, 4001)), 0);
    EXPECT_EQ(Stacked(), 2);
    EXPECT_FALSE(Main().NowLoading());
}

TEST_F(EventMapTest, AStageOfTheMultiMapListsItsQuestsByDifficulty) {
    Enter(ParamArguments::Of({{TamselDefine::MapId, 105}}));
    ASSERT_EQ(Stacked(), 2);
    Stages().OnSelectedCallback({.GroupId = 105, .StageId = 10501});
    StepSeconds(2);
    // A stage of 501 leads to the chapter process at this point; the multi map must lead to the
    // difficulty process instead.
    EXPECT_EQ(Scene().ProcessManager().CurrentProc(),
              Ref<BasseProcess>(Scene().GetComponent<EventDifficultyProcess>()));
}

TEST_F(EventMapTest, AQuestListWithoutTheOtherMapStaysWhereItIs) {
    // Without a map of type Multi the scene's MultiMap stays empty, which is the case under test.
    network->answers["api/quest/map"] = R"({"maps":[{"groupId":504,"type":"Raid"}]})";
    network->answers["api/quest/list/504/50401"] = R"({"quests":[]})";
    Enter(ParamArguments::Of({{TamselDefine::MapId, 504}}));
    ASSERT_EQ(Scene().MapMode(), EventMapMode::Raid);
    Stages().OnSelectedCallback({.GroupId = 504, .StageId = 50401});
    StepSeconds(2);
    ASSERT_EQ(Stacked(), 3);
    ASSERT_FALSE(Scene().MultiMap);

    // An empty row is passed on purpose. The switch must then do nothing: the quest list stays on
    // the stack and the raid stays the current map.
    Quests().SwapRM(Scene().MultiMap);
    StepSeconds(1);
    EXPECT_EQ(Stacked(), 3);
    EXPECT_EQ(Scene().Map->GroupId, 504);
}

TEST_F(EventMapTest, EachStageShowsItsOwnBannerAndTheHeaderItsEventsNoticeOnlyWhenThereIsAPage) {
    Enter(ParamArguments::Of({{TamselDefine::MapId, 501}}));
    std::vector<std::string> banners;
    for (const Ref<Event::EventImage>& image : StageList().Owner().GetComponentsInChildren<Event::EventImage>()) {
        // An image without a screen or a sprite is noted as an empty name, so that a missing
        // picture shows up in the comparison instead of ending in a null access.
        const auto picture = image->Screen() ? image->Screen()->GetSprite() : nullptr;
        banners.push_back(picture ? picture->AssetName() : "");
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"event50101bunner", "event50102bunner", "event50103bunner"}));

    // The header does not ask again for the picture that it shows.
    const Ref<Event::EventStageHeaderUI> header = Scene().UIMgr()->ModeUI()->StageHeader;
    const auto asked = [&] {
        return std::ranges::count(bundles->requested, std::string("Assets/AssetBundles/Event/501/event501bunner.png"));
    };
    // Entering may already have asked for this picture, so the count is compared with its value
    // before the call and not with a fixed number.
    const auto before = asked();
    header->SetMap(Scene().Map);
    Step(2);
    EXPECT_EQ(asked(), before);
    EXPECT_TRUE(Find(*header, "Notice")->ActiveSelf()) << "the Slime Tide has a notice page";
    header->SetMap(QuestMasterItemEx::Find(504));
    EXPECT_FALSE(Find(*header, "Notice")->ActiveSelf()) << "the raid has none";
}

TEST_F(EventMapTest, ALockedQuestAsksFirstAndStartsOnlyOnYes) {
    HoldKeys(1);
    network->answers["api/quest/list/501/50101"] = R"({"quests":[
        {"groupId":501,"stageId":50101,"questId":5010102,"questType":"Quest","name":"The Key-Keeper","isLock":true}]})";
    Enter(ParamArguments::Of({{TamselDefine::MapId, 501}}));
    Stages().OnSelectedCallback({.GroupId = 501, .StageId = 50101});
    StepSeconds(2);
    ASSERT_EQ(Stacked(), 3);
    // Matches the quest in the scripted list, including the lock that makes the scene ask before
    // it starts.
    const QuestDto keeper{.GroupId = 501, .StageId = 50101, .QuestId = 5010102, .IsLock = true};
    // The order matters: after No the quest list is still open and can be used again, while Yes
    // leaves the event map for team building.
    for (const char* answer : {"No", "Yes"}) {
        Quests().OnSelectedCallback(keeper);
        StepSeconds(1);
        ASSERT_TRUE(Shows("This quest takes 1 × Tide Key.")) << answer;
        Click(answer);
        StepSeconds(3);
        EXPECT_EQ(GameSceneManager::Instance()->CurrentSceneID(),
                  answer == std::string("Yes") ? SceneID::TeamBuild : SceneID::EventMap)
            << answer;
    }
}

TEST_F(EventMapTest, TheFirstFiveQuestsComeOneByOneAndLaterOnesInTheDetailShownMeanwhile) {
    std::string quests;
    for (int n = 1; n <= 7; ++n) {
        // Doubled braces come out as single ones, and the number is padded to two digits: n = 3
        // gives questId 5010103 and the name Wave 3. Every entry but the first brings its comma
        // along.
        quests += (n > 1 ? "," : "") + fmt::format(R"({{"groupId":501,"stageId":50101,"questId":50101{:02},)"
                                                   R"("questType":"Quest","name":"Wave {}","status":"New"}})",
                                                   n, n);
    }
    network->answers["api/quest/list/501/50101"] = R"({"quests":[)" + quests + "]}";
    Enter(ParamArguments::Of({{TamselDefine::MapId, 501}}));
    Stages().OnSelectedCallback({.GroupId = 501, .StageId = 50101});
    // Counts the active rows and, among them, those whose Lines node is on; the bool adds 0 or 1.
    const auto rows = [] {
        std::pair<int, int> shownAndDetailed;
        for (const Ref<QuestSelectNode>& row : Scenes::FindComponents<QuestSelectNode>()) {
            if (row->Owner().ActiveInHierarchy()) {
                ++shownAndDetailed.first;
                shownAndDetailed.second += TransformEx::DeepFind(Ref<Node>(&row->Owner()), "Lines")->ActiveSelf();
            }
        }
        return shownAndDetailed;
    };
    std::vector<int> counts;
    // Ends as soon as all seven rows are there; the limit of 300 frames keeps a list that stalls
    // from looping forever.
    for (int frame = 0; frame < 300 && rows().first < 7; ++frame) {
        Step();
        // Only changes are noted, so frames without a new row leave no entry, and nothing is noted
        // before the first row appears.
        if (counts.empty() ? rows().first > 0 : rows().first != counts.back()) {
            counts.push_back(rows().first);
        }
        // Switches to the details while rows are still being added. Once a row shows its lines the
        // second condition fails, so the button is not pressed again.
        if (rows().first == 2 && rows().second == 0) {
            Click("Missions");
        }
    }
    // The step from 5 to 7 means that the last two rows appear in the same frame.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(rows(), std::pair(7, 7)) << "the rows added after the switch show their goals too";
}

TEST_F(EventMapTest, TheOtherMapsButtonWaitsWhileAMapsStagesAreOnTheirWay) {
    Enter(ParamArguments::Of({{TamselDefine::MapId, 504}}));
    ASSERT_TRUE(Scene().MultiMap);
    // Kept now, because the reload below changes the scene's current map.
    const Row<WorldMapMaster> raid = Scene().Map;
    // With no answer to give, the request for the stages of 105 stays open and the process stays
    // busy for the rest of the test.
    network->answers.erase("api/quest/stage/105");
    Stages().StageReload(Scene().MultiMap);
    Step(3);
    ASSERT_TRUE(Stages().IsBusy());
    Stages().StageReload(raid);
    Step(3);
    // The scene's map is already 105 although its stages have not arrived. The second call must
    // not turn it back to 504.
    EXPECT_EQ(Scene().Map->GroupId, 105);
}

TEST_F(EventMapTest, TheRaidsQuestListLeadsToTheStagesOfTheMultiMapAndShowsTheTimeLeftWhileThereIsAny) {
    Enter(ParamArguments::Of({{TamselDefine::MapId, 504}}));
    ASSERT_TRUE(Scene().MultiMap);
    Stages().OnSelectedCallback({.GroupId = 504, .StageId = 50401, .RemainTime = 600});
    StepSeconds(2);
    ASSERT_EQ(Stacked(), 3);
    const auto header = Scene().UIMgr()->ModeUI()->QuestHeader;
    EXPECT_TRUE(Find(*header, "Until")->ActiveSelf()) << "ten minutes left";
    header->SetRemainingTime(int64_t{0});
    EXPECT_FALSE(Find(*header, "Until")->ActiveSelf());

    Quests().SwapRM(Scene().MultiMap);
    StepSeconds(2);
    // The quest list is closed by the switch, not covered: the depth falls from 3 to 2, now with
    // the single stage of map 105.
    EXPECT_EQ(Stacked(), 2);
    EXPECT_EQ(Scene().Map->GroupId, 105);
    EXPECT_EQ(StageList().Length(), 1);
}

TEST_F(EventMapTest, ABannerListHearsTapsOnlyOnceItsBannersHaveComeIn) {
    // Each banner needs half a second to come in. One frame after PlayIn the entrance is still
    // running, and the full second stepped later outlasts it.
    const auto list = Make<Event::EventBunnerListUI>(R"(
List:
  EventBunnerListUI: {bunnerAnchor: Anchor, prefabBunner: Banner, inSpan: 0.1}
  children:
    Anchor: {}
    Banner:
      image: ~
      Button:
      AnimatorCtrl:
      Animator: {In: wait 0.5, Out: wait 0.5}
      EventImage: {type: bunner, screen: .}
)");
    std::vector<int> chosen;
    list->OnSelectCallBack = [&](Row<WorldMapMaster> map) { chosen.push_back(map->GroupId); };
    list->AddBunner(QuestMasterItemEx::Find(501));
    list->AddBunner(QuestMasterItemEx::Find(504));
    list->PlayIn();
    Step();
    // Goes through the button on the banner itself, so that the list's own handling of taps is
    // tested; calling OnSelectCallBack directly would bypass it.
    const auto tap = [&](int banner) { list->Bunners()[banner]->Screen()->GetComponent<Button>()->OnClick(); };
    tap(1);
    EXPECT_TRUE(chosen.empty()) << "nothing is heard while the banners come in";
    StepSeconds(1);
    ASSERT_FALSE(list->IsPlaying());
    tap(1);
    // Exactly one entry also shows that the early tap was dropped and not kept for later.
    EXPECT_EQ(chosen, std::vector<int>{504});
    EXPECT_EQ(list->Bunners()[0]->Screen()->GetSprite()->AssetName(), "event501bunner");
}

} // namespace
} // namespace Tamsel::Map
