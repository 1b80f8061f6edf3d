/*
 * Plays small books of scenario rows through the LineScenario scene and checks which row is
 * current, what stands on the stage and which cues are requested. Each test brings its book in
 * through Play or Open, which number the rows, provide the assets and answers they need and move
 * to the scene; from then on Player() finds the manager. The tests then step frames, tap or call
 * the manager directly, and compare Index(), which counts rows from 0. Many waits are chosen to
 * end just before or just after a change, so the step lengths and row times belong together.
 */
#include "story/player/LineScenarioManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/quest/QuestRows.h"
#include "story/scene/LineScenarioScene.h"
#include "support/ExpectedErrors.h"
#include "support/Listening.h"
#include "support/Masters.h"
#include "support/ScriptedNetwork.h"
#include "support/WindowTest.h"
#include "util/arguments/TamselDefine.h"
#include "util/scripts/Entity_ScenarioMaster.h"

namespace Tamsel {
namespace {

// Serves as the StoryId of the rows and of the scene arguments and as the asset's file name; all
// three must agree for the scene to find the book.
constexpr int Book = 7001;

using Row = Entity_ScenarioMaster::Param;

/// Long enough to take a few seconds to appear.
constexpr char LongLine[] = "A line long enough to take a good while to appear in its balloon, letter by letter, and "
                            "then some more, so that a tap is sure to come while it is still on its way; and more "
                            "still, for good measure, since a test that depends on a race is no test at all.";

/// The story scene of the packed content, playing a book of the test's own.
class LineScenarioManagerTest : public Testing::WindowTest {
protected:
    LineScenarioManagerTest() { Testing::UsePackedMasters(); }

    // Returns with the first row under way, so a test that must act before row 0 starts calls Open
    // instead.
    void Play(std::vector<Row> rows) {
        Open(std::move(rows));
        // The move to the screen ends with its fade before the first row plays.
        StepUntil([] { return LineScenarioScene::Instance() && LineScenarioScene::Instance()->HasStarted(); });
        Step(2);
    }

    /// Stops once the book is loaded, while the player still readies what its rows need.
    void Open(std::vector<Row> rows) {
        auto book = std::make_shared<Entity_ScenarioMaster>();
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].StoryId = Book;
            // Sequence ids count from 1 while Index() counts from 0: the row with id 3 is the one
            // that tests see as index 2.
            rows[i].SequenceId = static_cast<int>(i) + 1;
        }
        book->param = std::move(rows);
        bundles->Provide(fmt::format("Scenario/Book/{}.asset", Book), book);
        // The path ends in the group, stage and quest ids of the arguments below, 10, 1001 and
        // 100100, so a change to one of them has to be made in both places. The answer is set
        // before the move to the scene begins.
        network->answers["api/quest/verifyquest/10/1001/100100"] = "100100";
        LineScenarioParamArguments scenario{.StoryId = Book, .GroupId = 10, .StageId = 1001, .QuestId = 100100};
        GameSceneManager::Instance()->MoveNextScene(SceneID::LineScenario,
                                                    ParamArguments::Of({{TamselDefine::Scenario, scenario}}));
        // Player() is null until the scene's roots are there, hence the check before the manager
        // is asked anything.
        StepUntil([] { return Player() && Player()->IsInitialized(); });
    }

    /// Taps until the story moves on from the line shown.
    void ReadLine() {
        // One tap may only finish a line that is still appearing, and the next moves on, so up to
        // three are tried. The loop ends as soon as the index changes, so that no spare tap falls
        // on the next row. A failed assertion here leaves this helper but not the test that called
        // it.
        const int row = Index();
        for (int taps = 0; taps < 3 && Index() == row; ++taps) {
            Tap();
        }
        ASSERT_NE(Index(), row);
    }

