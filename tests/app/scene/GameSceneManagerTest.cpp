#include "app/scene/GameSceneManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneBase.h"
#include "app/scene/SceneID.h"
#include "app/scene/TutorialGuides.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/core/MainThread.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputQueue.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/ScenesGone.h"
#include "engine/ui/graphics/ScreenFade.h"
#include "engine/ui/graphics/Text.h"
#include "sound/voices/VoiceManager.h"
#include "support/ExpectedErrors.h"
#include "support/MainSceneTest.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {
namespace {

std::string calls;

/// A screen that notes what it is told. It readies for as many frames as its "Frames" argument says, and then fails
/// when its "Fails" argument is set.
class TracedScreen : public GameSceneBase<TracedScreen> {
    DESCRIBED(TracedScreen, Component);

    void Note(const char* call) { calls += Owner().Name() + "." + call + " "; }
    void AwakeScene() override { Note("awake"); }
    void StartScene() override { Note("start"); }
    void DisposeScene() override { Note("dispose"); }
    void Pause() override { Note("pause"); }
    void Overwritten() override { Note("overwritten"); }
    Routine Resume(ParamArgumentsPtr) override { co_return Note("resume"); }

    Routine ReadyScene(ParamArgumentsPtr args) override {
        co_await Frames(ParamArgumentsEx::Get<int>(args, "Frames"));
        if (ParamArgumentsEx::Get<bool>(args, "Fails")) {
            throw std::runtime_error("the screen's data is unreadable");
        }
        Note("ready");
    }
};

DESCRIBE(TracedScreen) {}

class GameSceneManagerTest : public Testing::MainSceneTest {
protected:
    GameSceneManagerTest() {
        for (const SceneID id : {SceneID::Home, SceneID::Party, SceneID::Map, SceneID::PreTitle}) {
            ReplaceScreen(id, EnumToString(id) + ": {TracedScreen: }");
        }
        ReplaceScreen(SceneID::Help, "Empty: {}");
        StartAt(SceneID::Home);
        Settle();
    }

    /// The calls up to the end of the move.
    std::string Settle() {
        StepSeconds(1.5f);
        EXPECT_FALSE(Manager().Busy());
        EXPECT_FALSE(Main().NowSceneLoading());
        return std::exchange(calls, "");
    }

    static GameSceneManager& Manager() { return *GameSceneManager::Instance(); }

    /// The player has been told that the screen could not be made ready.
    static bool Told() {
        const std::string message = Main().GetCommonTxt("SceneNotReadied");
        const auto texts = Scenes::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Ref<Text>& text) { return text->PlainText() == message; });
    }
};

// The screen left stays loaded, but counts as gone for those who let go of what the screens that have gone drew.
TEST_F(GameSceneManagerTest, APushedScreenStaysLoadedAfterItsPop) {
    int gone = Scenes::GoneSoFar();
    Manager().MoveNextOverlapScene(SceneID::Party);
    EXPECT_EQ(Settle(), "Home.pause Party.awake Home.overwritten Party.ready Party.start ");
    EXPECT_EQ(Manager().PreScene(), SceneID::Home);
    EXPECT_GT(Scenes::GoneSoFar(), std::exchange(gone, Scenes::GoneSoFar())) << "Home was left";
    Manager().MovePreOverlapScene();
    EXPECT_EQ(Settle(), "Party.pause Party.dispose Home.resume ");
    EXPECT_GT(Scenes::GoneSoFar(), gone) << "Party was left";
    EXPECT_TRUE(Scenes::IsLoaded("Party"));

    // Pushed again, it is readied without being loaded anew.
    Manager().MoveNextOverlapScene(SceneID::Party);
    EXPECT_EQ(Settle(), "Home.pause Home.overwritten Party.ready Party.start ");
    Manager().MovePreOverlapScene();
    Settle();
    Manager().MoveNextScene(SceneID::Party);
    EXPECT_EQ(Settle(), "");
    Manager().MoveOverlapScene(SceneID::Party);
    EXPECT_EQ(Settle(), "Home.pause Home.dispose Party.ready Party.start ");
    EXPECT_TRUE(Manager().CurrentOnly());
}

