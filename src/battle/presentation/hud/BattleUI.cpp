/*
 * Joins the widgets drawn over a battle and keeps at most one window open above them. The window
 * getters and the Open methods pass their window through SwitchOverwrapWindow, which plays out the
 * previous one and records the new one in _opendWindow. The system message and the stamp picker
 * are instantiated under the same anchor as the enemy detail but stay outside that rule. Begin
 * fills the party widget, whose icons UpdateUI refreshes together with the enemies. The wave
 * figures come from BattleManager, and a missing manager counts as no waves.
 */
#include "battle/presentation/hud/BattleUI.h"

#include "app/main/GameMainManager.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/hud/BattleUIFerverButton.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/presentation/hud/BattleUIPartyHP.h"
#include "battle/presentation/hud/BattleUIPopSysWnd.h"
#include "battle/presentation/hud/BattleUITurnNum.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/presentation/labels/AbilityLabelList.h"
#include "battle/presentation/stamp/StampUI.h"
#include "battle/presentation/windows/BattleMenuWindow.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/presentation/windows/BattleUIPopConfirmWnd.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/quest/WaveRows.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/text/UITextCtrlObj.h"
#include "ui/windows/CommonInfoWindow.h"

namespace Tamsel::Battle::Presentation {

// Required parts such as _party, _wave and _enemyUI are used without a null test. The menu, the
// confirm window and the two optional templates are tested before use, so moving a part between
// these lists also means changing the code that uses it.
DESCRIBE(BattleUI) {
    FIELDS(_ferverButton, _turnNum, _party, _enemyUI, _memberDetails, _monsterDetails, _popAnchor, _wave);
    OPTIONAL_FIELDS(_wndConfirm, _menu, _sysWnd, _panelLongTapWnd, _stampUI);
    METHODS(OnMenuButton);
}

DESCRIBE(BattleUIWave) {
    FIELDS(_max, _now);
    OPTIONAL_FIELDS(_gauge);
}

// Null both for an empty reference and for a component that is not a window, so callers need only
// one test.
IBattleUIWnd* BattleUI::AsWindow(const Ref<Component>& wnd) {
    return wnd ? dynamic_cast<IBattleUIWnd*>(wnd.Get()) : nullptr;
}

void BattleUI::SwitchOverwrapWindow(const Ref<Component>& wnd) {
    // Asking for the window that is already open must not play it out; the Open methods have
    // refilled it in place by then.
    if (wnd == _opendWindow) {
        return;
    }
    CloseOverwrapWindow();
    // A component that is not a window still closes the open one, but leaves none recorded.
    _opendWindow = AsWindow(wnd) ? wnd : nullptr;
}

void BattleUI::CloseOverwrapWindow() {
    if (auto* open = AsWindow(_opendWindow)) {
        open->PlayOut();
    }
    _opendWindow = nullptr;
    // The common info window is not tracked in _opendWindow, so it is closed here even when no
    // battle window was open.
    if (const auto main = GameMainManager::Instance()) {
        if (const auto& info = main->InfoWnd()) {
            info->Close(false);
        }
    }
}

void BattleUI::CloseTurnWindows() {
    // Being open is not enough to stay: a menu that is not busy is closed like any other window.
    if (_menu && _opendWindow.Get() == _menu.Get() && _menu->Busy()) {
        return;
    }
    CloseOverwrapWindow();
}

Ref<BattleUIPopSysWnd> BattleUI::UseSystemMsg() {
    // Later calls return the same instance until UnuseSystemMsg. With neither an instance nor a
    // template the result is null.
    if (!_systemMsgEntity && _sysWnd) {
        _systemMsgEntity = Instantiate(_sysWnd, _popAnchor);
    }
    return _systemMsgEntity;
}

Ref<UI::Stamp::StampUI> BattleUI::StampUI() {
    if (!_stampUIEntity && _stampUI) {
        _stampUIEntity = Instantiate(_stampUI, _popAnchor);
    }
    return _stampUIEntity;
}

void BattleUI::UnuseSystemMsg() {
    if (_systemMsgEntity) {
        Destroy(_systemMsgEntity->Owner());
    }
    // Cleared so that the next UseSystemMsg makes a new instance instead of returning the
    // destroyed one.
    _systemMsgEntity = nullptr;
}

Ref<BattleUIMemberDetailWnd> BattleUI::MemberDetail() {
    SwitchOverwrapWindow(_memberDetails);
    return _memberDetails;
}

Ref<BattleUIEnemyDetail> BattleUI::MonsterDetail() {
    if (!_monsterDetailEntity) {
        _monsterDetailEntity = Instantiate(_monsterDetails, _popAnchor);
    }
    SwitchOverwrapWindow(_monsterDetailEntity);
    return _monsterDetailEntity;
}

Ref<BattleMenuWindow> BattleUI::Menu() {
    // Without a menu the window that is open is left alone.
    if (_menu) {
        SwitchOverwrapWindow(_menu);
    }
    return _menu;
}

void BattleUI::OnMenuButton() {
    if (const auto flow = BattleSceneFlow::Instance()) {
        flow->OnMenuBtnEvent();
    }
}

Ref<BattleUIPopConfirmWnd> BattleUI::OpenMachinaDetailWindow(int skillId) {
    // Refused before anything is switched, so the window that is open stays.
    if (skillId < 1 || !_wndConfirm) {
        return nullptr;
    }
    _wndConfirm->OpenMachinaDetail(skillId);
    SwitchOverwrapWindow(_wndConfirm);
    return _wndConfirm;
}

Ref<BattleUIPopConfirmWnd> BattleUI::OpenSkilConfirmWindow(std::shared_ptr<const Combat::PCMainSkillData> skill,
                                                           int remain, bool enableCancel, bool valid,
                                                           std::string_view whyNot) {
    if (!_wndConfirm) {
        return nullptr;
    }
    _wndConfirm->OpenSkillConfirm(std::move(skill), remain, GameMainManager::GetCommonTxt("SkillStartButton"),
                                  enableCancel, valid, whyNot);
    SwitchOverwrapWindow(_wndConfirm);
    return _wndConfirm;
}

Ref<BattleUIPopConfirmWnd> BattleUI::OpenSkipConfirmWindow(int remainingTaps) {
    if (!_wndConfirm) {
        return nullptr;
    }
    _wndConfirm->OpenConfirm(Format(GameMainManager::GetCommonTxt("SkipConfirm"), remainingTaps),
                             GameMainManager::GetCommonTxt("SkipConfirmButton"));
    SwitchOverwrapWindow(_wndConfirm);
    return _wndConfirm;
}

int BattleUI::WaveCount() {
    const auto manager = BattleManager::Instance();
    if (!manager) {
        return 0;
    }
    int count = 0;
    for (const auto& wave : manager->Waves()) {
        // The highest number counts, not the size of the list: waves numbered 1, 2, 2 and 3 give
        // 3.
        count = std::max(count, wave->WaveCount);
    }
    return count;
}

int BattleUI::CurrentWave() {
    const auto manager = BattleManager::Instance();
    return manager && manager->Score() ? manager->Score()->Wave.Value() : 0;
}

void BattleUI::UpdateWave() {
    const auto manager = BattleManager::Instance();
    _wave->SetActive(!(manager && manager->IsMultiBattle));
    // The score counts from 0, so wave 0 of 3 reads "1/3".
    _wave->SetText(Format("{0}/{1}", CurrentWave() + 1, WaveCount()));
}

void BattleUI::Begin() {
    const auto manager = BattleManager::Instance();
    if (manager && manager->Party()) {
        _party->Init(*manager->Party());
    }
    _ferverButton->Init();
}

void BattleUI::UpdateUI(float delta) {
    for (const auto& icon : _party->Icons()) {
        if (icon) {
            icon->UpdateMember(delta);
        }
    }
    _enemyUI->UpdateDisp(delta);
}

void BattleUIWave::Show(int wave, int count) {
    _now->SetText(Format("{0}", wave + 1));
    _max->SetText(Format("{0}", count));
    if (_gauge) {
        // Wave 1 of 4 fills half the gauge: (1 + 1) / 4. A count of 0, which WaveCount returns
        // without a manager, must not reach the division.
        _gauge->SetGaugeRatio(count == 0 ? 0.0f : static_cast<float>(wave + 1) / static_cast<float>(count));
    }
}

} // namespace Tamsel::Battle::Presentation
