/*
 * Script commands that take the player through the download, the free walk, the panels and the
 * moments before the draw. Those that wait start a coroutine or a state machine in Run and then
 * report their end through a flag that a callback, a coroutine or Dispose raises. They act on the
 * stage through singletons and keep few references of their own. The voice choice passes from one
 * command to another through IntroductionData: the confirmation writes it and the download start
 * reads it, so the confirmation has to end first.
 */
#include "story/introduction/commands/FlowCommands.h"

#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "engine/core/Time.h"
#include "story/introduction/characters/CharacterModel.h"
#include "story/introduction/flow/Downloads.h"
#include "story/introduction/flow/IntroductionUIController.h"
#include "story/introduction/flow/SceneSettings.h"
#include "story/introduction/panels/PanelIcon.h"
#include "story/introduction/stage/BackgroundUI.h"
#include "story/introduction/stage/CameraController.h"
#include "story/introduction/stage/TouchController.h"
#include "story/talk/TalkUI.h"

namespace Tamsel::Introduct {
namespace {

// Shared by the camera's move and its zoom, so that both arrive together when they start together.
constexpr float PrepareSeconds = 0.3f;

// Looked up anew at each use. The result may be null, and each caller tests it before touching the
// model.
std::shared_ptr<CharacterModel> Velisse() {
    return CharacterStorage::Instance()->Characters[Character::Velisse];
}

} // namespace

// The download's confirmation

void DownloadConfirmCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター");
    args.Arg(1, Text, "テキスト");
}

void DownloadConfirmCommand::Run() {
    StartCoroutine(Confirm());
}

// Runs to its end without finishing the command: it only arms the OK button, and the press raises
// _finished.
Routine DownloadConfirmCommand::Confirm() {
    const Ref<IntroductionUIController> ui = IntroductionUIController::Instance();
    const Ref<DownloadConfirmUI> confirm = ui->DownloadConfirmUI;
    ui->Progress->Hide();
    ui->Front->HideConfirmButtons();
    const std::shared_ptr<CharacterModel> model = CharacterStorage::Instance()->Characters[Character];
    // The callback holds its own share of the pair, so its write stays valid whatever becomes of
    // this coroutine. Both sizes stay 0 if it is never called.
    auto sizes = std::make_shared<std::pair<double, double>>(0, 0);
    co_await AssetDownloader::Instance()->GetDownloadSize([sizes](const AssetsSizeInfo& size) {
        *sizes = {static_cast<double>(size.AllMBSize), static_cast<double>(size.OtherThanVoicesMBSize)};
    });
    if (model) {
        model->SetMotion(CharacterEx::GetTalkMotionName(Character), nullptr);
        model->SetFace(CharacterEx::GetTalkFaceName(Character));
    }
    confirm->Show(sizes->first, sizes->second);
    co_await confirm->Talk(Text);
    if (model) {
        model->SetMotion(CharacterEx::GetIdleMotionName(Character), nullptr);
        model->SetFace(CharacterEx::GetIdleFaceName(Character));
    }
    // Reached only after the line has been awaited, so OK gets its action when the text is
    // through. The choice is stored before _finished is raised, because the script may go on to
    // the download as soon as IsEnd turns true.
    confirm->SetOkButton(Bind(this, [this, confirm] {
        if (IntroductionData* data = IntroductionData::Instance()) {
            data->NeedsDownloadVoices = confirm->NeedsVoiceDownload();
        }
        confirm->Hide();
        _finished = true;
    }));
}

void DownloadConfirmCommand::Update() {
    const Ref<TalkUI> talk = UIController::Instance()->Talk;
    // A tap only hurries the line being spoken. It does not end the command; that is left to OK or
    // Dispose.
    if (talk->IsTalking() && TouchController::Instance()->IsTouchMoment(true)) {
        talk->Skip();
    }
}

void DownloadConfirmCommand::Dispose() {
    Command::Dispose();
    // Ends the command without OK as well; NeedsDownloadVoices then keeps the value it had.
    _finished = true;
}

// The download

void DownloadStartCommand::StartAssetsDownload() {
    const Ref<ProgressUI> progress = IntroductionUIController::Instance()->Progress;
    progress->Show();
    const IntroductionData* data = IntroductionData::Instance();
    // Neither callback holds this command: one captures the progress UI and the other is static,
    // so the download can outlast the command that began it. Without IntroductionData the voices
    // are left out.
    AssetDownloader::Instance()->StartDownload(
        data && data->NeedsDownloadVoices,
        [progress](double ratio, int step, int steps) {
            if (progress) {
                progress->OnProgress(ratio, step, steps);
            }
        },
        &DownloadStartCommand::OnDownloadedAssets);
    TapjoyWrapper::TrackEventNewUser(TapjoyStatus::DownloadStart);
}