// So that what the last screen still says holds up none of the new screen's lines.
TEST_F(GameSceneManagerTest, EveryScreenThatIsReadiedBeginsANewScreenForTheVoices) {
    const Ref<VoiceManager> voices = VoiceManager::Instance();
    const int home = voices->Screen();
    Manager().MoveNextOverlapScene(SceneID::Party);
    Settle();
    EXPECT_EQ(voices->Screen(), home + 1);
    Manager().MoveNextScene(SceneID::Map);
    Settle();
    EXPECT_EQ(voices->Screen(), home + 2);
}

TEST_F(GameSceneManagerTest, OnlyAReloadReadiesTheCurrentScreenAgain) {
    Manager().MoveNextOverlapScene(SceneID::Home);
    EXPECT_EQ(Settle(), "");
    Manager().MoveNextOverlapScene(SceneID::Home, nullptr, false, true);
    EXPECT_EQ(Settle(), "Home.pause Home.overwritten Home.ready Home.start ");
    EXPECT_TRUE(Manager().CurrentOnly());

    Manager().MoveNextOverlapScene(SceneID::Party);
    Settle();
    const Ref<GameSceneCommon> party = dynamic_cast<GameSceneCommon*>(&Manager().CurrentScene()->GetSceneComponent());
    EXPECT_TRUE(party->Operable());
    Manager().MovePreOverlapScene();
    Settle();
    EXPECT_FALSE(party->Operable());
}

TEST_F(GameSceneManagerTest, AReplaceEndsTheStackTopFirstAndUnloadsIt) {
    Manager().MoveNextOverlapScene(SceneID::Party);
    Settle();
    Manager().MoveNextScene(SceneID::Map, nullptr, true, [] { calls += "unloaded "; });
    EXPECT_TRUE(Manager().Busy());
    EXPECT_EQ(Settle(), "Party.dispose Home.dispose unloaded Map.awake Map.ready Map.start ");
    Manager().MovePreOverlapScene();
    EXPECT_EQ(Settle(), "Map.pause PreTitle.awake PreTitle.ready PreTitle.start ");
}

TEST_F(GameSceneManagerTest, AMoveGoesOnInTheFrameThatEndsItsCoverAndStartsTheScreenOneFrameAfterTheUncover) {
    // Frame by frame: the first frame with the screen whole covered, with the old screen ended, with the screen
    // clear again, and with the new one started.
    Manager().MoveNextScene(SceneID::Map);
    int covered = 0;
    int disposed = 0;
    int cleared = 0;
    int started = 0;
    for (int frame = 1; frame <= 90 && !started; ++frame) {
        Step();
        const float cover = Main().Fade()->Range();
        covered = !covered && cover == 1 ? frame : covered;
        disposed = !disposed && calls.find("Home.dispose") != std::string::npos ? frame : disposed;
        cleared = covered && !cleared && cover == 0 ? frame : cleared;
        started = calls.find("Map.start") != std::string::npos ? frame : 0;
    }
    ASSERT_GT(covered, 1);
    // The frame after the cover is whole is the one that the move waits before it ends the old screen.
    EXPECT_EQ(disposed, covered + 1);
    EXPECT_EQ(started, cleared + 1);
    calls.clear();

    // A cover that is already whole takes no frame.
    Main().FadeIn();
    EXPECT_EQ(Main().Fade()->Range(), 0);
    Step(covered);
    EXPECT_EQ(Main().Fade()->Range(), 1);
    EXPECT_FALSE(Main().Fading());
    Main().FadeIn();
    EXPECT_FALSE(Main().Fading());
    Main().FadeOut();
    Settle();
}

