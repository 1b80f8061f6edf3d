/*
 * Tests the introduction's stage by playing script commands on a small copy of it. A script record
 * becomes a command, the commands run as one process on the UI controller's routine, and tests
 * read the camera, character, balloon, windows and items afterwards. Some tests run a command by
 * hand instead, to reach its state or to cut it short with Dispose. Characters, camera and touch
 * are reached through shared instances, which the fixture's stage has to set up first.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "story/introduction/characters/CharacterModel.h"
#include "story/introduction/commands/CameraCommands.h"
#include "story/introduction/commands/FlowCommands.h"
#include "story/introduction/commands/StageCommands.h"
#include "story/introduction/flow/GachaProcess.h"
#include "story/introduction/flow/ScenarioProcessor.h"
#include "story/introduction/flow/SceneSettings.h"
#include "story/introduction/flow/UIController.h"
#include "story/introduction/panels/PanelIcon.h"
#include "story/introduction/script/CommandProcess.h"
#include "story/introduction/stage/BackgroundUI.h"
#include "story/introduction/stage/Items.h"
#include "story/introduction/stage/ScreenUI.h"
#include "story/introduction/stage/TouchController.h"
#include "story/talk/TalkUI.h"
#include "support/ExpectedErrors.h"
#include "support/Listening.h"
#include "support/Masters.h"
#include "support/UiTest.h"

namespace Tamsel::Introduct {
namespace {

using Testing::ExpectLoggedError;

// The laboratory's geometry in small: a background of 32 by 15 from x -10, the two areas, a camera of the stage's
// size, the stage's characters, and the interface parts that the commands reach.
constexpr std::string_view StageYaml = R"(
Stage:
  UIController:
    Background: Background
    WindowUI: Windows
    ScreenUI: Screens
    Front: Front
    Talk: Talk
    PanelStorage: Panels
    Swipe: Swipe
    ItemStorage: Items
  children:
    CameraRig:
      CameraController: {mainCamera: Eye, background: Background, moveAreaMarginSets: [{Right: 0.75}, {Left: 1.25}]}
      children:
        Eye:
          pos: [0, 0, -10]
          Camera: {orthographicSize: 7.5}
          IntroductionCamera: {camera: .}
    Background:
      pos: [0, 0, 1]
      BackgroundUI: {collider: ., baseBackground: Picture, rearCanvas: Rear, moveAreaMargin: {Left: 0.06, Right: 0.78, Top: 0.5, Bottom: 0.1}}
      BoxCollider2D: {offset: [6, 0], size: [32, 15]}
      children:
        Rear: {scale: 0.01, Canvas: {mode: World}, children: {Picture: {size: [3200, 1500], pos: [600, 0]}}}
    Items: {ItemStorage: }
    Panels: {PanelStorage: }
    Characters:
      CharacterStorage: {characterRootPrefab: Introduction/Stage/CharacterRoot, characterUIPrefab: Introduction/Stage/CharacterUI}
    Interface:
      use: Common/Screen
      children:
        Windows:
          WindowUI: {monitorWindow: Monitor, landscapeWindow: Monitor, portraitWindow: Monitor}
          children:
            Monitor: {Window: {animator: ., image: .}, image: ~, Animator: {Open: call OnAnimationEnd Open, Close: call OnAnimationEnd Close}}
        Screens:
          ScreenUI: {screens: [[Front, Cover], [Download, Opening]]}
          children:
            Cover: {anchor: fill, solid: ink, hit: false, CanvasGroup: {alpha: 0}, active: false}
            Opening: {anchor: fill, solid: ink, hit: false, CanvasGroup: {alpha: 1}}
        Talk: {use: Talk/Talk, anchor: top}
        Swipe: {SwipeUI: }
        Front: {FrontUI: {skipButton: Skip}, children: {Skip: {use: Common/Button, label: Skip, anchor: top-right, active: false}}}
)";

// The prefab is missing here because it is loaded from the resources; the fixture fills it in on
// its own copy.
const CharacterSetting Velisse{.Character = Character::Velisse, .DefaultDirection = Direction::Left};

class IntroductionStage : public Testing::UiTest {
protected:
    // The order counts: the stage is made and given a frame, the prefab is put into the settings,
    // and then the character storage and the UI controller receive those settings.
    IntroductionStage() {
        Testing::StartSound();
        stage = Make(StageYaml);
        Step();
        settings.CharacterSettings = {Velisse};
        auto velisse = Resources::Load<Node>("Introduction/Characters/Velisse");
        settings.CharacterSettings[0].Prefab = velisse->GetComponent<AnimationPlayer>();
        CharacterStorage::Instance()->Init(settings.CharacterSettings);
        UIController::Instance()->Init(settings);
        camera = CameraController::Instance();
    }

    /// Plays commands made from script records, as one script, to their end or for `seconds`.
    std::shared_ptr<CommandProcess> Play(std::vector<std::vector<std::string>> records, float seconds = 5) {
        std::vector<std::shared_ptr<Command>> commands;
        for (auto& record : records) {
            const std::string id = record.front();
            // Drops the name so that the arguments start at index 0. The records were passed by
            // value, so the caller's are untouched.
            record.erase(record.begin());
            commands.push_back(CommandFactory::Create(id, record));
        }
        auto process = std::make_shared<CommandProcess>(std::make_shared<CommandData>(commands));
        process->Init(stage->GetComponent<UIController>());
        // The process is handed over together with its routine because many callers drop the
        // returned pointer while the script still has frames to run.
        running = stage->GetComponent<UIController>()->StartRoutine(Holding(process, process->Run()));
        for (float time = 0; time < seconds && running.IsRunning(); time += FrameSeconds) {
            process->OnUpdate();
            Step();
        }
        return process;
    }

    std::shared_ptr<CharacterModel> LoadVelisse() {
        CharacterStorage::Instance()->Load(Character::Velisse);
        return CharacterStorage::Instance()->Characters[Character::Velisse];
    }

    /// A frame of the script, with a tap on the stage when asked for.
    void Frame(const std::shared_ptr<CommandProcess>& process, bool tap = false) {
        if (tap) {
            TouchController::Instance()->Step(true, {300, 300, 0}, false);
        }
        process->OnUpdate();
        Step();
    }

    /// Half the width that the camera sees.
    float HalfView() const { return camera->MainCamera()->ViewSizeAt(10).x / 2; }

    Ref<Node> stage;
    SceneSettings settings;
    Ref<CameraController> camera;
    RoutineHandle running;
};

TEST_F(IntroductionStage, TheCameraStartsInPlaceAndStaysInsideItsArea) {
    EXPECT_EQ(camera->Position(), Vec3(1.72f, 0, 0));
    EXPECT_EQ(camera->Zoom(), 1);
    // The background is 32 wide around x 6, so it runs from -10 to 22. Margins count in halves of
    // that width: 0.75 * 16 = 12 off the right gives -10 to 10, and 1.25 * 16 = 20 off the left
    // starts the second area at 10.
    EXPECT_EQ(camera->MoveAreas()[0].x, -10);
    EXPECT_FLOAT_EQ(camera->MoveAreas()[0].width, 20);
    EXPECT_FLOAT_EQ(camera->MoveAreas()[1].x, 10);

    camera->SetPosition({40, 3, 0});
    camera->SetArea(CameraArea::Labo);
    // The area ends at x 10 and the whole view must fit, so the centre stops half a view short of
    // it. The view is 2 * 7.5 = 15 high, the same as the background, which leaves 0 as the one
    // possible y.
    EXPECT_NEAR(camera->Position().x, 10 - HalfView(), 1e-4) << "moved at once to the nearest point inside";
    EXPECT_EQ(camera->Position().y, 0) << "the view is as tall as the stage";

    camera->SetArea(CameraArea::Max);
    camera->SetPosition({40, 3, 0});
    // Choosing an area moves the camera inside it, as Labo did above. Choosing Max again with the
    // camera far outside the stage would therefore reveal any bounds.
    camera->SetArea(CameraArea::Max);
    EXPECT_EQ(camera->Position(), Vec3(40, 3, 0)) << "Max is as unbounded as Infinite";
}

TEST_F(IntroductionStage, CameraMovesStopAtTheAreaAndTakeTheirTimeBySpeed) {
    camera->SetArea(CameraArea::Infinite);
    camera->SetPosition({0, 0, 0});
    // Six units at a speed of 2 take 3 seconds. Playing stops after 1.5, with the camera near -3,
    // and the frames below finish the move.
    Play({{"CameraMoveSpeed", "-6", "0", "2", "True"}}, 1.5f);
    EXPECT_NEAR(camera->Position().x, -3, 0.1f) << "halfway after half of its three seconds";
    StepSeconds(2);
    EXPECT_NEAR(camera->Position().x, -6, 1e-3);

    camera->SetArea(CameraArea::Labo);
    // The target of 30 lies outside the area. The command must still end, with the camera held at
    // the edge.
    Play({{"CameraMove", "30", "0", "0.5", "True"}}, 2);
    EXPECT_FALSE(running.IsRunning()) << "the command ends with its tween";
    EXPECT_NEAR(camera->Position().x, 10 - HalfView(), 1e-3) << "stopped at the area's edge";
}

TEST_F(IntroductionStage, TheCameraFollowsACharacterUntilAMoveEndsTheFollow) {
    const auto velisse = LoadVelisse();
    velisse->Show();
    velisse->SetPosition(-2, -4);
    camera->SetArea(CameraArea::Infinite);
    // The last two arguments are an offset from the character: from (-2, -4) the camera goes to
    // (-2, -3).
    Play({{"CameraLookAt", "Velisse", "0", "1"}});
    Step();
    EXPECT_NEAR(camera->Position().x, -2, 1e-4);
    EXPECT_NEAR(camera->Position().y, -3, 1e-4) << "one unit above the character";
    velisse->Velocity = {0.25f, 0};
    Step(4);
    // She is stopped and given one more frame, so that the camera is compared with a character at
    // rest.
    velisse->Velocity = {0, 0};
    Step();
    EXPECT_NEAR(camera->Position().x, velisse->Position.x, 1e-4) << "along while she walks";

    Play({{"CameraMove", "4", "0", "0.1", "True"}}, 1);
    // Moving her after the camera's own move shows whether a follow is left: with one, the camera
    // would leave 4 and go after her.
    velisse->SetPosition(-5, -4);
    Step(2);
    EXPECT_NEAR(camera->Position().x, 4, 1e-4) << "the move ended the follow";
}

TEST_F(IntroductionStage, AZoomRisesLinearlyAndASkipSetsItAtOnce) {
    // The zoom goes from 1 to 2 in half a second, so a quarter of a second in it is about 1.5.
    const auto zoom = Play({{"CameraZoom", "2", "0.5", "True"}}, 0.25f);
    EXPECT_NEAR(camera->Zoom(), 1.5f, 0.08f);
    StepSeconds(1);
    EXPECT_NEAR(camera->Zoom(), 2, 1e-4);

    const auto skipped = CommandFactory::Create("CameraZoom", {"3", "10", "True"});
    skipped->Run();
    // Disposing a command before its end is what a skip does. The zoom takes its target of 3 at
    // once, although the command asked for ten seconds.
    skipped->Dispose();
    EXPECT_EQ(camera->Zoom(), 3);
}

TEST_F(IntroductionStage, ACharacterHidesOffStageAndReappearsWhereItIsPut) {
    const auto velisse = LoadVelisse();
    Step();
    EXPECT_LT(velisse->Transform()->LocalPosition().x, -1000) << "loaded out of sight";
    // Position and visibility are separate: she is placed where she is told to be while IsActive
    // stays false until CharacterShow.
    velisse->SetPosition(3, -4);
    Step();
    EXPECT_EQ(velisse->Transform()->LocalPosition(), Vec3(3, -4, 0)) << "placed while still marked hidden";
    EXPECT_FALSE(velisse->IsActive());

    // The last argument says whether the script waits for the move. Without the wait, the two
    // seconds are not spent and the position is the target straight away.
    Play({{"CharacterShow", "Velisse"}, {"CharacterMoveTime", "Velisse", "-1", "-4", "2", "False"}});
    EXPECT_EQ(velisse->Position, Vec2(-1, -4)) << "a move that is not waited for stands at its target at once";
    EXPECT_EQ(velisse->GetDirection(), Direction::Left);

    // The motion follows from the velocity: a moving character runs, and one whose velocity is
    // back at zero idles.
    velisse->Velocity = {-0.1f, 0};
    Step();
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Run");
    velisse->Velocity = {0, 0};
    Step();
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Idle");
}

TEST_F(IntroductionStage, AnEmotionMarkIsReplacedClearedOrKept) {
    const auto velisse = LoadVelisse();
    velisse->SetDirection(Direction::Right);
    const Ref<CharacterUI> ui = velisse->UI();
    for (int time = 0; time < 3; ++time) {
        Play({{"CharacterEmotion", "Velisse", "Love"}});
    }
    ASSERT_TRUE(ui->ShownEmotion());
    EXPECT_EQ(ui->ShownEmotion()->Name, "EmotionLove_L") << "on the left of one who looks right";
    // The children are counted a frame later, so a replaced mark that is removed at the end of its
    // frame is not counted.
    Step();
    EXPECT_EQ(ui->ShownEmotion()->Behaviour->Owner().Parent()->ChildCount(), 1) << "a repeated mark replaces itself";
    // "None" leaves the present mark alone, while "Clear" takes it away. Scripts can thus run the
    // command without disturbing a mark.
    Play({{"CharacterEmotion", "Velisse", "None"}});
    EXPECT_TRUE(ui->ShownEmotion());
    Play({{"CharacterEmotion", "Velisse", "Clear"}});
    EXPECT_FALSE(ui->ShownEmotion());
}

TEST_F(IntroductionStage, AnEmotionMarkStandsBehindTheHeadAndReadsTheRightWayWhereverItsCharacterLooks) {
    const auto velisse = LoadVelisse();
    velisse->Show();
    // Left comes twice so that turning back is covered as well as the first turn.
    for (const Direction direction : {Direction::Left, Direction::Right, Direction::Left}) {
        velisse->SetDirection(direction);
        Play({{"CharacterEmotion", "Velisse", "Question"}});
        Step();
        const Node& mark = velisse->UI()->ShownEmotion()->Behaviour->Owner();
        // Behind a character who looks left is the side of larger x, and behind one who looks
        // right the side of smaller x, hence the change of sign in the check.
        const float behind = mark.Position().x - velisse->Transform()->Position().x;
        EXPECT_GT(direction == Direction::Left ? behind : -behind, 0.5f) << EnumName(direction);
        // This determinant is negative when the mark is mirrored: a flip in x alone gives -1 * 1.
        // A character turned by mirroring would pass that on to the mark unless it is undone.
        const Mat4& world = mark.WorldMatrix();
        EXPECT_GT(world[0][0] * world[1][1] - world[1][0] * world[0][1], 0) << "not mirrored " << EnumName(direction);
    }
}

TEST_F(IntroductionStage, EffectsOfOneIdGoFirstInFirstOut) {
    const auto velisse = LoadVelisse();
    // Both effects share the id 7. One hide removes the one shown first, Sparkle, and leaves Puff.
    Play({{"CharacterEffectShow", "Velisse", "7", "Sparkle", "UIAnchor"},
          {"CharacterEffectShow", "Velisse", "7", "Puff"},
          {"CharacterEffectHide", "Velisse", "7"}});
    ASSERT_EQ(velisse->Effects().size(), 1u);
    EXPECT_EQ(velisse->Effects()[0]->Name, "Puff");
    ExpectLoggedError("the introduction has no item template Introduction/Item/Effect/Nothing");
    Play({{"CharacterEffectShow", "Velisse", "8", "Nothing"}});
    EXPECT_EQ(velisse->Effects().size(), 1u);
}

TEST_F(IntroductionStage, MissingCharactersItemsAndLayersEndTheirCommandsWithAnError) {
    // The expected errors are announced before the script that causes them.
    ExpectLoggedError("finds no loaded character Mechavelisse3");
    ExpectLoggedError("the introduction has no item template Introduction/Item/Object/Nowhere");
    ExpectLoggedError("asks for the screen layer Back, which the stage lacks");
    ExpectLoggedError("CharacterLoad finds no setting for the character Mechavelisse3");
    // Five commands that cannot do their work come first, some of them asking to be waited for. If
    // one failed to end, the two crates at the end would not appear.
    Play({{"CharacterLoad", "Mechavelisse3"},
          {"CharacterMoveSpeed", "Mechavelisse3", "1", "1", "1", "True"},
          {"CharacterTalkFaceMotion", "Mechavelisse3", "Beep"},
          {"ItemShow", "Nowhere"},
          {"ScreenFadeOut", "Back", "0.5", "True"},
          {"ItemShow", "Crate", "1", "2"},
          {"ItemShow", "Crate", "3", "2"}});
    EXPECT_FALSE(running.IsRunning()) << "the script went on to its end";
    const Ref<ItemStorage> items = stage->Find("Items")->GetComponent<ItemStorage>();
    EXPECT_EQ(items->Items().size(), 2u) << "two of one name";
    // Items go by name, so one hide removes all that share it, unlike character effects, where one
    // hide removes one.
    Play({{"ItemHide", "Crate"}});
    EXPECT_TRUE(items->Items().empty()) << "one hide takes both";
}

TEST_F(IntroductionStage, FadesCoverAndUncoverTheChosenLayer) {
    const Ref<CanvasGroup> cover = stage->Find("Interface/Screens/Cover")->GetComponent<CanvasGroup>();
    // Half of a half-second fade, so the cover is about half opaque. It starts inactive, and the
    // fade has to switch it on as well as raise its alpha.
    Play({{"ScreenFadeOut", "Front", "0.5", "True"}}, 0.25f);
    EXPECT_TRUE(cover->Owner().ActiveSelf());
    EXPECT_NEAR(cover->Alpha(), 0.5f, 0.1f);
    EXPECT_FALSE(stage->Find("Interface/Screens/Opening")->ActiveSelf()) << "only the chosen layer shows";
    StepSeconds(1);
    EXPECT_EQ(cover->Alpha(), 1);
    // Fading in uncovers the stage, so the layer's alpha falls and the layer is switched off at
    // the end.
    Play({{"ScreenFadeIn", "Front", "0.2", "True"}}, 1);
    EXPECT_FALSE(cover->Owner().ActiveSelf()) << "a layer faded in is hidden";
}

TEST_F(IntroductionStage, TheFingerReadsTouchesReleasesAndControlsFrameByFrame) {
    TouchController& touch = *TouchController::Instance();
    // Step takes whether the finger is down, where it is, and whether it is over a control. The
    // queries take a flag that, when true, leaves out touches over a control.
    touch.Step(true, {10, 10, 0}, true);
    EXPECT_TRUE(touch.IsTouchMoment(false));
    EXPECT_FALSE(touch.IsTouchMoment(true)) << "over a control";
    // The finger has slid off the control. It now counts as held on the stage, but the moment of
    // touching has passed, so it cannot be taken for a new tap.
    touch.Step(true, {30, 10, 0}, false);
    EXPECT_TRUE(touch.IsTouch(true)) << "held on the stage once it is off the control";
    EXPECT_FALSE(touch.IsTouchMoment(false)) << "and never a touch moment";
    EXPECT_EQ(touch.StartPosition(), Vec3(10, 10, 0)) << "it began where it went down";
    // The release reports (30, 10), the last place where the finger was down, and not the zero
    // passed with the lifted finger.
    touch.Step(false, Vec3(0), false);
    EXPECT_TRUE(touch.IsReleaseMoment(true));
    EXPECT_FALSE(touch.IsTouch(false));
    EXPECT_EQ(touch.ReleasePosition(), Vec3(30, 10, 0));
    // A second frame without a finger: the moment of release lasts for one frame.
    touch.Step(false, Vec3(0), false);
    EXPECT_FALSE(touch.IsReleaseMoment(false));
}

TEST_F(IntroductionStage, ATapGoesToTheNearestObjectUnderIt) {
    settings.PanelAllSetting.IconPrefabs = {
        Resources::Load<Node>("Introduction/Panels/ScenarioIcon")->GetComponent<ScenarioPanelIcon>()};
    // The delays are 0.2 and 0.5 seconds. After two frames and 0.25 seconds the first sign is up
    // and the second is not; another 0.3 seconds brings the second.
    settings.PanelAllSetting.IconSettings = {{.Position = {2, 1}, .PopupDelay = 0.2f},
                                             {.Position = {-3, 1}, .PopupDelay = 0.5f}};
    const Ref<PanelStorage> panels = stage->Find("Panels")->GetComponent<PanelStorage>();
    panels->Init(settings.PanelAllSetting);
    panels->ShowAll();
    Step(2);
    ASSERT_EQ(panels->PanelIcons().size(), 2u);
    StepSeconds(0.25f);
    EXPECT_TRUE(panels->PanelIcons()[0]->IsShown());
    EXPECT_FALSE(panels->PanelIcons()[1]->IsShown()) << "each after its own delay";
    StepSeconds(0.3f);
    EXPECT_TRUE(panels->PanelIcons()[1]->IsShown());

    std::vector<std::string> tapped;
    TapEvent::Instance()->OnTap.Add(
        [&tapped](Ref<TouchableObject> object, Vec3) { tapped.push_back(object->Owner().Name()); });
    // The background's collider lies under both points. Where the sign covers it, the tap is
    // reported once, for the sign, and is not passed on to the background.
    TapEvent::Instance()->TapAt({2, 1, 0});
    TapEvent::Instance()->TapAt({0, 5, 0});
    EXPECT_EQ(tapped, (std::vector<std::string>{panels->PanelIcons()[0]->Owner().Name(), "Background"}))
        << "the sign over the background, and the background alone elsewhere";
}

TEST_F(IntroductionStage, ATappedSignExplainsItselfWhileTheWalkWaitsWithTheSkipOutOfReach) {
    const auto velisse = LoadVelisse();
    velisse->Show();
    velisse->SetDirection(Direction::Left);
    // The sign's own script turns her round and takes half a second.
    const auto about = std::make_shared<TextAsset>("Command\nCharacterDirection,Velisse,Right\nTimer,0.5\n");
    settings.PanelAllSetting.IconPrefabs = {
        Resources::Load<Node>("Introduction/Panels/ScenarioIcon")->GetComponent<ScenarioPanelIcon>()};
    settings.PanelAllSetting.IconSettings = {{.Position = {2, 1}, .CsvAsset = {.CsvFile = about}}};
    const Ref<PanelStorage> panels = stage->Find("Panels")->GetComponent<PanelStorage>();
    panels->Init(settings.PanelAllSetting);
    panels->ShowAll();
    StepSeconds(0.2f);
    const Ref<FrontUI> front = UIController::Instance()->Front;
    // Shown before the walk starts, so that the checks on whether it can be used concern a visible
    // button.
    front->ShowSkipButton();
    const Ref<Node> swipe = stage->Find("Interface/Swipe");

    // Run directly and not through Play, so that the test can read its state. The engine's frames
    // carry the explanation on.
    auto walk = std::make_shared<FreeMoveCommand>();
    walk->Run();
    EXPECT_TRUE(swipe->ActiveSelf());
    TapEvent::Instance()->TapAt({2, 1, 0});
    EXPECT_EQ(walk->CurrentState(), FreeMoveCommand::State::Explain);
    EXPECT_FALSE(swipe->ActiveSelf());
    EXPECT_FALSE(front->SkipButton().Enable()) << "the skip waits for the explanation";
    // At 0.3 seconds the turn has been made and the half-second timer is still running; at 0.8
    // seconds, below, the explanation is over.
    StepSeconds(0.3f);
    EXPECT_EQ(velisse->GetDirection(), Direction::Right) << "the sign's script plays";
    EXPECT_EQ(walk->CurrentState(), FreeMoveCommand::State::Explain);

    StepSeconds(0.5f);
    EXPECT_EQ(walk->CurrentState(), FreeMoveCommand::State::Move);
    EXPECT_TRUE(swipe->ActiveSelf());
    EXPECT_TRUE(front->SkipButton().Enable());
    // The sign's script turned her to the right. The walk remembers how she stood before and
    // restores it, so an explanation leaves no trace.
    EXPECT_EQ(velisse->GetDirection(), Direction::Left) << "she faces as she did before the sign";

    TapEvent::Instance()->TapAt({0, 5, 0});
    EXPECT_EQ(walk->CurrentState(), FreeMoveCommand::State::Move) << "the background explains nothing";
    // Ending the walk also hides what belongs to it, the swipe hint and the skip button.
    walk->Dispose();
    EXPECT_FALSE(front->IsSkipButtonShown());
    EXPECT_FALSE(swipe->ActiveSelf());
}

TEST_F(IntroductionStage, AFlickStartsTheWalkWhichTurnsAtItsStartAndStopsWithTheFinger) {
    const auto velisse = LoadVelisse();
    velisse->Show();
    velisse->SetPosition(0, -4);
    auto walk = std::make_shared<FreeMoveCommand>();
    walk->Run();
    TouchController& touch = *TouchController::Instance();
    // Feeds the finger and the command directly, without engine frames, so the distance moved
    // between two updates is exactly the difference of the x values.
    const auto frame = [&](bool down, float x) {
        touch.Step(down, {x, 100, 0}, false);
        walk->Update();
    };
    frame(true, 100);
    frame(true, 108);
    frame(true, 116);
    EXPECT_EQ(walk->Velocity(), 0) << "a slow drag does not start it";
    // The moves of 8 before this did not start the walk; a move of 14 in one update does.
    frame(true, 130);
    EXPECT_EQ(walk->Velocity(), FreeMoveCommand::moveSpeed);
    frame(true, 130);
    EXPECT_EQ(walk->Velocity(), FreeMoveCommand::moveSpeed) << "it goes on while the finger rests";
    // The finger went down at 100. At 110 it is still to the right of that, so she walks on; at 90
    // it has passed it and she turns. The turning point is now 90, so going to 92, a mere 2, turns
    // her again.
    frame(true, 110);
    EXPECT_EQ(walk->Velocity(), FreeMoveCommand::moveSpeed) << "not yet back where the walk began";
    frame(true, 90);
    EXPECT_EQ(walk->Velocity(), -FreeMoveCommand::moveSpeed) << "back past where the walk began";
    frame(true, 92);
    EXPECT_EQ(walk->Velocity(), FreeMoveCommand::moveSpeed) << "and again past the new point, with no threshold";
    frame(false, 0);
    // Lifting the finger must clear both the command's velocity and the character's, or she would
    // walk on by herself.
    EXPECT_EQ(walk->Velocity(), 0);
    EXPECT_EQ(velisse->Velocity, Vec2(0));

    walk->Dispose();
    EXPECT_TRUE(walk->IsEnd());

    // A finger still down from the tap that ended the line before rests where it is when the walk begins.
    touch.Step(true, {400, 100, 0}, false);
    auto again = std::make_shared<FreeMoveCommand>();
    again->Run();
    touch.Step(true, {400, 100, 0}, false);
    again->Update();
    EXPECT_EQ(again->Velocity(), 0);
    again->Dispose();
    // While walking she is kept inside the walking area. Dispose has to lift that, because later
    // script moves may place her outside it.
    EXPECT_FALSE(velisse->IsAdjustingPosition()) << "free to leave the walking area again";
}

// Follows the two taps of a line: the first completes the text, which puts the character at rest,
// and the second ends the command and clears the balloon. Variants without the wait, without
// clearing and without the tap come after it.
TEST_F(IntroductionStage, ALineWaitsForItsTextThenForATapAndLeavesTheCharacterAtRest) {
    const auto velisse = LoadVelisse();
    velisse->Show();
    const auto line = Play({{"CharacterTalkFaceMotion", "Velisse", "Hello there."}}, 0.1f);
    const Ref<TalkUI> talk = UIController::Instance()->Talk;
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Talk");
    EXPECT_EQ(velisse->Player()->CurrentFace(), "Face_11");
    Frame(line, true);
    EXPECT_FALSE(talk->IsTalking()) << "the first tap shows the line whole";
    // A frame without a new tap lets the command notice that the text is complete and change
    // motion and face.
    Frame(line);
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Idle") << "at rest once the text is complete";
    EXPECT_EQ(velisse->Player()->CurrentFace(), "Face_1");
    EXPECT_TRUE(running.IsRunning()) << "and the line waits for a tap";
    Frame(line, true);
    Frame(line);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_TRUE(talk->Scenario.empty()) << "the balloon is cleared as the line ends";

    Play({{"CharacterTalkFaceMotion", "Velisse", "Still here.", "False", "False", "", "", "", "", "", "", "", "", "",
           "True"}},
         0.1f);
    EXPECT_FALSE(running.IsRunning()) << "a line that nobody waits for";
    // The command is over, but the balloon goes on showing its text; two seconds check that
    // nothing clears it later.
    StepSeconds(2);
    EXPECT_EQ(talk->Scenario, "Still here.") << "stays in the balloon when it is not to be cleared";

    const auto bare = Play({{"CharacterTalkOnly", "Velisse", "Hi."}}, 1);
    EXPECT_FALSE(talk->IsTalking());
    EXPECT_TRUE(running.IsRunning()) << "a bare line, read whole, waits for its tap";
    EXPECT_EQ(talk->Scenario, "Hi.");
    Frame(bare, true);
    Frame(bare);
    EXPECT_FALSE(running.IsRunning());
    Play({{"CharacterTalkOnly", "Velisse", "Bye.", "True", "False"}}, 1);
    EXPECT_FALSE(running.IsRunning()) << "one that waits for no tap ends with its text";
}

TEST_F(IntroductionStage, AWaitingMotionEndsWhenItHasPlayedOrAtOnceWhenItNeverWould) {
    const auto velisse = LoadVelisse();
    velisse->Show();
    // The motion that plays already, and a clip that the body lacks, would never report an end.
    for (const std::string motion : {"Idle", "Nowhere"}) {
        // Starting from Idle makes the first case ask for the motion that is playing already. In
        // both cases the command must not wait for an end that does not come, and goes straight to
        // Jump.
        velisse->SetMotion("Idle", nullptr);
        Play({{"CharacterMotion", "Velisse", motion, "Jump", "True"}}, 0.1f);
        EXPECT_FALSE(running.IsRunning()) << motion;
        EXPECT_EQ(velisse->Player()->CurrentMotion(), "Jump") << "the next motion follows, as at an end";
    }
    velisse->SetMotion("Idle", nullptr);
    // The jump is still playing after 0.3 seconds and has ended by 0.9, when the next motion,
    // Idle, takes over.
    Play({{"CharacterMotion", "Velisse", "Jump", "Idle", "True"}}, 0.3f);
    EXPECT_TRUE(running.IsRunning()) << "a jump takes its time";
    StepSeconds(0.6f);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Idle");
    const auto skipped = CommandFactory::Create("CharacterMotion", {"Velisse", "Jump", "", "True"});
    skipped->Run();
    // Dispose ends the wait for the motion without any frame passing.
    skipped->Dispose();
    EXPECT_TRUE(skipped->IsEnd()) << "a skip ends it";

    // A line that waits for its motion but plays none ends with its text and its tap.
    const auto line = Play({{"CharacterTalkFaceMotion", "Velisse", "Hm.", "", "", "null", "", "", "True"}}, 1);
    EXPECT_TRUE(running.IsRunning());
    Frame(line, true);
    Frame(line);
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(IntroductionStage, AShortMotionUnderALongLineTalksOnUntilTheTextIsWholeThenTakesTheNextMotion) {
    const auto velisse = LoadVelisse();
    velisse->Show();
    // The text is chosen to outlast the jump. At 0.2 seconds she is jumping and at 0.8 she has
    // landed with text still to come, so Talk fills the gap. Pause1, the next motion, is kept back
    // until the text is whole.
    const auto line = Play({{"CharacterTalkFaceMotion", "Velisse",
                             "A long line, long enough to be still coming when a jump has landed twice over.", "", "",
                             "Jump", "Pause1", "MotionEndWithTalk"}},
                           0.2f);
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Jump");
    StepSeconds(0.6f);
    // Asserted because the next check means nothing once the text has finished.
    ASSERT_TRUE(UIController::Instance()->Talk->IsTalking());
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Talk") << "the jump has landed; she talks on";
    Frame(line, true);
    Frame(line);
    EXPECT_EQ(velisse->Player()->CurrentMotion(), "Pause1") << "the text is whole";
}

TEST_F(IntroductionStage, TheBalloonIsPutAwayAndBroughtBackAndWindowsOpenAndClose) {
    const Ref<Animator> balloon = UIController::Instance()->Talk->GetComponent<Animator>();
    Play({{"TalkHide"}});
    EXPECT_TRUE(balloon->CurrentState().IsName("Hide"));
    Play({{"TalkShow"}});
    EXPECT_TRUE(balloon->CurrentState().IsName("Show"));

    const Ref<Node> window = stage->Find("Interface/Windows/Monitor");
    Play({{"WindowOpen", "Monitor", "Isles"}});
    EXPECT_TRUE(window->ActiveSelf());
    // The window's image starts without a sprite, so having one shows that opening loaded the
    // picture.
    EXPECT_TRUE(window->GetComponent<Image>()->GetSprite()) << "the isles' picture";
    Play({{"WindowClose"}});
    // The closing animation reports its end through OnAnimationEnd, and the window is hidden after
    // that, so a few frames are needed.
    Step(2);
    EXPECT_FALSE(window->ActiveSelf()) << "hidden once it has closed";
}

TEST_F(IntroductionStage, ATimerThatAllowsItIsCutShortByATap) {
    const auto timer = Play({{"Timer", "10", "True"}}, 0.2f);
    EXPECT_TRUE(running.IsRunning());
    Frame(timer, true);
    Frame(timer);
    EXPECT_FALSE(running.IsRunning());

    // The tap comes after about 0.1 of the 0.5 seconds, so a script still running shows that the
    // timer ignored it.
    const auto patient = Play({{"Timer", "0.5", "False"}}, 0.1f);
    Frame(patient, true);
    Frame(patient);
    EXPECT_TRUE(running.IsRunning()) << "taps do not end a timer that allows none";
}

TEST_F(IntroductionStage, TheDownloadsProgressIsShownAsAPercentageAStepAndABar) {
    const Ref<ProgressUI> progress = Make<ProgressUI>(R"(
Progress:
  ProgressUI: {progressText: Percent, countText: Count, progressBar: Bar}
  children:
    Percent: {text: ""}
    Count: {text: ""}
    Bar: {use: Common/Slider}
)");
    const auto shown = [&] {
        return progress->Owner().Find("Percent")->GetComponent<Text>()->GetText() + " " +
               progress->Owner().Find("Count")->GetComponent<Text>()->GetText();
    };
    // The fraction is limited to 0 to 1 before it is shown: 1.2 gives 100.00 and a full bar, and
    // -0.5 gives 0.00. Inside the range it is rounded to two decimals, so 0.12345 becomes 12.35.
    progress->OnProgress(1.2, 3, 4);
    EXPECT_EQ(shown(), "100.00 (3/4)");
    EXPECT_EQ(progress->Owner().Find("Bar")->GetComponent<Slider>()->Value(), 1);
    progress->OnProgress(-0.5, 1, 1);
    EXPECT_EQ(shown(), "0.00 (1/1)");
    progress->OnProgress(0.12345, 2, 3);
    EXPECT_EQ(shown(), "12.35 (2/3)");
}

TEST_F(IntroductionStage, TheDrawsBuildUpGoesByTheHighestRarityWithEquipmentOneLower) {
    Testing::UseMasters(R"(
PlayerCharacterMaster: [{Id: 1, Rarity: SR}, {Id: 2, Rarity: SSR}]
EquipItemMaster: [{EquipItemId: 3, Rar: UR}]
)");
    const auto character = [](int id) { return UserItemDataResponse{ItemID::Character(id), 1}; };
    // The result pairs the highest rarity with the number of prizes that have it: one SR and two
    // SSR give SSR and 2. An empty draw gives the lowest value, N, and a count of 0.
    EXPECT_EQ(GachaProcess::HighestRarity({character(2)}), std::pair(static_cast<int>(Rarity::SSR), 1));
    EXPECT_EQ(GachaProcess::HighestRarity({character(1), character(2), character(2)}),
              std::pair(static_cast<int>(Rarity::SSR), 2));
    EXPECT_EQ(GachaProcess::HighestRarity({{ItemID::Equipment(3), 1}}).first, 3) << "equipment of rarity 4 counts 3";
    EXPECT_EQ(GachaProcess::HighestRarity({}), std::pair(static_cast<int>(Rarity::N), 0));
}

TEST(IntroductionItemsTest, AnItemsCueSoundsFromTheSideOnWhichItStands) {
    // Up to 0.25 on either side of the middle, that value included, the sound is centred. Beyond
    // it the pan is the full 35 to that side whatever the distance, so 0.3 and -2 are equally far
    // out.
    for (const auto& [x, pan] :
         std::vector<std::pair<float, float>>{{0.3f, 35}, {0.25f, 0}, {0, 0}, {-0.25f, 0}, {-2, -35}}) {
        EXPECT_EQ(ItemBehaviour::PanAt(x), pan) << x;
    }
}

TEST(IntroductionResourcesTest, PicturesComeFromTheFolderOfTheirKind) {
    // The first argument selects the kind of picture. A number with no folder, too high or
    // negative, must give no picture rather than fail.
    EXPECT_FALSE(IntroductionResources::LoadImage(3, "Isles"));
    EXPECT_FALSE(IntroductionResources::LoadImage(-1, "Isles"));
    EXPECT_EQ(IntroductionResources::GetCsvAssetPath("Opening"), "Introduction/Csv/Opening");
}

TEST_F(IntroductionStage, ANarrationWaitsForItsWholeTextWhenItAsksToAndNoLonger) {
    const std::string text(60, 'a');
    // Sixty letters in three seconds make twenty a second, so about a third is shown after one
    // second. The script ends once the text is whole, with no tap needed.
    Play({{"Narration", text, "True", "False"}}, 1);
    EXPECT_TRUE(running.IsRunning()) << "sixty letters take three seconds";
    StepSeconds(3);
    EXPECT_FALSE(running.IsRunning());

    Play({{"Narration", text, "False", "False"}}, 0.2f);
    EXPECT_FALSE(running.IsRunning()) << "a narration that asks for no wait goes on at once";
}

TEST_F(IntroductionStage, TheProcessorQueuesAStepForEachScriptThatIsNotLeftOut) {
    auto scripts = std::make_shared<SceneSettings>(settings);
    const auto script = [](bool ignore) {
        return CommandCsvAsset{.Ignore = ignore, .CsvFile = std::make_shared<TextAsset>("Command\nTalkShow\n")};
    };
    // The middle one of the three scripts is marked to be ignored, which leaves two steps.
    scripts->CsvAssets = {script(false), script(true), script(false)};
    const Ref<ScenarioProcessor> processor = stage->AddComponent<ScenarioProcessor>();
    processor->SetSettings(scripts);
    // Init and then Ready, after the settings have been given; the steps are counted without being
    // played.
    processor->Init();
    processor->Ready();
    EXPECT_EQ(processor->Processes().size(), 2u);
}

} // namespace
} // namespace Tamsel::Introduct
