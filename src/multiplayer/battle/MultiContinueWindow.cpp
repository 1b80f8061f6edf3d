/*
 * Runs the window that asks a fallen player how to go on. PlayIn starts ProcMenu, which opens the
 * contents in the common information window, calls Ready and waits until Deside is no longer None,
 * then hands the result to OnResult. Inside the contents, buttons either turn the page through
 * StepOn or settle the matter through Choose. EachFrame counts down to the free continue and
 * brings up its page when the time comes, while ranking events fill in the own rank.
 */
#include "multiplayer/battle/MultiContinueWindow.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/quest/WaveRows.h"
#include "multiplayer/battle/MultiEventManager.h"

#include "api/realtime/Responses.h"
#include "app/main/GameMainManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/presentation/voices/BattleAisacController.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/icons/ItemIconRequest.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserData.h"

#include <cmath>

namespace Tamsel::Multi {
namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

int OwnUserId() {
    const auto user = UserData::Current();
    return user ? user->UserId : 0;
}

} // namespace

void DispStep::Disp(bool shown) const {
    for (const Ref<Node>& node : gameObjects) {
        if (node) {
            node->SetActive(shown);
        }
    }
}

void ItemDisp::Apply(const ItemID& item, int needed) {
    Dispose();
    IconLoader = ItemIconDistributor::MakeIconLoader(item);
    // Requests are gathered from all icons first and then applied together; without a loader the
    // icons are still shown.
    for (ItemIconCtrl& icon : _icons) {
        icon.Show(item);
        if (IconLoader) {
            IconLoader->Request(icon);
        }
    }
    if (IconLoader) {
        IconLoader->Apply();
    }
    const auto user = UserData::Current();
    const int owned = user ? user->HasItems()[item] : 0;
    SetText(_use, Format("{0}", needed));
    SetText(_have, Format("{0}", owned));
    // The count left after paying, 2 for 5 owned and 3 needed, is written here, but its node is
    // switched off.
    if (_result) {
        _result->SetText(Format("{0}", owned - needed));
        _result->Owner().SetActive(false);
    }
    SetText(_useText, Format(GameMainManager::GetCommonTxt("MultiContinuUseConfirm"), ItemIDEx::GetName(item), needed));
}

void ItemDisp::Dispose() {
    if (const auto loader = std::exchange(IconLoader, nullptr)) {
        loader->Dispose();
    }
}

DESCRIBE(MultiContinueContents) {
    FIELDS(_freeCounter, _itemDisp, _dispSets, _btnRanking, _continueAnchor, _yesAnchor, _noAnchor, _retireAnchor,
           _homeAnchor);
    OPTIONAL_FIELDS(_contribution, _ranking);
}

float MultiContinueContents::Now() {
    return static_cast<float>(Time::UnscaledNow());
}

void MultiContinueContents::WhenCreated() {
    _btnRanking.SetListener(Bind(this, [this] { StepOn(Step::Ranking); }));
}