    // Searches the scene's roots anew at each call and gives null when none holds a manager.
    // Index(), TapUpper and Newest use the result unchecked, so they may be called only after Open
    // has returned.
    static Ref<LineScenarioManager> Player() {
        for (const Ref<Node>& root : Scenes::RootsOf("LineScenario")) {
            if (const auto player = root->GetComponentInChildren<LineScenarioManager>()) {
                return player;
            }
        }
        return nullptr;
    }

    // The size is read at each tap, so the point stays in the middle if the screen turns.
    void Tap() { TapAt(Screen::Size() / 2.0f); }

    /// A tap on one of the upper controls.
    void TapUpper(std::string_view name) {
        TapAt(UiSpace::ScreenRect(*Player()->Owner().Find(fmt::format("Upper/{}", name))).Center());
    }

    // Press and release fall in different frames. With the two steps after the release a tap takes
    // three steps, which timed tests spend on top of their own waits.
    void TapAt(Vec2 point) {
        InputQueue::PointerDown(point);
        Step();
        InputQueue::PointerUp(point);
        // The release reaches the screen in the frame after.
        Step(2);
    }

    static int Index() { return Player()->CurrentCommandIndex(); }

    /// What the row shown last put on the stage's text layer: its balloon or item window.
    static Ref<Node> Newest() {
        // Children stand in the order they were added, so the last is the newest; an empty layer
        // gives null.
        const std::vector<Ref<Node>> shown = Player()->Owner().Find("Stage/Text")->Children();
        return shown.empty() ? nullptr : shown.back();
    }

    static std::string TextOf(const Ref<Node>& node) { return node->GetComponent<Text>()->GetText(); }

    // Value1 stays empty, so the line has no speaker; it stands in the centre in the plain style.
    static Row Line(std::string text) {
        return {.Command = "LineOn", .Value2 = "Center", .Value4 = "Normal", .Text = std::move(text)};
    }
};

TEST_F(LineScenarioManagerTest, TheFirstTapShowsTheWholeLineAndTheSecondMovesOn) {
    Play({Line(LongLine), Line("Two"), Line("Three")});
    Tap();
    // Had the first tap moved the story on, the index would be 1 by now.
    StepSeconds(0.3f);
    EXPECT_EQ(Index(), 0) << "the first tap finishes the line";
    Tap();
    EXPECT_EQ(Index(), 1);

    // A tap that an upper control took does not move the story on.
    StepSeconds(1.5f);
    // The pause above lets "Two" appear whole. Without it the later tap in the middle could be
    // spent on finishing the line, and the index would stay 1.
    TapUpper("Auto");
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Player()->AutoState(), AutoState::Auto);
    // Auto is on by now but waits longer than 0.7 s after a whole line, so the step to index 2
    // comes from this tap.
    Tap();
    EXPECT_EQ(Index(), 2);
}

TEST_F(LineScenarioManagerTest, AnUpperControlsTapDuringARowThatTakesNoTapsLeavesTheNextLinesTapAlone) {
    Play({Line("Go"), {.Command = "FadeIn"}, Line("Two"), Line("Three")});
    ReadLine();
    ASSERT_EQ(Index(), 1);
    // The button goes from None to Auto to FastAuto and back to None, so three presses leave the
    // state unchanged while giving the fade row three taps to mishandle.
    for (int press = 0; press < 3; ++press) {
        TapUpper("Auto");
    }
    ASSERT_EQ(Player()->AutoState(), AutoState::None) << "round to where it began";
    StepUntil([] { return Index() == 2; }, 5);
    StepSeconds(1.5f);
    // The line is whole after 1.5 s, so one tap is enough to move on. If a button press from the
    // fade still counted against the story, this tap would be swallowed and the index would stay
    // 2.
    Tap();
    EXPECT_EQ(Index(), 3) << "the first tap on the line is the story's";
}

