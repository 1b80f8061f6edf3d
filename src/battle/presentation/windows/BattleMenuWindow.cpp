/*
 * Shows the battle menu in the shared information window and reports what the player decides. The
 * window component starts a routine that opens a clone of the contents and waits until the
 * information window is no longer active. The contents show one page at a time; button presses and
 * tabs ask for a page, and the battle's state may turn that into another. A decision travels from
 * a button through the contents' close callback to the window, which tells its listener and then
 * shuts everything down.
 */
#include "battle/presentation/windows/BattleMenuWindow.h"

#include "app/main/GameMainManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/BattleParam.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/hud/BattleUI.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/details/UIMissionDetail.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/units/CmnUseCoineDisp.h"
#include "userdata/UserData.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleMenuContents) {
    OPTIONAL_FIELDS(QuestName, Wave, Missions, MissionsObj, _Tabs, ContinueWarning, _continueUse, RetireBtn, CloseBtn,
                    YesBtn, _dispSets);
}

DESCRIBE(BattleMenuWindow) {
    FIELDS(_prefab);
    OPTIONAL_FIELDS(EnableCancelButton);
}

using EMode = BattleMenuContents::EMode;

void BattleMenuContents::DispStep::SetDisp(bool on) const {
    for (const auto& node : gameObjects) {
        if (node) {
            node->SetActive(on);
        }
    }
}

EMode BattleMenuContents::CalcCondition() {
    const auto manager = BattleManager::Instance();
    // The continue state is tested first, so it also wins in a multi battle.
    if (manager && manager->Score() && manager->Score()->Result() == BattleResult::Continue) {
        return EMode::Continue;
    }
    return manager && manager->IsMultiBattle ? EMode::Multi : EMode::Idle;
}

void BattleMenuContents::WhenEnabled() {
    const auto manager = BattleManager::Instance();
    if (manager) {
        if (QuestName && manager->Quest) {
            QuestName->SetText(manager->Quest->Name);
        }
        if (Wave) {
            // The current wave counts from 0: index 0 of 3 waves reads "WAVE 1/3".
            Wave->SetText(Format("WAVE {0}/{1}", BattleUI::CurrentWave() + 1, BattleUI::WaveCount()));
        }
    }
    switch (CalcCondition()) {
    case EMode::Continue:
        if (manager) {
            ShowContinueCost(*manager);
        }
        break;
    case EMode::Idle:
        for (size_t i = 0; i < Missions.size(); ++i) {
            const auto mission = manager && manager->Param ? manager->Param->GetMission(static_cast<int>(i)) : nullptr;
            if (Missions[i]) {
                // A slot without a mission is given null rather than skipped, so it doesn't keep
                // what it showed before.
                Missions[i]->SetMissionDto(mission.get());
            }
        }
        // The first mission stands for all: without it, StepOn hides the whole mission block.
        MissionEnable = manager && manager->Param && manager->Param->GetMission(0) != nullptr;
        break;
    default:
        break;
    }
    if (CloseBtn) {
        CloseBtn->SetListener(Bind(this, &Self::OnCloseButton));
    }
    if (RetireBtn) {
        RetireBtn->SetListener(Bind(this, &Self::OnRetireButton));
    }
    if (YesBtn) {
        YesBtn->SetListener(Bind(this, &Self::OnYesButton));
    }
    _Tabs.Ready(0);
    _Tabs.OnSelected = Bind(this, [this](const std::string& key) {
        if (key == "Info") {
            StepOn(EMode::Idle);
        } else if (key == "Option") {
            StepOn(EMode::Option);
        }
    });
    // StepOn hides only the page it remembers, so every page is hidden here first. Forgetting the
    // current page then keeps StepOn from returning early with nothing shown.
    for (const auto& page : _dispSets) {
        page.SetDisp(false);
    }
    _stepNow = nullptr;
    StepOn(EMode::Idle);
}

void BattleMenuContents::ShowContinueCost(const BattleManager& manager) {
    const auto item = QuestMasterItemEx::GetContinuItem(manager.Quest);
    if (!item) {
        return;
    }
    const ItemID id{item->ItemCategoryId, item->ItemId};
    if (ContinueWarning) {
        ContinueWarning->SetText(
            Format(GameMainManager::GetCommonTxt("ContinueWarning"), ItemIDEx::GetName(id), item->ItemNum));
    }
    if (_continueUse) {
        _continueUse->Set(id, item->ItemNum);
    }
    if (YesBtn) {
        const auto user = UserData::Current();
        // Yes can be pressed only once the user data is ready and covers the price: with a price
        // of 3 and 2 in hand it stays disabled.
        YesBtn->SetEnable(user && user->Ready() && user->GetHaveItemFacade(id) >= item->ItemNum);
    }
}