void MultiContinueContents::Ready(float freeContinue, Row<RefQuestMaster> quest) {
    _deside = Result::None;
    ApplyMyRank(nullptr, 0);
    if (const Ref<MultiEventManager> manager = MultiEventManager::Instance()) {
        manager->OnRankingUpdated.Remove(_rankingUpdated);
        _rankingUpdated = manager->OnRankingUpdated.Add(Bind(this, &MultiContinueContents::OnRankingUpdate));
        manager->SendRankingRequest();
    }

    if (const Ref<Battle::BattleManager> battle = Battle::BattleManager::Instance(); !quest && battle) {
        quest = battle->Quest;
    }
    const Row<ContinuityMaster> price = quest ? QuestMasterItemEx::GetContinuItem(quest) : nullptr;
    const ItemID item = price ? ItemID(price->ItemCategoryId, price->ItemId) : ItemID();
    const int needed = price ? price->ItemNum : 0;
    const auto user = UserData::Current();
    // Owning 2 where 3 are needed sets this, and StepOn then disables Yes on ContinueConfirm. With
    // no price row the need is 0, so Yes stays enabled.
    _invalidContinue = (user ? user->HasItems()[item] : 0) < needed;
    _itemDisp.Apply(item, needed);

    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto sized = [](const Ref<Node>& anchor) { return std::optional<Vec2>(anchor->LocalRect().Size()); };
    _noBtn = main->GenerateNormalButton(GameMainManager::GetCommonTxt("No"), _noAnchor, sized(_noAnchor));
    _retireBtn = main->GenerateNegativeButton(GameMainManager::GetCommonTxt("RetireButton"), _retireAnchor,
                                              sized(_retireAnchor));
    _homeBtn = main->GenerateNormalButton(GameMainManager::GetCommonTxt("GoHome"), _homeAnchor, sized(_homeAnchor));
    _continueBtn = main->GenerateNormalButton({}, _continueAnchor, sized(_continueAnchor));
    _yesBtn = main->GenerateNormalButton(GameMainManager::GetCommonTxt("Yes"), _yesAnchor, sized(_yesAnchor));

    _noBtn->SetListener(Bind(this, [this] { StepOn(Step::Normal); }));
    // The first press opens the confirmation; a press while it is shown decides.
    _retireBtn->SetListener(Bind(this, [this] {
        if (_stepNow && _stepNow->Step != Step::RetireConfirm) {
            StepOn(Step::RetireConfirm);
        } else {
            Choose(Result::Retire);
        }
    }));
    _homeBtn->SetListener(Bind(this, [this] { Choose(Result::Home); }));
    // The same button is free or paid by page: on EnableFreeContinue it decides at once, on other
    // pages it first asks on ContinueConfirm.
    _continueBtn->SetListener(Bind(this, [this] {
        if (_stepNow && _stepNow->Step != Step::EnableFreeContinue) {
            StepOn(Step::ContinueConfirm);
        } else {
            Choose(Result::FreeContinue);
        }
    }));
    // Yes leaves the ranking page, and elsewhere accepts the paid continue.
    _yesBtn->SetListener(Bind(this, [this] {
        if (_stepNow && _stepNow->Step == Step::Ranking) {
            StepOn(Step::Normal);
        } else {
            Choose(Result::Continue);
        }
    }));

    _freeContinue = freeContinue;
    for (const DispStep& page : _dispSets) {
        page.Disp(false);
    }
    // Forgetting the old page makes StepOn show one even if its step is unchanged. StepOn comes
    // last because it reads the deadline, the choice and the Yes button set above.
    _stepNow = nullptr;
    Battle::Presentation::BattleAisacController::SetTensionDownForContinue();
    StepOn(Step::Normal);
}

// The first choice stands until Ready resets it, so presses made while the window closes change
// nothing.
void MultiContinueContents::Choose(Result result) {
    if (_deside == Result::None) {
        _deside = result;
    }
}

void MultiContinueContents::StepOn(Step step) {
    if (_deside != Result::None) {
        return;
    }
    // A request for the normal page turns into the free page once the deadline is reached; a
    // deadline of 100 counts as reached at exactly 100.
    if (step == Step::Normal && _freeContinue <= Now()) {
        step = Step::EnableFreeContinue;
    }
    if (_yesBtn) {
        // Set before the early return below, and set back to enabled for other pages, because the
        // ranking page uses Yes too.
        _yesBtn->SetEnable(!(step == Step::ContinueConfirm && _invalidContinue));
    }
    if (_stepNow && _stepNow->Step == step) {
        return;
    }
    if (_stepNow) {
        _stepNow->Disp(false);
    }
    // _stepNow points into _dispSets, so the vector must keep its elements in place while a page
    // is shown.
    const auto page = std::ranges::find(_dispSets, step, &DispStep::Step);
    _stepNow = page != _dispSets.end() ? &*page : nullptr;
    if (_stepNow) {
        _stepNow->Disp(true);
        if (OnTitleNameChange) {
            OnTitleNameChange(GameMainManager::GetCommonTxt(_stepNow->NameKey));
        }
    }
    Layout::RebuildNow(Owner());
}