TEST_F(LineScenarioManagerTest, AutoWaitsItsTimeAfterEachLineIsWhole) {
    Play({Line("Go"), Line(LongLine), Line(LongLine), Line(LongLine)});
    ReadLine();
    // Brackets the auto wait between two times, measured from the moment the line is whole. It
    // needs a long line as the current row and leaves the story one row further on, in the given
    // state.
    const auto waitOut = [this](AutoState state, float before, float after) {
        const int row = Index();
        // With auto off, the line cannot move on before the measuring starts.
        Player()->SetAutoState(AutoState::None);
        Step(2);
        // The long line is still appearing, so this tap only completes it; a short line could
        // already be whole and would move on instead.
        Tap();
        Player()->SetAutoState(state);
        StepSeconds(before);
        EXPECT_EQ(Index(), row) << EnumToString(state);
        // Steps just the rest: for Auto 0.7 s and then 0.2 s, which makes 0.9 s in all.
        StepSeconds(after - before);
        EXPECT_EQ(Index(), row + 1) << EnumToString(state);
    };
    waitOut(AutoState::Auto, 0.7f, 0.9f);
    // Each call uses up one long line: the first goes from row 1 to 2, this one from 2 to 3.
    waitOut(AutoState::FastAuto, 0.1f, 0.3f);
    // The state is still FastAuto from the last call, so one press closes the round to None.
    Player()->AutoSkip();
    EXPECT_EQ(Player()->AutoState(), AutoState::None) << "the auto button goes round";
}

TEST_F(LineScenarioManagerTest, TheBacklogHoldsTheStoryAndASkipEndsIt) {
    Play({Line("One"), Line("Two"), Line("Three")});
    // Lets "One" appear whole, so that a tap which got through to the story would show as a change
    // of index.
    StepSeconds(1);
    Player()->DispLog(true);
    EXPECT_TRUE(Player()->IsStop());
    Tap();
    Tap();
    EXPECT_EQ(Index(), 0) << "taps do nothing behind the backlog";
    // Asked for while the backlog is open, the skip question does not come up. If it did, the
    // story would still be held a frame after the backlog closes.
    Player()->SkipConfirmation();
    Player()->DispLog(false);
    // The hold outlasts the closing by one frame, so that the tap which closes the backlog is not
    // also read as a tap on the story.
    EXPECT_TRUE(Player()->IsStop()) << "the closing tap is still this frame's";
    Step();
    EXPECT_FALSE(Player()->IsStop());
    EXPECT_EQ(Index(), 0);

    Player()->SkipConfirmation();
    EXPECT_TRUE(Player()->IsStop());
    Player()->DispLog(true);
    EXPECT_FALSE(Player()->LogWindow()->ActiveSelf()) << "no backlog over the skip question";
    // Declining lets the story go on from where it was; accepting, further down, ends it and marks
    // it as skipped.
    Player()->OnSkip(false);
    Step(2);
    EXPECT_FALSE(Player()->IsStop());
    EXPECT_FALSE(Player()->IsScenarioEnd());
    Player()->SkipConfirmation();
    Player()->OnSkip(true);
    EXPECT_TRUE(Player()->IsScenarioEnd());
    EXPECT_TRUE(Player()->IsSkipped());
}

TEST_F(LineScenarioManagerTest, TheBacklogOpensAtItsNewestLine) {
    std::vector<Row> rows(12, Line("Said"));
    // The last row keeps the story in place for a minute, so that it neither ends nor adds lines
    // while the backlog is looked at.
    rows.push_back({.Command = "Wait", .Value1 = "60000", .Value2 = "no tap"});
    Play(std::move(rows));
    Player()->SetAutoState(AutoState::FastAuto);
    // The twelve lines are rows 0 to 11, so index 12 means that all of them have been said.
    StepUntil([] { return Index() == 12; }, 30);
    Player()->DispLog(true);
    StepSeconds(0.2f);
    // The newest line is the last in the list, so a vertical position of 0 stands for the list's
    // lower end.
    EXPECT_EQ(Player()->LogWindow()->GetComponentInChildren<ScrollView>()->NormalizedPosition(), Vec2(0, 0));
}

