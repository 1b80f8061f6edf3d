/*
 * Maps panel statuses to procedures that play animator states, and swaps the running procedure
 * when the status changes. The constructor fills the table once, and a status left out of it has
 * no procedure. SetStatus ends the procedure started last, stores the status and starts the next
 * procedure; SetStatus itself reports only a status that has none. SetStatusOnly changes and
 * reports the status while the running procedure stays in charge.
 */
#include "battle/puzzle/panel/PanelStatusCtrl.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {
namespace {

std::unique_ptr<PanelStateProc> MakeChain(const char* name, PanelStatus next, PanelStatus delaySt = PanelStatus::None) {
    return std::make_unique<PanelStateProc_Chain>(name, next, delaySt);
}

std::unique_ptr<PanelStateProc> MakePlay(const char* name, PanelStatus delaySt = PanelStatus::None,
                                         bool randum = false) {
    return std::make_unique<PanelStateProc_Play>(name, delaySt, false, randum);
}

std::unique_ptr<PanelStateProc> MakeLanding() {
    std::vector<std::unique_ptr<PanelStateProc>> members;
    members.push_back(MakePlay("Landing"));
    members.push_back(std::make_unique<PanelStateProc_Status>(PanelStatus::Idle));
    return std::make_unique<PanelStateProc_Sync>(std::move(members));
}

} // namespace

DESCRIBE(PanelStatusCtrl) {
    // The status itself is not described: a pooled copy of a panel that is playing must begin at None.
    type.States({"AutoGenerate", "Generate", "Falling", "Idle", "Chain", "Landing", "Erasing", "Begin", "Exploding"});
}

PanelStatusCtrl::PanelStatusCtrl() {
    using enum PanelStatus;
    _stProcs[AutoGenerate] = MakeChain("AutoGenerate", Idle);
    _stProcs[Generate] = MakeChain("Generate", Idle);
    _stProcs[Falling] = MakePlay("Falling");
    _stProcs[Idle] = MakePlay("Idle", None, true);
    _stProcs[Chain] = MakeChain("Chain", Dissable, Delay);
    // There is no animator state for Caughting: it plays the Chain clip, as DropOut plays the
    // Falling one. Renaming either clip affects both statuses.
    _stProcs[Caughting] = MakePlay("Chain", Delay);
    _stProcs[Landing] = MakeLanding();
    _stProcs[DropOut] = MakePlay("Falling");
    _stProcs[Erasing] = MakeChain("Erasing", Erase, Delay);
    _stProcs[Begin] = MakeChain("Begin", Idle);
    _stProcs[Exploding] = MakeChain("Exploding", Dissable);
}

PanelStatusCtrl::~PanelStatusCtrl() = default;

void PanelStatusCtrl::SetStatusValue(PanelStatus status) {
    _status = status;
    _dbg_display_status = status;
}

void PanelStatusCtrl::SetStatus(PanelStatus status) {
    if (status == _status) {
        return;
    }
    // The pointer is cleared before End runs, so a status change made from inside End cannot end
    // the same procedure twice.
    if (auto* current = std::exchange(_running, nullptr)) {
        current->End();
    }
    SetStatusValue(status);
    auto* next = GetProc(status);
    if (!next) {
        NotifyStatusChanged();
        return;
    }
    // Stored before Init and Start, so a status change made while they run finds this procedure
    // and ends it.
    _running = next;
    next->Init(*this);
    next->Start();
}

// The running procedure is left as it is, and the next real SetStatus ends it. After
// SetStatusOnly(Idle), SetStatus(Idle) returns early and the Idle clip is not started.
PanelStatus PanelStatusCtrl::SetStatusOnly(PanelStatus status) {
    const PanelStatus previous = _status;
    if (status != _status) {
        SetStatusValue(status);
        NotifyStatusChanged();
    }
    return previous;
}

void PanelStatusCtrl::SetDelay(PanelStatus status, float seconds) {
    // The cast gives null both for a status without a procedure and for a procedure that takes no
    // delay, so either is ignored.
    if (auto* settable = dynamic_cast<IDelayValueSetable*>(GetProc(status))) {
        settable->SetDelay(seconds);
    }
}

void PanelStatusCtrl::SetPlaySpeed(PanelStatus status, float speed) {
    if (auto* settable = dynamic_cast<ISpeedValueSetable*>(GetProc(status))) {
        settable->SetPlaySpeed(speed);
    }
}

PanelStateProc* PanelStatusCtrl::GetProc(PanelStatus status) const {
    const auto found = _stProcs.find(status);
    return found == _stProcs.end() ? nullptr : found->second.get();
}

void PanelStatusCtrl::NotifyStatusChanged() {
    if (OnChangeStatusCallBack) {
        OnChangeStatusCallBack(_status);
    }
}

void PanelStatusCtrl::SetPuni(bool value) {
    if (_status == PanelStatus::Idle) {
        AnimatorCtrl::Play(value ? "Puni" : "Idle", 0, 0);
    }
}

void PanelStatusCtrl::WhenDestroyed() {
    if (auto* current = std::exchange(_running, nullptr)) {
        current->End();
    }
    _onAnimationEnd.Clear();
    OnChangeStatusCallBack = nullptr;
    AnimatorCtrl::WhenDestroyed();
}

} // namespace Tamsel::Battle::Puzzle