void MultiContinueContents::EachFrame() {
    if (_deside != Result::None || !_stepNow) {
        return;
    }
    const Step step = _stepNow->Step;
    // The retire and ranking pages are not interrupted when the free continue comes due; going
    // back to Normal then lands on the free page.
    if (step != Step::Normal && step != Step::ContinueConfirm) {
        return;
    }
    const float now = Now();
    if (_freeContinue <= now) {
        StepOn(Step::Normal);
        return;
    }
    if (step == Step::Normal) {
        // Rounding up keeps the counter above zero while time is left: 89.2 seconds become 90 and
        // read 1:30.
        const int seconds = static_cast<int>(std::ceil(_freeContinue - now));
        _builder = Format("{0}:{1}", seconds / 60, seconds % 60);
        _freeCounter->SetText(_builder);
    }
}

void MultiContinueContents::OnRankingUpdate(const Message::RankingResponse& ranking) {
    if (!ranking.Players || ranking.Players->empty()) {
        return;
    }
    const int own = OwnUserId();
    const auto entry = std::ranges::find(*ranking.Players, own, &Entities::PlayerInfo::UserId);
    // A ranking without the own player clears the texts, while an empty one, turned away above,
    // leaves them alone. Rank 2 of 5 players reads 2/5.
    ApplyMyRank(entry != ranking.Players->end() ? &*entry : nullptr, static_cast<int>(ranking.Players->size()));
}

void MultiContinueContents::ApplyMyRank(const Entities::PlayerInfo* own, int players) {
    SetText(_ranking, own ? Format("{0}/{1}", own->Rank, players) : std::string());
    SetText(_contribution, own ? Format("{0}", own->Contribution) : std::string());
}

void MultiContinueContents::WhenDestroyed() {
    _itemDisp.Dispose();
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        for (const Ref<UIButtonObj>& button : {_homeBtn, _retireBtn, _continueBtn, _yesBtn, _noBtn}) {
            if (button) {
                main->ReleseButton(button);
            }
        }
    }
    if (const Ref<MultiEventManager> manager = MultiEventManager::Instance()) {
        manager->OnRankingUpdated.Remove(_rankingUpdated);
    }
    OnTitleNameChange = {};
    Battle::Presentation::BattleAisacController::SetTensionUpForContinue();
}

DESCRIBE(MultiContinueWindow) {
    FIELDS(_prefab);
}

void MultiContinueWindow::PlayIn(float continueTime) {
    // A receiver set before this call is lost, so callers assign OnResult afterwards.
    OnResult = {};
    _thread.Stop();
    _thread = StartRoutine(ProcMenu(continueTime));
}

void MultiContinueWindow::PlayOut() {
    // The receiver goes first and the routine is stopped before the window closes, because a
    // running ProcMenu takes a closed window as its end and would report None.
    OnResult = {};
    _thread.Stop();
    _thread = {};
    _contents = nullptr;
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        if (const Ref<CommonInfoWindow>& info = main->InfoWnd(); info && info->Owner().ActiveSelf()) {
            info->Close(true);
        }
    }
}

Routine MultiContinueWindow::ProcMenu(float continueTime) {
    const Ref<CommonInfoWindow> info = GameMainManager::Instance()->InfoWnd();
    info->SetEnableCloseBtn(false);
    const Ref<MultiContinueContents> contents = info->OpenCloneContents(" ", _prefab, false);
    _contents = contents;
    if (contents) {
        // The title handler has to be in place before Ready, whose first StepOn already sends a
        // title.
        contents->OnTitleNameChange = Bind(info.Get(), [info](const std::string& title) { info->SetTitle(title); });
        contents->Ready(continueTime, Quest);
    }
    // The wait also ends when the window is closed before a choice or no contents could be opened;
    // the result is then None.
    co_await While([info, contents] {
        return info && info->Owner().ActiveSelf() && contents &&
               contents->Deside() == MultiContinueContents::Result::None;
    });
    const MultiContinueContents::Result result = contents ? contents->Deside() : MultiContinueContents::Result::None;
    if (OnResult) {
        OnResult(result);
    }
    if (info && info->Owner().ActiveSelf()) {
        info->Close(true);
    }
    _contents = nullptr;
    // An empty handle makes Busy false.
    _thread = {};
}

} // namespace Tamsel::Multi
