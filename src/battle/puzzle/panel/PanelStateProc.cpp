/*
 * Implements the procedures that a panel's status machine starts and ends: playing animations,
 * waiting, running several together, and showing or hiding the panel. Delayed work goes through
 * Delay, which keeps one timer per procedure, and ending a waiting procedure cancels it. While an
 * animation waits, the machine can show a stand-by status; the delayed step puts the remembered
 * one back before it plays.
 */
#include "battle/puzzle/panel/PanelStateProc.h"

#include "battle/puzzle/panel/PanelStatusCtrl.h"
#include "engine/routine/Timers.h"

namespace Tamsel::Battle::Puzzle {

int PanelStateProc::GetAnimationNameHash(const std::string& name) {
    return Animator::Hash(name);
}

void PanelStateProc::Delay(Action<> func, float seconds) {
    if (seconds <= 0) {
        func();
        return;
    }
    // A new wait replaces the pending one, so a procedure never has two timers running.
    _proc.Dispose();
    _proc = AfterSeconds(seconds, std::move(func)).UntilDestroyed(Owner());
}

void PanelStateProc::EndProc() {
    _proc.Dispose();
    _proc = {};
}

void PanelStateProc::NotifyStatusChanged() {
    Owner().NotifyStatusChanged();
}

void PanelStateProc::FirstFrame(const std::string& name, int layer) {
    AnimatorCtrl::SetFirstFrame(Owner().RefAnimator(), name, layer);
}

void PanelStateProc::Play(const std::string& name, int layer, float speed, float) {
    PanelStatusCtrl& owner = Owner();
    // End handlers of the previous animation are cleared first, so whoever wants the end of this
    // one must subscribe after Play.
    owner.ClearEndCallback();
    owner.SetPlaySpeed(speed);
    owner.AnimatorCtrl::Play(name, layer, 0);
    // The play speed is the animator's own, which a play leaves alone; a fresh play re-enables it at that speed.
    owner.SetPlaySpeed(speed);
}

// For None nothing changes, and the empty result makes LeaveStandBy restore nothing, though it
// still notifies.
std::optional<PanelStatus> PanelStateProc::EnterStandBy(PanelStatus standBy) {
    if (standBy == PanelStatus::None) {
        return std::nullopt;
    }
    PanelStatusCtrl& owner = Owner();
    const PanelStatus remembered = owner.Status();
    if (remembered != standBy) {
        owner.SetStatusValue(standBy);
    }
    NotifyStatusChanged();
    return remembered;
}

void PanelStateProc::LeaveStandBy(std::optional<PanelStatus> remembered) {
    if (remembered && Owner().Status() != *remembered) {
        Owner().SetStatusValue(*remembered);
    }
    NotifyStatusChanged();
}

void PanelStateProc_Chain::Start() {
    std::optional<PanelStatus> remembered;
    if (_delay > 0) {
        FirstFrame(_name, _layer);
        remembered = EnterStandBy(_delaydSt);
    }
    Delay(
        [this, remembered] {
            LeaveStandBy(remembered);
            Play(_name, _layer, _playspeed);
            // A delay serves one start: the next visit begins at once unless SetDelay is called
            // again.
            _delay = 0;
            const PanelStatus next = _next;
            PanelStatusCtrl* owner = &Owner();
            owner->OnAnimationEnd().Add(owner, [owner, next] { owner->SetStatus(next); });
        },
        _delay);
}

bool PanelStateProc_Chain::End() {
    EndProc();
    return true;
}

void PanelStateProc_Play::Start() {
    FirstFrame(_name, _layer);
    std::optional<PanelStatus> remembered;
    if (_delay > 0) {
        remembered = EnterStandBy(_delaydSt);
    }
    // With _ignoreDeray set, a positive delay still enters stand-by, but the step runs at once and
    // leaves it within this same call.
    Delay(
        [this, remembered] {
            LeaveStandBy(remembered);
            Play(_name, _layer, _playspeed);
            _delay = 0;
        },
        _ignoreDeray ? 0 : _delay);
}

bool PanelStateProc_Play::End() {
    EndProc();
    return true;
}

void PanelStateProc_Sync::Init(PanelStatusCtrl& owner) {
    PanelStateProc::Init(owner);
    for (const auto& member : _list) {
        member->Init(owner);
    }
}

void PanelStateProc_Sync::Start() {
    NotifyStatusChanged();
    for (const auto& member : _list) {
        member->Start();
    }
}

bool PanelStateProc_Sync::End() {
    for (const auto& member : _list) {
        member->End();
    }
    return true;
}

void PanelStateProc_Sync::SetPlaySpeed(float speed) {
    for (const auto& member : _list) {
        // Members that take no speed are passed over; a nested Sync accepts it and hands it on to
        // its own members.
        if (auto* settable = dynamic_cast<ISpeedValueSetable*>(member.get())) {
            settable->SetPlaySpeed(speed);
        }
    }
}

void PanelStateProc_Sync::SetDelay(float seconds) {
    for (const auto& member : _list) {
        if (auto* settable = dynamic_cast<IDelayValueSetable*>(member.get())) {
            settable->SetDelay(seconds);
        }
    }
}

void PanelStateProc_DelaySec::Start() {
    // None means that no timer is started. Unlike the animation procedures, this one keeps its
    // delay for later visits.
    if (_next == PanelStatus::None) {
        return;
    }
    Delay(
        [this] {
            NotifyStatusChanged();
            Owner().SetStatus(_next);
        },
        _delay);
}

bool PanelStateProc_DelaySec::End() {
    EndProc();
    return true;
}

void PanelStateProc_Status::Start() {
    NotifyStatusChanged();
    // Notifies once before the write and once after it, even when the status already matches.
    if (Owner().Status() != _next) {
        Owner().SetStatusValue(_next);
    }
    NotifyStatusChanged();
}

void PanelStateProc_Display::Start() {
    NotifyStatusChanged();
    Owner().Owner().SetActive(_on);
}

bool PanelStateProc_Display::End() {
    // Sets the opposite of _on, not what was active before: a hiding procedure shows the panel as
    // it ends.
    Owner().Owner().SetActive(!_on);
    return true;
}

} // namespace Tamsel::Battle::Puzzle