// The screen left is gone and the cover stays up: the player is told, and taken on from there.
TEST_F(GameSceneManagerTest, AReplaceToASceneWithoutAScreenEndsWithAnErrorAndAMessage) {
    Testing::ExpectLoggedError("has no screen");
    Manager().MoveNextScene(SceneID::Help);
    EXPECT_EQ(Settle(), "Home.dispose ");
    EXPECT_TRUE(Told());
    InputQueue::PressKey(Key::Back);
    EXPECT_EQ(Settle(), "PreTitle.awake PreTitle.ready PreTitle.start ");

    // So it is for a scene that went again before it had loaded: its move does not wait for it to come back.
    Testing::ExpectLoggedError("has no screen");
    const std::string map = Manager().GetSetting(SceneID::Map)->Name();
    Manager().MoveNextScene(SceneID::Map);
    for (int frame = 0; frame < 120 && !Scenes::IsValid(map); ++frame) {
        Step();
    }
    ASSERT_TRUE(Scenes::IsValid(map) && !Scenes::IsLoaded(map));
    Scenes::Load(Manager().GetSetting(SceneID::Help)->Name(), Scenes::LoadMode::Alone);
    StepSeconds(3);
    EXPECT_TRUE(Told());
}

// A push whose scene a load of another scene alone did away with in the frame that loaded it waits no longer: left
// waiting, it would wake at the scene's next load, whoever asked for it, and push it over that move.
TEST_F(GameSceneManagerTest, APushWhoseSceneWentBeforeItCouldBeShownWaitsNoLonger) {
    const std::string party = Manager().GetSetting(SceneID::Party)->Name();
    Manager().MoveNextOverlapScene(SceneID::Party, ParamArguments::Of({{"Frames", 1 << 30}}));
    for (int frame = 0; frame < 120 && !Scenes::IsValid(party); ++frame) {
        Step();
    }
    ASSERT_TRUE(Scenes::IsValid(party) && !Scenes::IsLoaded(party));
    Scenes::Load(Manager().GetSetting(SceneID::Help)->Name(), Scenes::LoadMode::Alone);
    StepSeconds(1.5f);
    calls.clear();

    Manager().MoveNextScene(SceneID::Party, ParamArguments::Of({{"Frames", 1}}));
    EXPECT_EQ(Settle(), "Party.awake Party.ready Party.start ");
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::Party);
}

// A readying that waits for something that nothing is bringing would leave "Loading..." up for good, and the back key
// refused as a scene load: after a minute of that the player is told, and goes home, or to the title without a player
// as here.
TEST_F(GameSceneManagerTest, AReadyingThatWaitsOnNothingUnderWayEndsInAMessage) {
    Testing::ExpectLoggedError("could not be readied");
    Manager().MoveNextScene(SceneID::Map, ParamArguments::Of({{"Frames", 1 << 30}}));
    StepSeconds(50);
    EXPECT_TRUE(Main().NowSceneLoading());
    {
        // Work under way starts the count afresh: a slow download is not a hang.
        const BackgroundWork download(BackgroundWork::Awaits::Peer);
        StepSeconds(30);
    }
    StepSeconds(50);
    EXPECT_TRUE(Main().NowSceneLoading());
    StepSeconds(15);
    EXPECT_FALSE(Main().NowSceneLoading());
    EXPECT_FALSE(Manager().Busy());
    EXPECT_TRUE(Told());
    calls.clear();

    InputQueue::PressKey(Key::Back);
    EXPECT_EQ(Settle(), "Map.dispose PreTitle.awake PreTitle.ready PreTitle.start ");
}

