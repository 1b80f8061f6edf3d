/*
 * Runs a tap-driven panel demo wave by wave. A tap that hits a collider reserves the matching
 * panel; after the wave's chain time the panel is deleted, and panels reported as chained are
 * reserved in turn. IntroductionBattleData carries the wave, the demo state, the reserved panels
 * and the delete time, and its notifications drive most of the steps here. When all panels of a
 * wave are disabled the next wave begins, or after the last one the closing overlay plays.
 */
#include "story/introduction/battle/IntroductionBattleController.h"

#include "app/title/IntroductionOverlapDirection.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/routine/Timers.h"
#include "story/introduction/battle/IntroductionBattleScene.h"
#include "story/introduction/battle/IntroductionPanelTapView.h"
#include "story/introduction/battle/IntroductionPanelUI.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Introduct {

namespace {

/// Sent to the staging at the start and whenever a wave has cleared.
const AnimatorName NextTrigger("Next");

} // namespace

DESCRIBE(IntroductionBattleController) {
    FIELDS(_waveParams, _bomAnimator, _tapView, _animatorCtrl, _studioLogoAnimatorCtrl);
    // A demo played outside its own screen has no scene to tell of its end.
    OPTIONAL_FIELDS(_scene, _studioLogoAnimationName, _studioLogoWait, _endSceneWait);
}

// Each enabling starts a new run with fresh data at wave 0. The subscriptions end with the
// disabling, so that enabling again does not double them.
void IntroductionBattleController::WhenEnabled() {
    _data = std::make_shared<IntroductionBattleData>();
    _data->SetWave(0);
    _data->SetPanelState(IntroductionPanelState::Idle);

    UntilDisabled(_tapView->OnTouch().Add(this, [this](TouchType type) {
        if (type == TouchType::Up) {
            OnTap();
        }
    }));
    for (const WaveParam& wave : _waveParams) {
        for (const Ref<IntroductionPanelUI>& panel : wave._panels) {
            if (!panel) {
                continue;
            }
            UntilDisabled(panel->OnPanelChained().Add(this, &IntroductionBattleController::OnPanelChained));
            UntilDisabled(
                panel->OnPanelStateChanged().Add(this, [this](IntroductionPanelState) { OnPanelStateChanged(); }));
        }
    }
    // The state is heard at once, so the staging is sent on at the start.
    UntilDisabled(_data->OnPanelStateChange(Bind(this, &IntroductionBattleController::OnDemoState)));
    // A reserved panel is put into Wait here, which keeps ReserveDeletePanel from accepting it
    // again.
    UntilDisabled(_data->OnPanelUI(Bind(this, [](const Ref<IntroductionPanelUI>& panel) {
        if (panel) {
            panel->UpdatePanelState(IntroductionPanelState::Wait);
        }
    })));
    UntilDisabled(_data->OnDeleteTimeChange(Bind(this, &IntroductionBattleController::OnDeleteTime)));
}

// Only an idle panel is taken, so one that is chained from two neighbours is reserved once.
void IntroductionBattleController::ReserveDeletePanel(const Ref<IntroductionPanelUI>& panel) {
    if (panel && panel->PanelState == IntroductionPanelState::Idle) {
        _data->AddPanelUI(panel);
    }
}

// Deletes only what has been reserved; a panel already disabled is left alone and gives no second
// effect.
void IntroductionBattleController::DeletePanel(const Ref<IntroductionPanelUI>& panel) {
    if (panel && panel->PanelState == IntroductionPanelState::Wait) {
        panel->DisablePanel();
        panel->CreatePanelEffect();
    }
}

// Taps count only while the staging stands in the state that the current wave names for them.
bool IntroductionBattleController::IsTapWaitState() const {
    const Ref<Animator> animator = _animatorCtrl->RefAnimator();
    return animator && animator->CurrentState(0).IsName(AnimatorName(CurrentWave()._tapWaitName));
}

void IntroductionBattleController::OnTap() {
    if (!IsTapWaitState() || _data->GetPanelState() != IntroductionPanelState::Idle) {
        return;
    }
    const WaveParam& wave = CurrentWave();
    if (!wave._camera) {
        return;
    }
    const Ray ray = wave._camera->ScreenToRay(Vec2(_tapView->GetTouchPosition()));
    const std::optional<RayHit> hit = Physics::Raycast(ray);
    if (!hit) {
        return;
    }
    // Closes the demo to further taps until a new wave sets it back to Idle.
    _data->SetPanelState(IntroductionPanelState::Wait);
    for (const Ref<IntroductionPanelUI>& panel : wave._panels) {
        if (panel && panel->GetCollider() == hit->collider) {
            ReserveDeletePanel(panel);
        }
    }
    // Starts the pause before the first deletion, which OnDeleteTime hears and times.
    _data->SetNextDeleteTime(wave._chainTime);
}