void BattleMenuContents::WhenDisabled() {
    if (const auto main = GameMainManager::Instance()) {
        for (auto* button : {&CloseBtn, &RetireBtn}) {
            if (*button) {
                main->ReleseButton(*button);
            }
        }
    }
    CloseBtn = nullptr;
    RetireBtn = nullptr;
}

void BattleMenuContents::WhenDestroyed() {
    OnClose = {};
    OnTitleNameChange = {};
}

// Callers ask for the plain pages and needn't know the battle's state. In a multi battle Idle
// becomes Multi and Retire becomes MultiRetire; in the continue state Idle becomes Continue. Other
// requests pass unchanged. The check for the page already shown comes after this mapping, so it
// compares the real pages.
void BattleMenuContents::StepOn(EMode step) {
    const EMode cond = CalcCondition();
    if (cond == EMode::Multi) {
        step = step == EMode::Idle ? EMode::Multi : step == EMode::Retire ? EMode::MultiRetire : step;
    }
    if (cond == EMode::Continue && step == EMode::Idle) {
        step = EMode::Continue;
    }
    if (_stepNow && _stepNow->Step == step) {
        return;
    }
    if (_stepNow) {
        _stepNow->SetDisp(false);
    }
    const auto found = std::ranges::find(_dispSets, step, &DispStep::Step);
    // The pointer looks into _dispSets, so that list must not change while a page is shown. A step
    // without an entry leaves no page shown and the title as it was.
    _stepNow = found == _dispSets.end() ? nullptr : &*found;
    if (_stepNow) {
        _stepNow->SetDisp(true);
        // This has to follow SetDisp, which may just have switched the mission block on as one of
        // the page's nodes.
        if (MissionsObj && !MissionEnable) {
            MissionsObj->SetActive(false);
        }
        if (OnTitleNameChange) {
            OnTitleNameChange(GameMainManager::GetCommonTxt(_stepNow->NameKey));
        }
    }
    Refit();
}

void BattleMenuContents::Refit() {
    Layout::RebuildNow(Owner());
    if (const auto parent = Owner().Parent()) {
        Layout::RebuildNow(*parent);
    }
}

void BattleMenuContents::Close(bool decided) {
    if (OnClose) {
        OnClose(decided);
    }
}

void BattleMenuContents::OnCloseButton() {
    if (_stepNow && (_stepNow->Step == EMode::Retire || _stepNow->Step == EMode::MultiRetire ||
                     _stepNow->Step == EMode::Continue)) {
        // From a retire page this leads back to the page that fits the battle's state. On the
        // continue page Idle maps to Continue again, so the press changes nothing and the question
        // stays open.
        StepOn(EMode::Idle);
        return;
    }
    Close(false);
}

void BattleMenuContents::OnRetireButton() {
    if (!_stepNow || (_stepNow->Step != EMode::Retire && _stepNow->Step != EMode::MultiRetire)) {
        StepOn(EMode::Retire);
        return;
    }
    // The second press decides: a retire, or in the continue state giving the continue up.
    Close(CalcCondition() != EMode::Continue);
}

void BattleMenuContents::OnYesButton() {
    // Yes counts on the continue page alone; on other pages the press is ignored.
    if (_stepNow && _stepNow->Step == EMode::Continue) {
        Close(true);
    }
}

void BattleMenuWindow::PlayIn(bool enableCancelButton) {
    // The old listener is dropped here, so a caller has to set OnDecide after this call, not
    // before it.
    OnDecide = {};
    EnableCancelButton = enableCancelButton;
    Thread.Stop();
    Thread = RoutineHandle(StartRoutine(ProcMenu()));
}

void BattleMenuWindow::PlayOut() {
    OnDecide = {};
    Thread.Stop();
    Thread = nullptr;
    if (const auto main = GameMainManager::Instance()) {
        if (const auto& info = main->InfoWnd(); info && info->Owner().ActiveSelf()) {
            info->Close(false);
        }
    }
}

Routine BattleMenuWindow::ProcMenu() {
    const auto main = GameMainManager::Instance();
    const auto info = main ? main->InfoWnd() : nullptr;
    if (!info) {
        Thread = nullptr;
        co_return;
    }
    const auto contents = info->OpenCloneContents("", _prefab, EnableCancelButton);
    if (contents) {
        contents->OnClose = Bind(this, [this](bool decided) {
            // The listener is called before PlayOut, which clears it. Closing without a decision
            // goes straight to PlayOut.
            if (decided && OnDecide) {
                OnDecide();
            }
            PlayOut();
        });
    }
    // The routine lives as long as the window is active, also when something other than the menu's
    // buttons closes it. Resetting Thread afterwards ends Busy.
    co_await While([info] { return info && info->Owner().ActiveSelf(); });
    Thread = nullptr;
}

} // namespace Tamsel::Battle::Presentation