// A question to the player, or a guide on the screen, is waited for however long it takes: the minute of a move that
// waits on nothing counts from when it has gone.
TEST_F(GameSceneManagerTest, AQuestionToThePlayerOrAGuideHoldsUpAMoveWithoutAnEnd) {
    Testing::ExpectLoggedError("could not be readied");
    static bool guidePlays = false;
    const TutorialGuides guides = TutorialGuides::Get();
    TutorialGuides playing = guides;
    playing.IsPlaying = [] { return guidePlays; };
    TutorialGuides::Provide(playing);
    const std::function<std::function<void()>()> holds[] = {
        [] {
            const Ref<Node> question = Node::Create("Question");
            OverlapWindowCtrl::AddOverlapWindow(question, [] { return true; });
            return [question] { Destroy(question); };
        },
        [] {
            guidePlays = true;
            return [] { guidePlays = false; };
        },
    };
    for (const auto& hold : holds) {
        Manager().MoveNextScene(SceneID::Map, ParamArguments::Of({{"Frames", 1 << 30}}));
        StepSeconds(5);
        const std::function<void()> letGo = hold();
        StepSeconds(100);
        EXPECT_FALSE(Told());
        EXPECT_TRUE(Main().NowSceneLoading());
        letGo();
        StepSeconds(55);
        EXPECT_FALSE(Told());
        StepSeconds(10);
        EXPECT_TRUE(Told());
        InputQueue::PressKey(Key::Back);
        Settle();
    }
    TutorialGuides::Provide(guides);
}

// A move that an error broke off, or that lost its routine halfway, has left "Loading..." up and the back key refused,
// and nothing will come to take it on: the player is told at once, or once nothing has been under way for a minute.
TEST_F(GameSceneManagerTest, AMoveBrokenOffOrStoppedHalfwayEndsInAMessage) {
    Testing::ExpectLoggedError("unreadable");
    Testing::ExpectLoggedError("its move was broken off");
    Manager().MoveNextScene(SceneID::Map, ParamArguments::Of({{"Frames", 30}, {"Fails", true}}));
    StepSeconds(3);
    EXPECT_TRUE(Told());
    EXPECT_FALSE(Main().NowSceneLoading());
    EXPECT_FALSE(Manager().Busy());
    InputQueue::PressKey(Key::Back);
    EXPECT_THAT(Settle(), testing::EndsWith("PreTitle.awake PreTitle.ready PreTitle.start "));

    Testing::ExpectLoggedError("could not be readied: for 60 s");
    Manager().MoveNextScene(SceneID::Map);
    for (int frame = 0; frame < 120 && !Main().NowSceneLoading(); ++frame) {
        Step();
    }
    // As a routine is stopped with the component that runs it.
    Manager().RemoveLoadThread();
    StepSeconds(55);
    EXPECT_TRUE(Main().NowSceneLoading());
    EXPECT_FALSE(Told());
    StepSeconds(10);
    EXPECT_TRUE(Told());
    EXPECT_FALSE(Main().NowSceneLoading());
    InputQueue::PressKey(Key::Back);
    Settle();
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::PreTitle);
}

