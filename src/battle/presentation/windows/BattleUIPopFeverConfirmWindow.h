#pragma once

#include "Prelude.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <vector>

namespace Tamsel {
class UIGaugeCtrlBase;
class UIToggleObjCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// The vote on starting fever among several players: yes and no, one mark for each player who agrees, the veto's
/// rejected look and a timer gauge. A player has one veto for the battle.
class BattleUIPopFeverConfirmWindow final : public AnimatorCtrl {
    DESCRIBED(BattleUIPopFeverConfirmWindow, AnimatorCtrl);

public:
    void Open(int num);
    void Close();
    void SetAgrees(int n);
    void SetRejection(bool rejected);
    void SetRemainGauge(float ratio);
    void EndConfirm();

    /// True for yes.
    Action<bool> OnBtnClicked;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnClickedYes();
    void OnClickedNo();

    Ref<UIGaugeCtrlBase> _timerGauge;
    UIButtonCtrl _yesButton;
    UIButtonCtrl _noButton;
    std::vector<Ref<UIToggleObjCtrl>> _players;
    Ref<Node> _agreesAnchor;
    Ref<Node> _rejectionObj;
};

} // namespace Tamsel::Battle::Presentation
