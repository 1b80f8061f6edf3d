#pragma once

#include "battle/puzzle/panel/PanelStateProc.h"
#include "util/playback/AnimatorCtrl.h"

#include <map>

namespace Tamsel::Battle::Puzzle {

/// Drives a panel's status: each status plays its animator state through its procedure, and every change is reported
/// to the one listener, the panel beside it.
class PanelStatusCtrl : public AnimatorCtrl {
    DESCRIBED(PanelStatusCtrl, AnimatorCtrl);

public:
    PanelStatusCtrl();
    ~PanelStatusCtrl() override;

    PanelStatus Status() const { return _status; }

    /// Stores the status without ending or starting procedures and without a report.
    void SetStatusValue(PanelStatus status);

    /// Ends the procedure of the current status and starts the new one's. Asking for the current status does nothing.
    void SetStatus(PanelStatus status);

    /// Stores and reports a new status without touching procedures; gives the previous one.
    PanelStatus SetStatusOnly(PanelStatus status);

    /// For the next visit of that status; ignored by a procedure that takes no such value.
    void SetDelay(PanelStatus status, float seconds);
    void SetPlaySpeed(PanelStatus status, float speed);
    using AnimatorCtrl::SetPlaySpeed;

    PanelStateProc* GetProc(PanelStatus status) const;
    void NotifyStatusChanged();

    /// Only at rest: the squeeze of a pressed panel, or back to rest.
    void SetPuni(bool value);
    void SetLinked(bool) {}

    /// The single listener; the panel binds itself.
    Action<PanelStatus> OnChangeStatusCallBack;

    /// Drops the end handler of whatever plays now.
    void ClearEndCallback() { _onAnimationEnd.Clear(); }

protected:
    void WhenDestroyed() override;

private:
    PanelStatus _dbg_display_status = PanelStatus::None;
    PanelStatus _status = PanelStatus::None;
    std::map<PanelStatus, std::unique_ptr<PanelStateProc>> _stProcs;

    /// The procedure started last. While it waits it may show a stand-by status that has no procedure of its own, so
    /// it is this one that a change of status ends.
    PanelStateProc* _running = nullptr;
};

} // namespace Tamsel::Battle::Puzzle