// Two moves asked one shortly after the other, in either order and at every distance up to a move's length: the later
// one wins, with its screen up, readied and uncovered, and nothing left loading. A screen loaded beside the others
// while a replace is under way would be unloaded by it before it could be shown, and the earlier move's additive load,
// ending after the later move had begun, stopped that wherever it stood.
TEST_F(GameSceneManagerTest, TheLaterOfTwoMovesWinsWhereverItFindsTheEarlier) {
    using Move = std::function<void()>;
    const auto args = [] { return ParamArguments::Of({{"Frames", 8}}); };
    const auto replace = [&](SceneID id) { return [=] { Manager().MoveNextScene(id, args()); }; };
    const auto push = [&](SceneID id) { return [=] { Manager().MoveNextOverlapScene(id, args()); }; };
    const auto beside = [&](SceneID id) { return [=] { Manager().MoveOverlapScene(id, args()); }; };
    struct Case {
        const char* name;
        Move first;
        Move second;
        SceneID ends;
        /// Asked a frame after the second.
        Move third = nullptr;
    };
    const Case cases[] = {
        {"a replace after a push", push(SceneID::Party), replace(SceneID::Map), SceneID::Map},
        {"a push after a replace", replace(SceneID::Map), push(SceneID::Party), SceneID::Party},
        {"a replace after a replace", replace(SceneID::Map), replace(SceneID::Party), SceneID::Party},
        {"a push after a push", push(SceneID::Party), push(SceneID::Map), SceneID::Map},
        {"an additive replace after a replace", replace(SceneID::Map), beside(SceneID::Party), SceneID::Party},
        {"a replace after an additive replace", beside(SceneID::Party), replace(SceneID::Map), SceneID::Map},
        {"a replace after a push that waits for a replace", replace(SceneID::Map), push(SceneID::Party),
         SceneID::PreTitle, replace(SceneID::PreTitle)},
    };
    for (const Case& each : cases) {
        for (const int apart : {0, 1, 5, 9, 12, 20, 30}) {
            SCOPED_TRACE(fmt::format("{}, {} frames apart", each.name, apart));
            Manager().MoveNextScene(SceneID::PreTitle);
            StepSeconds(1.5f);
            Manager().MoveNextScene(SceneID::Home);
            StepSeconds(1.5f);
            calls.clear();
            each.first();
            Step(apart);
            each.second();
            if (each.third) {
                Step();
                each.third();
            }
            StepSeconds(3);
            EXPECT_EQ(Manager().CurrentSceneID(), each.ends) << calls;
            const std::string name(EnumName(each.ends));
            EXPECT_THAT(calls, testing::EndsWith(name + ".ready " + name + ".start "));
            EXPECT_TRUE(std::ranges::all_of(Manager().OverlapedScene(),
                                            [](const auto& screen) { return static_cast<bool>(screen); }));
            EXPECT_FALSE(Manager().Busy());
            EXPECT_FALSE(Main().NowSceneLoading());
            EXPECT_EQ(Main().Fade()->Range(), 0) << "uncovered";
        }
    }
}

// The way on from a screen that could not be readied may lie beneath it, still loaded: it is readied anew.
TEST_F(GameSceneManagerTest, AGivenUpPushLeadsToTheScreenBeneathItWhenThatIsTheWayOn) {
    Testing::ExpectLoggedError("could not be readied");
    Manager().MoveNextScene(SceneID::PreTitle);
    Settle();
    Manager().MoveNextOverlapScene(SceneID::Party, ParamArguments::Of({{"Frames", 1 << 30}}));
    StepSeconds(65);
    ASSERT_TRUE(Told());
    calls.clear();
    InputQueue::PressKey(Key::Back);
    EXPECT_EQ(Settle(), "Party.pause Party.dispose PreTitle.dispose PreTitle.ready PreTitle.start ");
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::PreTitle);
    EXPECT_TRUE(Manager().CurrentOnly());
}

// A push that overtakes a readying stops it, and the screen left unready beneath comes back on top when the push is
// popped: the watch follows it there, and tells the player once nothing is under way for it.
TEST_F(GameSceneManagerTest, AReadyingOvertakenByAPushIsStillWatchedWhenItsScreenComesBack) {
    Testing::ExpectLoggedError("could not be readied");
    Manager().MoveNextScene(SceneID::Map, ParamArguments::Of({{"Frames", 1 << 30}}));
    StepSeconds(5);
    Manager().MoveNextOverlapScene(SceneID::Party, ParamArguments::Of({{"Frames", 1}}));
    StepSeconds(100);
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::Party);
    EXPECT_FALSE(Told()) << "the pushed screen is in use, and the one beneath waits for no one";
    calls.clear();

    Manager().MovePreOverlapScene();
    StepSeconds(50);
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::Map);
    EXPECT_FALSE(Told());
    StepSeconds(15);
    EXPECT_TRUE(Told());
    calls.clear();
    InputQueue::PressKey(Key::Back);
    EXPECT_EQ(Settle(), "Map.dispose PreTitle.awake PreTitle.ready PreTitle.start ");
}