void DownloadStartCommand::OnDownloadedAssets() {
    const Ref<IntroductionUIController> ui = IntroductionUIController::Instance();
    // The download may end when the introduction's UI no longer exists. Nothing is shown then, and
    // the end event is not tracked either.
    if (!ui) {
        return;
    }
    ui->Progress->Hide();
    ui->Front->ShowSkipButton();
    ui->DownloadComplete->SetActive(true);
    AdjustWrapper::TrackEvent(AdjustStatus::DownloadEnd);
}

// Walking

void FreeMoveCommand::Run() {
    _isExit = false;
    const Ref<UIController> ui = UIController::Instance();
    ui->Talk->Hide();
    if (const auto velisse = Velisse()) {
        velisse->EnableAdjustPosition(ui->Background->MoveArea());
    }
    _stateMachine = std::make_shared<StateMachine<State>>();
    _stateMachine->AddState(State::None, [] {}, [] {}, [] {});
    _stateMachine->AddState(State::Move, Bind(this, &FreeMoveCommand::EnterMove),
                            Bind(this, &FreeMoveCommand::MoveRule), Bind(this, &FreeMoveCommand::ExitMove));
    _stateMachine->AddState(
        State::Explain, Bind(this, &FreeMoveCommand::EnterExplain), [] {}, Bind(this, &FreeMoveCommand::ExitExplain));
    _stateMachine->AddState(State::Exit, [] {}, [] {}, [] {});
    _stateMachine->ChangeState(State::Move);
}

void FreeMoveCommand::EnterMove() {
    UIController::Instance()->Swipe->Show();
    // An earlier subscription is dropped first, so one tap cannot reach OnTap twice after several
    // returns to Move.
    _tap.Dispose();
    _tap = TapEvent::Instance()->OnTap.Add(
        Bind(this, [this](Ref<TouchableObject> tapped, Vec3 point) { OnTap(tapped, point); }));
    _beginPosition = _currentPosition = _previousPosition = Vec2(0);
    // Keeps MoveRule from measuring against the zeroed positions. A finger held at x = 300 would
    // otherwise count as a move of 300 and start a walk.
    _hasPrevious = false;
    _velocity = 0;
}

void FreeMoveCommand::ExitMove() {
    UIController::Instance()->Swipe->Hide();
    RemoveTapHandler();
    if (const auto velisse = Velisse()) {
        velisse->Velocity = {_velocity, 0};
    }
}

// Keeps the character's facing for ExitExplain to restore, and blocks the skip button until then.
// The way back to Move is the callback given to the icon.
void FreeMoveCommand::EnterExplain() {
    if (const auto velisse = Velisse()) {
        _prevDirection = velisse->GetDirection();
    }
    const Ref<PanelIcon> icon = _panelIcon;
    if (icon) {
        icon->StartRun(Bind(this, [this] {
            // The icon's run may end after Dispose has dropped the machine.
            if (_stateMachine) {
                _stateMachine->ChangeState(State::Move);
            }
        }));
    }
    UIController::Instance()->Front->EnableSkipButton(false);
}

void FreeMoveCommand::ExitExplain() {
    if (const auto velisse = Velisse()) {
        velisse->SetDirection(_prevDirection);
    }
    UIController::Instance()->Front->EnableSkipButton(true);
}

void FreeMoveCommand::Update() {
    if (_stateMachine) {
        _stateMachine->Update(Engine::Time::Delta());
    }
}