void IntroductionBattleController::OnPanelChained(const std::vector<Ref<IntroductionPanelUI>>& panels) {
    for (const Ref<IntroductionPanelUI>& panel : panels) {
        ReserveDeletePanel(panel);
    }
    // A chain already under way goes on whether or not the demo is still watched. It belongs to its wave: had the
    // last panel of the wave gone in this frame, a pause set for the next wave would swallow that wave's first tap,
    // which sets the same pause and so changes nothing.
    UntilDestroyed(AfterFrames(1, Bind(this, [this, data = _data, wave = _data->GetWave()] {
                                   if (data->GetWave() == wave) {
                                       data->SetNextDeleteTime(_waveParams.at(wave)._chainTime);
                                   }
                               })));
}

// Called with the time left until the next deletion. A positive value starts a timer, and zero or
// less deletes the next reserved panel; with nothing reserved the chain rests.
void IntroductionBattleController::OnDeleteTime(float seconds) {
    if (!_data->ExistNextDeleteList()) {
        return;
    }
    if (seconds <= 0) {
        DeletePanel(_data->GetNextDeletePanelUI());
    } else {
        WaitForNextDelete();
    }
}

// Reports the time that really passed, which may exceed the chain time by part of a frame. The
// timer holds the data of its own run, so it cannot disturb the data of a run begun by a later
// enabling.
void IntroductionBattleController::WaitForNextDelete() {
    const double start = Time::Now();
    UntilDestroyed(AfterSeconds(CurrentWave()._chainTime,
                                [data = _data, start] { data->TimePass(static_cast<float>(Time::Now() - start)); }));
}

// Checks the whole wave after any panel's change. Empty entries count as cleared, since they could
// never report being disabled.
void IntroductionBattleController::OnPanelStateChanged() {
    const bool cleared = std::ranges::all_of(CurrentWave()._panels, [](const Ref<IntroductionPanelUI>& panel) {
        return !panel || panel->PanelState == IntroductionPanelState::Disable;
    });
    if (!cleared) {
        return;
    }
    _data->SetPanelState(IntroductionPanelState::Disable);
    if (!IsLastWave()) {
        // The wave is raised before Idle is set, so that whatever answers to Idle already sees the
        // new wave.
        _data->SetWave(_data->GetWave() + 1);
        _data->SetPanelState(IntroductionPanelState::Idle);
        return;
    }
    _data->SetPanelState(IntroductionPanelState::Idle);
    // Tied to being enabled: if the demo is disabled during the wait, the closing does not play.
    UntilDisabled(AfterSeconds(_endSceneWait, Bind(this, &IntroductionBattleController::PlayClosing)));
}

// Idle sends the staging on. Wait is set by a tap that hit something, so in the last wave the
// studio logo is timed from that tap.
void IntroductionBattleController::OnDemoState(IntroductionPanelState state) {
    if (state == IntroductionPanelState::Idle) {
        _animatorCtrl->SetTrigger(NextTrigger);
    } else if (state == IntroductionPanelState::Wait && IsLastWave()) {
        UntilDestroyed(AfterSeconds(_studioLogoWait,
                                    Bind(this, [this] { _studioLogoAnimatorCtrl->Play(_studioLogoAnimationName); })));
    }
}

// Works on a copy of the overlay, switched on in case its template is inactive. Once its entry has
// ended, the hit and the change of scene follow one frame later, in that order.
void IntroductionBattleController::PlayClosing() {
    const Ref<IntroductionOverlapDirection> overlay = Instantiate(_bomAnimator);
    overlay->Owner().SetActive(true);
    overlay->In(Bind(this, [this, overlay] {
        AfterFrames(1, Bind(this, [this, overlay] {
                        // The overlay may have been destroyed during that frame; the scene is
                        // still told to go on.
                        if (overlay) {
                            overlay->Hit();
                        }
                        if (_scene) {
                            _scene->NextScene();
                        }
                    }));
    }));
}

} // namespace Tamsel::Introduct