// A readying that a later one of the same screen replaced is answered for by that one.
TEST_F(GameSceneManagerTest, AReadyingReplacedByAReloadOfItsScreenIsNotGivenUp) {
    Manager().MoveNextOverlapScene(SceneID::Party, ParamArguments::Of({{"Frames", 1 << 30}}));
    StepSeconds(5);
    Manager().MoveNextOverlapScene(SceneID::Party, ParamArguments::Of({{"Frames", 1}}), true, true);
    StepSeconds(100);
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::Party);
    EXPECT_FALSE(Main().NowSceneLoading());
    EXPECT_THAT(std::exchange(calls, ""), testing::EndsWith("Party.ready Party.start "));
}

TEST_F(GameSceneManagerTest, ABackgroundScreenIsSwappedInOnlyOnceReadyAndStopsNoTransition) {
    Manager().LoadParallelScene(SceneID::Map, ParamArguments::Of({{"Frames", 15}}));
    Manager().MoveNextOverlapScene(SceneID::Party, ParamArguments::Of({{"Frames", 15}}));
    Step(5);
    EXPECT_FALSE(Manager().SwapParallelScene(SceneID::Map));
    EXPECT_THAT(Settle(), testing::EndsWith("Map.ready Party.ready Party.start "));
    EXPECT_TRUE(Manager().SwapParallelScene(SceneID::Map));
    EXPECT_EQ(Settle(), "Map.start ");
}

TEST_F(GameSceneManagerTest, AnAdoptedScreenIsCurrentOnceUntilItIsDestroyed) {
    const Ref<TracedScreen> page = Spawn<TracedScreen>("Page");
    page->SetSceneID(SceneID::Gallery);
    Manager().Adopt(page);
    Manager().Adopt(page);
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::Gallery);
    EXPECT_EQ(Manager().OverlapedScene().size(), 2u);

    Destroy(page);
    Step();
    EXPECT_EQ(Manager().CurrentSceneID(), SceneID::None);
    const Ref<TracedScreen> next = Spawn<TracedScreen>("Next");
    next->SetSceneID(SceneID::Gallery);
    Manager().Adopt(next);
    EXPECT_EQ(Manager().OverlapedScene().size(), 2u) << "the destroyed one is dropped";
    EXPECT_EQ(Manager().PreScene(), SceneID::Home);
}

TEST_F(GameSceneManagerTest, ListedScreensNoticeTheNewDay) {
    const auto needsReturnAt = [](DateTime local, const ParamArgumentsPtr& args = nullptr) {
        WallClock::Simulate(local.Ticks(), 0);
        return GameSceneManager::NeedsReturnToTitle(SceneID::Shop, args);
    };
    EXPECT_TRUE(needsReturnAt({2030, 5, 1, 4}));
    LoginTimeChecker::OnLogined();
    EXPECT_FALSE(needsReturnAt({2030, 5, 2, 3, 59}));
    EXPECT_FALSE(
        needsReturnAt({2030, 5, 2, 4}, ParamArguments::Of({{TamselDefine::SceneArgUnnecessaryReturnToTitle, true}})));
    EXPECT_TRUE(needsReturnAt({2030, 5, 2, 4}));
    EXPECT_TRUE(needsReturnAt({2030, 5, 2, 3}));
    EXPECT_FALSE(GameSceneManager::NeedsReturnToTitle(SceneID::Home, nullptr));

    // A login before four in the morning ends at four the same day.
    needsReturnAt({2030, 5, 3, 3, 59});
    LoginTimeChecker::OnLogined();
    EXPECT_FALSE(needsReturnAt({2030, 5, 3, 3, 59}));
    EXPECT_TRUE(needsReturnAt({2030, 5, 3, 4}));
}

} // namespace
} // namespace Tamsel
