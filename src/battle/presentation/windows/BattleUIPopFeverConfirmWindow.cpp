/*
 * Runs the vote window for starting fever. Open shows one mark for each voter and the buttons, a
 * click reports the choice through OnBtnClicked and hides both buttons, and the owner of the
 * window feeds in agreement, rejection and remaining time through the setters. The right to say no
 * is kept in the battle's score, not here, so it outlasts a single vote.
 */
#include "battle/presentation/windows/BattleUIPopFeverConfirmWindow.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "engine/reflect/Describe.h"
#include "sound/SeManager.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/switches/UIToggleObjCtrl.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIPopFeverConfirmWindow) {
    FIELDS(_yesButton, _noButton, _agreesAnchor, _rejectionObj);
    OPTIONAL_FIELDS(_timerGauge, _players);
    type.States({"FadeIn", "FadeOut"});
}

namespace {
std::shared_ptr<BattleScore> Score() {
    const auto manager = BattleManager::Instance();
    return manager ? manager->Score() : nullptr;
}
} // namespace

void BattleUIPopFeverConfirmWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _yesButton.SetListener(Bind(this, &Self::OnClickedYes));
    _noButton.SetListener(Bind(this, &Self::OnClickedNo));
    Owner().SetActive(false);
}

void BattleUIPopFeverConfirmWindow::WhenDestroyed() {
    AnimatorCtrl::WhenDestroyed();
    OnBtnClicked = {};
}

void BattleUIPopFeverConfirmWindow::Open(int num) {
    Owner().SetActive(true);
    _agreesAnchor->SetActive(true);
    // Marks beyond num are hidden, so the loop must cover the whole list: with four marks and num
    // 3, marks 0 to 2 show and mark 3 hides. The inner test guards a num larger than the list.
    const int count = std::max(num, static_cast<int>(_players.size()));
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(_players.size()) && _players[i]) {
            _players[i]->Owner().SetActive(i < num);
        }
    }
    SetAgrees(0);
    const auto score = Score();
    // No is offered only while the veto is unspent; without a score it is hidden.
    _noButton.SetActive(score && score->HasVeto);
    _yesButton.SetActive(true);
    SetRejection(false);
    Play("FadeIn");
}

void BattleUIPopFeverConfirmWindow::Close() {
    Play("FadeOut");
    // If no animation is running, no end will be reported, so the window is hidden right away.
    if (!IsPlaying()) {
        Owner().SetActive(false);
        return;
    }
    OnAnimationEnd().Add(this, [this] { Owner().SetActive(false); });
}

void BattleUIPopFeverConfirmWindow::SetAgrees(int n) {
    for (int i = 0; i < static_cast<int>(_players.size()); ++i) {
        if (_players[i]) {
            _players[i]->SetON(i < n);
        }
    }
}

// Rejecting also ends the vote. Passing false only hides the mark and does not bring the buttons
// back.
void BattleUIPopFeverConfirmWindow::SetRejection(bool rejected) {
    _rejectionObj->SetActive(rejected);
    if (rejected) {
        EndConfirm();
    }
}

void BattleUIPopFeverConfirmWindow::SetRemainGauge(float ratio) {
    if (_timerGauge) {
        _timerGauge->SetGaugeRatio(ratio);
    }
}

void BattleUIPopFeverConfirmWindow::EndConfirm() {
    _yesButton.SetActive(false);
    _noButton.SetActive(false);
}

void BattleUIPopFeverConfirmWindow::OnClickedYes() {
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE039);
    if (OnBtnClicked) {
        OnBtnClicked(true);
    }
    EndConfirm();
}

void BattleUIPopFeverConfirmWindow::OnClickedNo() {
    if (OnBtnClicked) {
        OnBtnClicked(false);
    }
    if (const auto score = Score()) {
        // Spends the veto, so the next Open hides the No button.
        score->HasVeto = false;
    }
    EndConfirm();
}

} // namespace Tamsel::Battle::Presentation
