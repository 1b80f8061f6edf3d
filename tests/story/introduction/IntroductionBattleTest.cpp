/*
 * Exercises the introduction's battle on three levels: its plain data object, a small staging
 * built from YAML, and the scene that ships. In the staged tests a tap goes through the camera to
 * a tile's collider, the controller reserves that tile's panel and deletes it after the wave's
 * pause, and the cleared wave sends the animator on by one state. Each test acts, lets frames pass
 * with the stepping helpers, and then reads panel states, the controller's data and the animator's
 * state. Expected times come from the wait values in the YAML, with a tolerance for whole frames.
 */
#include "app/title/IntroductionOverlapDirection.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "story/introduction/battle/IntroductionBattleController.h"
#include "story/introduction/battle/IntroductionPanelTapView.h"
#include "story/introduction/battle/IntroductionPanelUI.h"
#include "story/introduction/stage/CameraController.h"
#include "support/Listening.h"
#include "support/UiTest.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Introduct {
namespace {

// Two waves: a pair of panels without effects that name each other, then one panel whose effect lasts half a second.
// The staging moves on by one state at each "Next".
constexpr std::string_view DemoYaml = R"(
Demo:
  Title::TouchController:
  IntroductionPanelTapView:
  IntroductionBattleController:
    waveParams:
      - {panels: [One/Panels/*], tapWaitName: Tap1, camera: Eye, chainTime: 0.2}
      - {panels: [Two/Panels/*], tapWaitName: Tap2, camera: Eye, chainTime: 0.3}
    bomAnimator: Introduction/Demo/Closing
    tapView: .
    animatorCtrl: .
    studioLogoAnimatorCtrl: Logo
    studioLogoWait: 0.5
    endSceneWait: 3
  AnimatorCtrl:
  Animator:
    start: Opening
    Opening: wait 1 + to Tap1 if Next
    Tap1: wait 1 + loop + to Tap2 if Next
    Tap2: wait 1 + loop + to End if Next
    End: wait 1 + loop + to Past if Next
    Past: hold
  children:
    Eye: {pos: [0, 0, -10], Camera: {orthographicSize: 7.5}}
    One:
      children:
        Tiles:
          children:
            A: {pos: [-1, 0, 0], CircleCollider2D: {radius: 0.5}}
            B: {pos: [1, 0, 0], CircleCollider2D: {radius: 0.5}}
        Panels:
          children:
            A: {IntroductionPanelUI: {panelObject: ../../Tiles/A, nextPanels: [B]}}
            B: {IntroductionPanelUI: {panelObject: ../../Tiles/B, nextPanels: [A]}}
    Two:
      children:
        Tiles: {children: {C: {pos: [0, 3, 0], CircleCollider2D: {radius: 0.5}}}}
        Panels:
          children:
            C:
              IntroductionPanelUI: {panelObject: ../../Tiles/C}
              Effect: {duration: 0.5, autoRun: false}
              children: {Spark: {particles: burst gold}}
    Logo: {AnimatorCtrl: , Animator: {Away: hold, In: wait 0.3}}
)";

using State = IntroductionPanelState;

class IntroductionBattle : public Testing::UiTest {
protected:
    // The closing frame matters: in it the controller starts and its first "Next" takes the
    // staging from Opening to Tap1, the state in which taps are heard. Tests can therefore tap
    // straight away.
    IntroductionBattle() {
        Testing::StartSound();
        demo = Make(DemoYaml);
        controller = demo->GetComponent<IntroductionBattleController>();
        animator = demo->GetComponent<Animator>();
        Step();
    }

    // The path is looked up from the Demo node, as in "One/Panels/A". Panels and tiles are
    // separate nodes, so a test taps "One/Tiles/A" and then reads the state of "One/Panels/A".
    Ref<IntroductionPanelUI> Panel(const std::string& path) const {
        return demo->Find(path)->GetComponent<IntroductionPanelUI>();
    }

    /// A tap on a tile, through the wave's camera.
    void TapTile(const std::string& path) {
        // The tile's world position is turned into a screen point, and Vec2 drops the depth. The
        // tap thus depends on the camera's place and size just as a player's would.
        const Ref<Camera> camera = demo->Find("Eye")->GetComponent<Camera>();
        Tap(Vec2(camera->WorldToScreen(demo->Find(path)->Position())));
    }

    bool StagingIs(const char* state) const { return animator->CurrentState().IsName(AnimatorName(state)); }
    // This is the state of the wave as a whole, kept in the controller's data. Each panel has its
    // own PanelState beside it, and the two can differ while a chain runs.
    State DemoState() const { return controller->Data()->GetPanelState(); }

    Ref<Node> demo;
    Ref<IntroductionBattleController> controller;
    Ref<Animator> animator;
};

// Works on the data alone, with an empty reference in the place of a panel, so no scene is needed.
// Adding the same reference twice must count as one reservation and raise one event.
TEST(IntroductionBattleDataTest, ReservesEachPanelOnceAndClearsReservationsWithTheWave) {
    IntroductionBattleData data;
    std::vector<float> times;
    data.OnDeleteTimeChange([&times](float seconds) { times.push_back(seconds); });
    int reserved = 0;
    data.OnPanelUI([&reserved](const Ref<IntroductionPanelUI>&) { ++reserved; });
    Ref<IntroductionPanelUI> none;

    data.AddPanelUI(none);
    data.AddPanelUI(none);
    EXPECT_EQ(reserved, 1);
    EXPECT_TRUE(data.ExistNextDeleteList());
    // Fetching the next panel also takes it off the waiting list, which is why the list is empty
    // straight afterwards.
    data.GetNextDeletePanelUI();
    EXPECT_FALSE(data.ExistNextDeleteList());

    // The listener has already heard 0 on joining. Then 0.5 is set, 0.5 - 0.25 gives 0.25, and
    // 0.25 - 1 stops at 0. Setting -2 also gives 0, which is no change, so no fifth entry follows.
    // These values are exact in binary, which lets the vectors be compared with ==.
    data.SetNextDeleteTime(0.5f);
    data.TimePass(0.25f);
    data.TimePass(1);
    data.SetNextDeleteTime(-2);
    EXPECT_EQ(times, (std::vector<float>{0, 0.5f, 0.25f, 0})) << "heard at once, then each change, never below 0";

    data.AddPanelUI(none);
    // A new wave must empty both the waiting list and the record of reserved panels, since a
    // record carried over would count against reservations in the next wave.
    data.SetWave(1);
    EXPECT_FALSE(data.ExistNextDeleteList());
    EXPECT_TRUE(data.PanelUIs().empty());
}

TEST_F(IntroductionBattle, StartsTheStagingOnceAndIgnoresTapsOutsideItsTapState) {
    EXPECT_TRUE(StagingIs("Tap1")) << "the state is heard at the start, which sends the staging on";
    // Two seconds let Tap1 loop about twice. A second "Next" in that time would have moved the
    // staging to Tap2.
    StepSeconds(2);
    EXPECT_TRUE(StagingIs("Tap1")) << "and only once";

    Tap(Vec2(5, 5));
    Step(2);
    EXPECT_EQ(DemoState(), State::Idle) << "a tap that meets no collider starts nothing";

    // Out of the tap state, the same tap on a panel is ignored.
    animator->Play(AnimatorName("Opening"));
    // The forced state gets a frame to take hold before the tap, so the tap falls outside the tap
    // state.
    Step();
    TapTile("One/Tiles/A");
    Step(2);
    EXPECT_EQ(DemoState(), State::Idle);
    EXPECT_EQ(Panel("One/Panels/A")->PanelState, State::Idle);
}

TEST_F(IntroductionBattle, AChainDeletesEachPanelOnceAfterItsPauseAndTheClearedWaveSendsTheStagingOn) {
    const Ref<IntroductionPanelUI> a = Panel("One/Panels/A");
    const Ref<IntroductionPanelUI> b = Panel("One/Panels/B");
    TapTile("One/Tiles/A");
    Step(2);
    EXPECT_EQ(DemoState(), State::Wait) << "the tap is heard once its release has been seen";
    EXPECT_EQ(a->PanelState, State::Wait);
    EXPECT_EQ(b->PanelState, State::Idle) << "only the tapped panel is reserved at first";

    // The clock is read two frames after the tap, when the panel is already waiting, so the
    // tolerance has to cover those frames.
    const double tapped = Time::Now();
    StepUntil([a] { return a->PanelState != State::Wait; });
    EXPECT_NEAR(Time::Now() - tapped, 0.2, 0.05);
    EXPECT_EQ(a->PanelState, State::Disable) << "without an effect it is done in the frame it is deleted";
    EXPECT_FALSE(demo->Find("One/Tiles/A")->ActiveSelf());
    EXPECT_EQ(b->PanelState, State::Wait) << "its chained panel is reserved";

    const double first = Time::Now();
    StepUntil([b] { return b->PanelState == State::Disable; });
    EXPECT_NEAR(Time::Now() - first, 0.2, 0.1);
    EXPECT_EQ(controller->Data()->PanelUIs().size(), 0u) << "the next wave's reservations begin afresh";
    EXPECT_EQ(controller->Data()->GetWave(), 1);
    EXPECT_EQ(DemoState(), State::Idle);
    // The data moves to the next wave first, and the animator takes the "Next" in the following
    // frame.
    Step();
    EXPECT_TRUE(StagingIs("Tap2"));
    EXPECT_EQ(a->PanelState, State::Disable) << "a panel that names a deleted one does not bring it back";
}

TEST_F(IntroductionBattle, TheLastWaveBringsTheLogoAndTheClosingPictureWhichRemovesItself) {
    // Clears the first wave through the controller, without taps or pauses, in the order a chain
    // keeps: a panel is reserved before it is deleted.
    for (const char* panel : {"One/Panels/A", "One/Panels/B"}) {
        controller->ReserveDeletePanel(Panel(panel));
        controller->DeletePanel(Panel(panel));
    }
    Step();
    ASSERT_TRUE(StagingIs("Tap2"));
    const Ref<AnimatorCtrl> logo = demo->Find("Logo")->GetComponent<AnimatorCtrl>();
    const Ref<IntroductionPanelUI> c = Panel("Two/Panels/C");

    TapTile("Two/Tiles/C");
    Step(2);
    ASSERT_EQ(DemoState(), State::Wait);
    const double tapped = Time::Now();
    // Counted from the tap, the second wave's panel starts to fade at 0.3 seconds, the logo starts
    // at 0.5, and the panel's half-second effect ends at 0.8. The logo thus comes in while the
    // panel is fading, and the wait for Fade below is met at once.
    StepUntil([logo] { return logo->IsPlaying(); });
    EXPECT_NEAR(Time::Now() - tapped, 0.5, 0.05) << "the logo waits its own time after the last wave's tap";

    StepUntil([c] { return c->PanelState == State::Fade; });
    StepUntil([c] { return c->PanelState == State::Disable; });
    EXPECT_GE(Time::Now() - tapped, 0.3 + 0.5) << "done once its effect has played";
    EXPECT_EQ(DemoState(), State::Idle);
    Step();
    EXPECT_TRUE(StagingIs("End"));

    const double cleared = Time::Now();
    // The closing picture is due 3 seconds after the last wave is cleared, so the wait is given a
    // limit of 5 seconds.
    StepUntil([] { return static_cast<bool>(IntroductionOverlapDirection::Instance()); }, 5);
    EXPECT_NEAR(Time::Now() - cleared, 3, 0.1);
    StepUntil([] { return !IntroductionOverlapDirection::Instance(); }, 5);
    // One more "Next" would have led from End to Past, so resting in End shows that none was sent.
    EXPECT_TRUE(StagingIs("End")) << "nothing else follows the closing picture";
}

TEST_F(IntroductionBattle, TheTapViewReportsATapOnceAFrameAfterItsRelease) {
    const Ref<IntroductionPanelTapView> view = demo->GetComponent<IntroductionPanelTapView>();
    int taps = 0;
    // Adds 1 for an Up and 0 for any other touch type, so presses and holds do not count as taps.
    view->OnTouch().Add([&taps](TouchType type) { taps += type == TouchType::Up; });
    Press(Vec2(10, 10));
    Step(3);
    EXPECT_EQ(view->CurrentTouchType(), TouchType::Touch);
    Release();
    // Releasing sends nothing by itself. The view notices it while frames pass, so the count is
    // still 0 here and becomes 1 within the next two frames.
    EXPECT_EQ(taps, 0);
    Step(2);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view->CurrentTouchType(), TouchType::None);
    Step(3);
    EXPECT_EQ(taps, 1);
}

TEST_F(IntroductionBattle, TheStageCameraDividesItsViewByBothZooms) {
    const Ref<Node> eye = Make("Eye:\n  Camera: {orthographicSize: 7.5}\n  IntroductionCamera: {camera: .}\n");
    // The other zoom is left as it starts, so the result shows the animator's zoom by itself: 7.5
    // / 2 = 3.75.
    eye->GetComponent<IntroductionCamera>()->AnimatorZoom = 2;
    Step();
    EXPECT_FLOAT_EQ(eye->GetComponent<Camera>()->OrthographicSize(), 3.75f);
}

// The shipped demo, whose staging shows each wave's hint in the wave's tap state.
class ShippedDemo : public Testing::UiTest {
protected:
    // Loads the scene in place of the sample YAML. Each lookup passes on a null when the one
    // before it failed, so a broken scene is reported by the test's first assertion and not by a
    // crash in the fixture.
    ShippedDemo() {
        Testing::StartSound();
        Scenes::Load("IntroductionBattle", Scenes::LoadMode::Alone);
        Step();
        const auto roots = Scenes::RootsOf("IntroductionBattle");
        root = roots.empty() ? nullptr : roots.front();
        staging = root ? root->GetComponent<Animator>() : nullptr;
        hint = root ? root->Find("Screen/Hint") : nullptr;
    }

    bool StagingIs(const char* state) const { return staging->CurrentState().IsName(AnimatorName(state)); }
    // An inactive hint counts as 0, so being switched off and being faded out look the same to the
    // tests.
    float HintAlpha() const { return hint->ActiveInHierarchy() ? CanvasGroup::AlphaAt(hint) : 0; }

    void TapTile(const std::string& path) {
        const Ref<Camera> camera = root->Find("Eye")->GetComponent<Camera>();
        Tap(Vec2(camera->WorldToScreen(root->Find(path)->Position())));
    }

    Ref<Node> root;
    Ref<Animator> staging;
    Ref<Node> hint;
};

TEST_F(ShippedDemo, EachWavesHintComesInOnceAndBobsUntilTheWaveIsCleared) {
    ASSERT_TRUE(root && staging && hint);
    for (const auto& [state, tile] :
         {std::pair{"Tap1", "Board/Wave1/Tiles/Middle"}, std::pair{"Tap2", "Board/Wave2/Tiles/A"}}) {
        SCOPED_TRACE(state);
        StepUntil([&] { return StagingIs(state); });
        EXPECT_LT(HintAlpha(), 0.5f) << "it comes in from nothing";
        const double shown = Time::Now();
        // Gives the fade-in its time before measuring starts; otherwise the low alpha of its
        // beginning would be taken for a second fade.
        StepSeconds(0.35f);
        // Three turns of its bob, however long the player waits.
        float faintest = 1;
        float lowest = hint->LocalPosition().y;
        float highest = lowest;
        // Watches until 0.35 + 3 * 1.6 = 5.15 seconds after the hint appeared. The alpha is
        // sampled in each frame, so one faint frame where the motion starts over is enough to
        // fail.
        while (Time::Now() - shown < 0.35 + 3 * 1.6) {
            Step();
            faintest = std::min(faintest, HintAlpha());
            lowest = std::min(lowest, hint->LocalPosition().y);
            highest = std::max(highest, hint->LocalPosition().y);
        }
        EXPECT_FLOAT_EQ(faintest, 1) << "once in, it does not fade in again as its motion goes round";
        EXPECT_GT(highest - lowest, 8) << "it bobs";

        TapTile(tile);
        StepUntil([&] { return !StagingIs(state); });
        EXPECT_EQ(HintAlpha(), 0) << "it goes with the cleared wave";
    }
}

TEST_F(IntroductionBattle, WhileAChainRunsNoTapIsHeardAndOnlyTheLastWaveBringsTheLogo) {
    const Ref<AnimatorCtrl> logo = demo->Find("Logo")->GetComponent<AnimatorCtrl>();
    // Puts the controller in the state of a running chain by hand, with no panel reserved, so that
    // the tap below is the one thing that could change panel A.
    controller->Data()->SetPanelState(State::Wait);
    TapTile("One/Tiles/A");
    Step(2);
    EXPECT_EQ(Panel("One/Panels/A")->PanelState, State::Idle) << "the chain under way takes no other tap";
    // Longer than the logo's wait of 0.5 seconds, so a logo wrongly started by the first wave
    // would be playing by now.
    StepSeconds(0.6f);
    EXPECT_FALSE(logo->IsPlaying()) << "the first wave's chain brings no logo";
}

} // namespace
} // namespace Tamsel::Introduct