// Turns the finger's path into a velocity of -moveSpeed, 0 or moveSpeed, once per update in Move.
// Distance decides only the direction, not the pace. Lifting the finger stops the walk, and so
// does a new touch.
void FreeMoveCommand::MoveRule() {
    const Ref<TouchController> touch = TouchController::Instance();
    const Vec2 position(touch->TouchPosition());
    if (touch->IsTouchMoment(true)) {
        _beginPosition = _currentPosition = position;
        _velocity = 0;
    } else if (!touch->IsTouch(true)) {
        _velocity = 0;
    } else if (!_hasPrevious) {
        // A finger still down from the tap before the walk began has nothing to have moved from yet: it rests.
        _beginPosition = _currentPosition = position;
    } else {
        _currentPosition = position;
        if (std::abs(_velocity) <= std::numeric_limits<float>::epsilon()) {
            const float moved = _currentPosition.x - _previousPosition.x;
            // The threshold applies to one frame's movement, not to the whole drag: from x = 100
            // to 115 gives 15 and starts the walk to the right, while a drag of 8 a frame never
            // starts it, however long.
            if (std::abs(moved) <= moveThreshold) {
                _velocity = 0;
            } else {
                _velocity = moved > 0 ? moveSpeed : -moveSpeed;
            }
        } else {
            // While walking, the direction turns when the finger crosses its starting point, which
            // then moves to the finger. Walking right from 100, a finger at 95 gives -5: the walk
            // turns left and 95 is the new start, so 96 turns it right again.
            const float fromBegin = _currentPosition.x - _beginPosition.x;
            if (_velocity > 0 && fromBegin < 0) {
                _velocity = -moveSpeed;
                _beginPosition = _currentPosition;
            } else if (_velocity < 0 && fromBegin > 0) {
                _velocity = moveSpeed;
                _beginPosition = _currentPosition;
            }
        }
    }
    if (const auto velisse = Velisse()) {
        velisse->Velocity = {_velocity, 0};
    }
    // Both are updated last, since the branches above compare with the frame before. Without a
    // finger down there is no previous position to measure from.
    _previousPosition = _currentPosition;
    _hasPrevious = touch->IsTouch(true);
}

void FreeMoveCommand::OnTap(const Ref<TouchableObject>& tapped, Vec3) {
    if (!_stateMachine || _stateMachine->CurrentState() == State::None) {
        return;
    }
    // The cast yields null for whatever is not a sign, and the walk simply goes on. The icon is
    // set before the change of state because EnterExplain reads it.
    _panelIcon = tapped ? dynamic_cast<PanelIcon*>(tapped.Get()) : nullptr;
    if (_panelIcon) {
        _stateMachine->ChangeState(State::Explain);
    }
}

void FreeMoveCommand::RemoveTapHandler() {
    _tap.Dispose();
    _tap = {};
}

void FreeMoveCommand::Dispose() {
    Command::Dispose();
    // Dropped without a change of state, so the swipe hint and the tap subscription are cleared by
    // hand below. It also turns Update and the icon's late callback into no-ops.
    _stateMachine = nullptr;
    const Ref<UIController> ui = UIController::Instance();
    ui->Swipe->Hide();
    RemoveTapHandler();
    _isExit = true;
    ui->Front->HideSkipButton();
    CameraController::Instance()->LookAt(nullptr, Vec3(0));
    if (const auto velisse = Velisse()) {
        velisse->DisableAdjustPosition();
    }
}

// Panels

void PanelShowAllCommand::Run() {
    UIController::Instance()->PanelStorage->ShowAll();
}

void PanelHideAllCommand::Run() {
    UIController::Instance()->PanelStorage->HideAll();
}

// Before the draw

void GachaPrepareCommand::Run() {
    StartCoroutine(Prepare());
}

// Sends the robots to idle, then moves and zooms the camera side by side and ends when both are
// done.
Routine GachaPrepareCommand::Prepare() {
    UIController::Instance()->Front->HideSkipButton();
    CharacterStorage& storage = *CharacterStorage::Instance();
    for (const Character robot :
         {Character::Mechavelisse2, Character::Mechavelisse3, Character::Mechavelisse4, Character::Mechavelisse5}) {
        if (const auto model = storage.Characters[robot]) {
            model->SetFace(CharacterEx::GetIdleFaceName(robot));
            model->SetMotion(CharacterEx::GetIdleMotionName(robot), nullptr);
        }
    }
    const Ref<CameraController> camera = CameraController::Instance();
    const Flag moved;
    const Flag zoomed;
    const auto velisse = Velisse();
    // Without the main character the camera goes to x = 0.
    const float x = velisse ? velisse->Position.x : 0;
    if (camera->Position().x == x && camera->Position().y == 0) {
        // A camera already in place raises its flag at once, so no tween is started and the wait
        // below does not hang on it.
        moved.Set();
    } else {
        camera->MoveTo({x, 0, 0}, PrepareSeconds, moved.Setter());
    }
    if (camera->Zoom() == 1) {
        zoomed.Set();
    } else {
        camera->ZoomTween(1, PrepareSeconds, zoomed.Setter());
    }
    co_await Until([moved, zoomed] { return static_cast<bool>(moved) && static_cast<bool>(zoomed); });
    _finished = true;
}

} // namespace Tamsel::Introduct