TEST_F(LineScenarioManagerTest, EachRowBeginsUprightWhateverTheOneBeforeTurnedTheScreenTo) {
    Play({{.Command = "Wait", .Value1 = "500", .Value2 = "no tap"}, Line("Two")});
    // Turned while row 0 still waits; its 500 ms run out within the next second, and the start of
    // row 1 must bring portrait back.
    Screen::SetOrientation(ScreenOrientation::Landscape);
    StepSeconds(1);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(LineScenarioManagerTest, ARowThatArrivesWhileTheStoryIsHeldStartsOnceItGoesOn) {
    // Open rather than Play, since the backlog has to be up before row 0 starts.
    Open({{.Command = "Wait", .Value1 = "200", .Value2 = "no tap"}, Line("After the wait")});
    Player()->DispLog(true);
    ASSERT_TRUE(Player()->IsStop());
    // Ten times the row's 200 ms, so an index of 0 shows that the wait does not run while the
    // story is held.
    StepSeconds(2);
    EXPECT_EQ(Index(), 0);
    Player()->DispLog(false);
    StepSeconds(0.5f);
    EXPECT_EQ(Index(), 1) << "the wait has run its time";
    // Also checks that the late start left nothing hanging: the story can still run to its end.
    Player()->SetAutoState(AutoState::FastAuto);
    StepUntil([] { return Player()->IsScenarioEnd(); }, 10);
}

TEST_F(LineScenarioManagerTest, ARowWhoseAssetFailsWhileTheStoryIsHeldMovesOnOnceItGoesOn) {
    // Each asset's answer comes a frame after its row starts, by then behind the backlog.
    const Row wait{.Command = "Wait", .Value1 = "1000", .Value2 = "no tap"};
    Open({wait,
          {.Command = "PlayEffect", .Value1 = "NoSuchEffect"},
          wait,
          {.Command = "DynamicCutScene", .Value1 = "99", .Value2 = "Chara1001_0"},
          Line("After")});
    // Rows 1 and 3 ask for assets that do not exist, and the waits before them give the test time
    // to catch each start. The backlog opens in the frame where the row is first seen, so the
    // failure arrives while the story is held. The row may move on only after the backlog closes,
    // and then promptly.
    for (const int row : {1, 3}) {
        StepUntil([row] { return Index() == row; }, 5);
        Player()->DispLog(true);
        StepSeconds(1);
        EXPECT_EQ(Index(), row);
        Player()->DispLog(false);
        StepSeconds(0.2f);
        EXPECT_EQ(Index(), row + 1) << "the row gave up behind the backlog and waits for nothing once it closes";
    }
}

TEST_F(LineScenarioManagerTest, WaitsEndByTimeOrByATapWhereTheRowAllowsIt) {
    Play({Line("Go"),
          {.Command = "Wait", .Value1 = "1500"},
          {.Command = "Wait", .Value1 = "1500", .Value2 = "x"},
          {.Command = "BgOff"},
          {.Command = "Wait", .Value1 = "5000"},
          Line("End")});
    ReadLine();
    // Well short of the row's 1.5 s, so the step to row 2 comes from the tap and not from the
    // time.
    StepSeconds(0.2f);
    Tap();
    EXPECT_EQ(Index(), 2) << "a tap ends a wait without a second value";
    Tap();
    StepSeconds(1);
    // Little more than 1 s of the 1.5 s has passed, so the wait would still be running if the tap
    // had no effect.
    EXPECT_EQ(Index(), 2) << "and none ends one with";
    StepSeconds(0.5f);
    // The half second completes the 1.5 s. Row 3, BgOff, takes no time of its own, so the index is
    // seen to go from 2 straight to 4.
    EXPECT_EQ(Index(), 4) << "BgOff and the row after it start in the same frame";

    // The book has rows 0 to 5, so 6 is the first index past the end and is ignored, while 5 is
    // the last that can be jumped to. Row 4 waits 5 s, long enough not to end by itself in
    // between.
    Player()->SetForceChangeCurrentCommandIndex(6);
    StepSeconds(0.2f);
    EXPECT_EQ(Index(), 4) << "a row past the end is no place to jump to";
    Player()->SetForceChangeCurrentCommandIndex(5);
    Step(2);
    EXPECT_EQ(Index(), 5);
}

TEST_F(LineScenarioManagerTest, MissingPiecesNeverStopAStoryFromReachingItsEnd) {
    Testing::ExpectLoggedError("the speaker \"Nobody\" is not in the character table");
    // Nearly each row names something that cannot be found or used. A row that waited for such a
    // piece for good would keep the story from its end, and the StepUntil below would run out.
    Play({
        {.Command = "Bg", .Value1 = "no_such_picture"},
        {.Command = "LineOn", .Value1 = "Chara1001_0", .Value2 = "Left", .Value5 = "9", .Text = "No such face"},
        {.Command = "LineOn", .Value1 = "Nobody", .Value2 = "Left", .Text = "No such speaker"},
        {.Command = "LineCutIn", .Value1 = "Chara1001_0", .Value2 = "Left", .Value3 = "no_backdrop", .Text = "Cut-in"},
        {.Command = "DynamicCutScene", .Value1 = "99", .Value2 = "Chara1001_0"},
        {.Command = "DynamicCutScene", .Value1 = "1", .Value2 = "Nobody"},
        {.Command = "PlayEffect", .Value1 = "NoSuchEffect"},
        {.Command = "StopEffect", .Value1 = "NoSuchEffect"},
        {.Command = "ItemIn", .Value1 = "99999"},
        {.Command = "Movie", .Value1 = "NoSuchMovie.mkv"},
        {.Command = "Movie", .Value1 = "../../../etc/passwd"},
        {.Command = "SoundPlay", .Value1 = "BGM", .Value2 = "BGM_story_calm"},
        Line("The end"),
    });
    // Lets the lines among the rows pass without taps.
    Player()->SetAutoState(AutoState::FastAuto);
    StepUntil([] { return Player()->IsScenarioEnd(); }, 30);
}

TEST_F(LineScenarioManagerTest, ADynamicSceneHandsItsRowsBackOnceItEnds) {
    Testing::ExpectLoggedError("BGM is no story sound");
    // Rows 2 to 6 belong to the first scene, and the index stays on its start, row 1, until the
    // stop. The story then goes on at row 7, whose scene holds no rows, and so reaches row 9.
    Play({Line("Go"),
          {.Command = "StartDynamicScene"},
          {.Command = "DynamicCharacterOn", .Value1 = "Chara9999_0", .Value2 = "Idle"},
          {.Command = "DynamicPlaySound", .Value1 = "BGM", .Value2 = "BGM_story_calm"},
          {.Command = "DynamicWait", .Value1 = "1500"},
          {.Command = "DynamicWait", .Value1 = "1500", .Value2 = "x"},
          {.Command = "StopDynamicScene"},
          {.Command = "StartDynamicScene"},
          {.Command = "StopDynamicScene"},
          Line("After")});
    ReadLine();
    StepSeconds(0.3f);
    EXPECT_EQ(Index(), 1) << "the story waits while the scene plays";

    // Behind the backlog the scene's wait neither runs its time nor takes a tap.
    Player()->DispLog(true);
    // Longer than the scene's first wait of 1.5 s. If time ran on behind the backlog, that wait
    // would be over and the later checks would find the story too far ahead.
    StepSeconds(2);
    Tap();
    Player()->DispLog(false);
    Step(2);
    // The skip question has to hold the scene in the same way as the backlog did.
    Player()->SkipConfirmation();
    StepSeconds(0.5f);
    Player()->OnSkip(false);
    Step(2);
    EXPECT_FALSE(Player()->IsStop());
    // Ends the first wait, which has no second value; the tap after it falls on the second wait,
    // which has one and must run its time.
    Tap();
    StepSeconds(0.2f);
    Tap();
    StepSeconds(1);
    EXPECT_EQ(Index(), 1)
        << "the first wait held still behind the backlog, and a wait with a second value takes no tap";
    // The second wait has now had at least 1.8 s for its 1.5 s: 0.2, 1 and 0.6, plus the frames of
    // the tap.
    StepSeconds(0.6f);
    EXPECT_EQ(Index(), 9) << "a scene of a start and a stop alone ends at once";
}

TEST_F(LineScenarioManagerTest, ADynamicSceneThatClosesTheBookEndsTheStory) {
    // The stop is the book's last row, so the scene has no row to hand the story back to.
    Play({Line("Go"),
          {.Command = "StartDynamicScene"},
          {.Command = "DynamicWait", .Value1 = "200", .Value2 = "x"},
          {.Command = "StopDynamicScene"}});
    ReadLine();
    StepUntil([] { return Player()->IsScenarioEnd(); }, 5);
    EXPECT_EQ(Index(), 1) << "the story ends on the scene's start row, with no row past the book played";
}

TEST_F(LineScenarioManagerTest, ATalkingRowNamesItsSpeakerAndSoundsByItsStyleUnlessItShowsAFeeling) {
    // In these rows Value1 is the speaker, Value2 the place, Value3 the feeling, Value4 the style,
    // Value5 the face and Value6 a name that goes before the table's.
    Play({{.Command = "LineOn",
           .Value1 = "Chara1001_0",
           .Value2 = "Center",
           .Value4 = "Normal",
           .Value6 = "Stranger",
           .Text = "One"},
          {.Command = "LineOn",
           .Value1 = "Nobody",
           .Value2 = "Center",
           .Value3 = "Love",
           .Value4 = "HighLight",
           .Value6 = "Ghost",
           .Text = "Two"},
          {.Command = "LineOn",
           .Value1 = "Chara1001_0",
           .Value2 = "Left",
           .Value4 = "Mind",
           .Value5 = "1",
           .Text = "Three"}});
    EXPECT_TRUE(Newest()->Find("Plate")->ActiveSelf());
    EXPECT_EQ(TextOf(Newest()->Find("Plate/Name")), "Stranger") << "the row's own name stands for a known speaker";
    // The style picks the cue: Normal asks for SE120 and Mind for SE122, while the HighLight row
    // in between has a feeling and so must not ask for SE121.
    EXPECT_THAT(Testing::RequestedCues(), testing::Contains("SE120"));

    ReadLine();
    EXPECT_FALSE(Newest()->Find("Plate")->ActiveSelf()) << "narration names no one whom the table does not know";
    // The backlog adds its entries at the end, so the last one belongs to the row just shown.
    EXPECT_EQ(TextOf(Player()->Owner().Find("Log/List/Content")->Children().back()->Find("Name")), "Ghost")
        << "though the backlog keeps the row's name";
    EXPECT_THAT(Testing::RequestedCues(), testing::Not(testing::Contains("SE121"))) << "a feeling's mark is silent";

    ReadLine();
    // Gives the speaker's face time to arrive before it is looked for.
    StepSeconds(0.5f);
    EXPECT_THAT(Testing::RequestedCues(), testing::Contains("SE122"));
    // The row brings no name in Value6, so the plate falls back on the table's name for
    // Chara1001_0.
    EXPECT_EQ(TextOf(Newest()->Find("Plate/Name")), "Rowan");
    EXPECT_TRUE(Newest()->Find("Face")->ActiveSelf()) << "the speaker's face came";
}

TEST_F(LineScenarioManagerTest, ACutInFacesItsSideOverTheStorysPictureAndAnItemTakesTheRowsWidth) {
    Play({{.Command = "Bg", .Value1 = "bg_orchard"},
          {.Command = "Wait", .Value1 = "300", .Value2 = "no tap"},
          {.Command = "LineCutIn", .Value1 = "Chara1001_0", .Value2 = "Right", .Value5 = "0", .Text = "From the right"},
          {.Command = "ItemIn", .Value1 = "40001", .Value2 = "480"},
          Line("After")});
    StepUntil([] { return Index() == 2; }, 5);
    StepSeconds(1);
    // Kept so that the check after the next row can tell the item window from this cut-in.
    const Ref<Node> cutIn = Newest();
    EXPECT_EQ(cutIn->Find("Window/Line")->LocalScale().x, 1)
        << "a cut-in from the right is mirrored, which turns back the line that its template draws turned";
    const auto picture = Player()->Owner().Find("Stage/Shaker/Background")->GetComponent<Image>()->GetSprite();
    // Without this check two missing pictures would compare equal and the next expectation would
    // pass for nothing.
    ASSERT_TRUE(picture);
    EXPECT_EQ(cutIn->Find("Backdrop")->GetComponent<Image>()->GetSprite(), picture)
        << "a cut-in without a picture of its own stands over the story's";

    ReadLine();
    StepSeconds(1);
    const Ref<Node> window = Newest();
    ASSERT_NE(window, cutIn);
    // The row gives the width, 480; the height of 320 is not in the row.
    EXPECT_EQ(window->Find("Anchor")->Children().front()->Size(), Vec2(480, 320));
}

TEST_F(LineScenarioManagerTest, TheMarkerRestsWhileTheNextLineAppearsAndTheEndSilencesTheStory) {
    Play({{.Command = "SoundPlay", .Value1 = "STORY_BGM", .Value2 = "BGM_story_calm"}, Line("One"), Line(LongLine)});
    // Long enough for "One" to be whole; the sound row before it needs no tap.
    StepSeconds(1.5f);
    const Ref<Animator> marker = Player()->Owner().Find("Stage/Next")->GetComponent<Animator>();
    EXPECT_TRUE(marker->CurrentState().IsName("On")) << "a whole line invites the next tap";
    Tap();
    Step(2);
    EXPECT_EQ(Index(), 2);
    // The long line has only just begun to appear, so a tap would finish it rather than move on,
    // and the marker is off.
    EXPECT_TRUE(marker->CurrentState().IsName("Off"));
    EXPECT_THAT(Testing::RequestedCues(), testing::Contains("BGM_story_calm"));

    Player()->SetAutoState(AutoState::FastAuto);
    StepUntil([] { return Player()->IsScenarioEnd(); }, 20);
    // The cue was among the requested ones above, so its absence here means that the end of the
    // story took it back.
    EXPECT_THAT(Testing::RequestedCues(), testing::Not(testing::Contains("BGM_story_calm")));
}

TEST_F(LineScenarioManagerTest, ACutSceneInAutoStepsThroughItsPausesByItself) {
    Play({{.Command = "DynamicCutScene", .Value1 = "1", .Value2 = "Chara1001_0"}, Line("After")});
    // No tap is sent in this test, so the cut scene's pauses can pass only through auto.
    Player()->SetAutoState(AutoState::FastAuto);
    StepUntil([] { return Index() == 1; }, 10);
}

TEST_F(LineScenarioManagerTest, TheSkipQuestionNamesTheQuestOnItsOwnLines) {
    Open({{.Command = "Bg", .Value1 = "BG_Orchard"}, {.Command = "PlayAnimation", .Value1 = "Cut_Wind"}, Line("One")});
    // BG_Orchard and Cut_Wind appear in lower case, in the order of their rows. ElementsAre also
    // fails on a further entry, so the plain line must add none.
    EXPECT_THAT(bundles->preloaded, testing::ElementsAre("bg_orchard", "cut_wind"))
        << "the pictures' bundles are fetched ahead under their names";
    StepUntil([] { return LineScenarioScene::Instance() && LineScenarioScene::Instance()->HasStarted(); });
    auto quest = std::make_shared<RefQuestMaster>();
    // The master text holds a backslash and an "n" as two characters; the window has to show a
    // real line break in their place.
    quest->Name = "Up\\nthe hill";
    quest->Caption = "Where the\\nwind turns";
    Player()->SetQuest(quest);
    Player()->SkipConfirmation();
    Settle();
    EXPECT_TRUE(Shows("Up\nthe hill"));
    EXPECT_TRUE(Shows("Where the\nwind turns"));
}

TEST_F(LineScenarioManagerTest, ADynamicSceneKeepsItsOwnAutoTimesAndLetsItsFigureGo) {
    Play({Line("Go"),
          {.Command = "StartDynamicScene"},
          {.Command = "DynamicCharacterOn", .Value1 = "Chara1001_0", .Value2 = "Idle"},
          {.Command = "DynamicLine", .Value1 = "Chara1001_0", .Text = "Hi"},
          {.Command = "DynamicLine", .Value1 = "Chara1001_0", .Text = "There"},
          {.Command = "DynamicCharacterOff"},
          {.Command = "DynamicWait", .Value1 = "2000", .Value2 = "x"},
          {.Command = "StopDynamicScene"},
          Line("After")});
    ReadLine();
    Player()->SetAutoState(AutoState::FastAuto);
    // Reads the newest balloon of the scene's own text layer and needs at least one to be there.
    const auto shown = [] { return TextOf(Player()->Owner().Find("Dynamic/Text")->Children().back()->Find("Line")); };
    // "Hi" takes a moment to appear and then stays 0.8 s, so it is still there at 1.05 s and has
    // given way to "There" by 1.45 s.
    StepSeconds(1.05f);
    EXPECT_EQ(shown(), "Hi") << "a line of the scene stays 0.8 s in fast auto once it is whole";
    StepSeconds(0.4f);
    EXPECT_EQ(shown(), "There");
    StepSeconds(1.5f);
    // The 2 s wait after DynamicCharacterOff keeps the scene running, so the bundle is let go with
    // the figure and not with the scene's end.
    EXPECT_THAT(bundles->unloaded, testing::Contains("chara1001_0_spine")) << "the figure's bundle goes with it";
    StepUntil([] { return Index() == 8; }, 5);
    // The balloon is gone one frame after the story has taken over again.
    Step();
    EXPECT_TRUE(Player()->Owner().Find("Dynamic/Text")->Children().empty()) << "the scene takes its balloon along";
}

TEST_F(LineScenarioManagerTest, ADynamicLineIsSpokenOnlyBySomeoneWhoCanSpeak) {
    Testing::ExpectLoggedError("the speaker \"Prop_1\" is not in the character table");
    auto table = std::make_shared<Entity_ScenarioCharacterMaster>();
    // Prop_1 has a row in this table, but as an "Item", and so counts as no speaker: the expected
    // message reports it as not in the table.
    table->param = {{"Prop_1", "Lantern", "Item", ""}};
    bundles->Provide("Scenario/Book/ScenarioCharacterMaster.asset", table);
    Play({Line("Go"),
          {.Command = "StartDynamicScene"},
          {.Command = "DynamicLine", .Value1 = "Prop_1", .Text = "Glows"},
          {.Command = "DynamicWait", .Value1 = "60000", .Value2 = "x"},
          {.Command = "StopDynamicScene"}});
    ReadLine();
    StepSeconds(0.5f);
    // The scene is still in its 60 s wait, so the layer is empty because no balloon was made, not
    // because the scene has ended and cleared it.
    EXPECT_TRUE(Player()->Owner().Find("Dynamic/Text")->Children().empty()) << "an item says nothing";
}

} // namespace
} // namespace Tamsel
