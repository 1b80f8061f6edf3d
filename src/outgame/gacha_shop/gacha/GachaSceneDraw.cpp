/*
 * Carries a draw from the question about its price to the prizes. BegineRoundGacha keeps one
 * routine in MainThread; that routine has ConfirmAndDraw settle payment and request, and passes to
 * ShowDrawn only when the result cell has been filled. ShowDrawn opens the prize window, lets the
 * performance run for kinds other than Normal, reloads the list meanwhile and then waits on the
 * prizes. HidePrize undoes the window, the canvas and the overlap entry at the end.
 */
#include "outgame/gacha_shop/gacha/GachaScene.h"

#include "app/main/GameMainManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "outgame/gacha_shop/gacha/list/GachaUI.h"
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"
#include "outgame/gacha_shop/gacha/prize/GachaPrizeWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/TutorialManager.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Gacha {

namespace {
// Seconds between the opening of the prize display and the reload of the list.
constexpr float RefreshDelay = 3;
} // namespace

// The two loops measure differently: if the performance rates an equipment of rarity 5 as 4, it
// can raise the top to 4 without being counted, so the count can be 0. An empty list gives N and
// 0.
std::pair<Rarity, int> GachaScene::TopRarity(const std::vector<UserItemDataResponse>& adds) {
    int top = static_cast<int>(Rarity::N);
    for (const UserItemDataResponse& added : adds) {
        top = std::max(top, GachaEffect::PresentationRarity(added.ItemID));
    }
    // As it stands: equipment is not stepped down for the count.
    int count = 0;
    for (const UserItemDataResponse& added : adds) {
        count += static_cast<int>(ItemIDEx::GetRarity(static_cast<const ItemID&>(added.ItemID))) == top ? 1 : 0;
    }
    return {static_cast<Rarity>(top), count};
}

void GachaScene::BegineRoundGacha(std::shared_ptr<const GachaPattern> gacha) {
    // At most one draw runs at a time. The stopped routine skips its closing steps, and the new
    // one does them at its own end.
    StopThread();
    MainThread = StartRoutine(RoundGacha(std::move(gacha)));
}

void GachaScene::StopThread() {
    MainThread.Stop();
    MainThread = nullptr;
}

void GachaScene::OpenGemPurchaseCanvas() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->OpenPurchaseUI();
    }
}

void GachaScene::SetOneMoreButton(std::shared_ptr<const UserData::UserGachaResponse> response, bool value) {
    // Another draw is offered only for an answer marked Continuous, while closing depends on value
    // alone, so the window can be closed after a draw that cannot be repeated.
    _oneMoreButton.SetActive(value && response && response->Continuous);
    _closeButton.SetActive(value);
}

void GachaScene::HidePrize() {
    _upperCanvas->SetActive(false);
    _prizeWnd->Owner().SetActive(false);
    OverlapWindowCtrl::RemoveOverlapWindow(Ref<Component>(this));
}

void GachaScene::PressPrize() {
    // Shared by both buttons and the overlap window entry; it only marks the window as pressed,
    // and the hiding is left to the end of RoundGacha.
    _prizeWnd->SetPressed(true);
}

Routine GachaScene::RoundGacha(std::shared_ptr<const GachaPattern> gacha) {
    _gachaUI->SetLock(true);
    _prizeWnd->SetLock(true);
    const Cell<std::shared_ptr<UserData::UserGachaResponse>> drawn;
    co_await ConfirmAndDraw(gacha, drawn);
    // The cell is still empty when the player declined, could not pay, or got an answer without
    // prizes.
    if (const std::shared_ptr<UserData::UserGachaResponse> response = *drawn) {
        co_await ShowDrawn(gacha, response);
    }
    // Every way out leaves the list usable and the back key free.
    HidePrize();
    _gachaUI->SetLock(false);
    // The handle is dropped as the last step, once the list has been unlocked.
    MainThread = nullptr;
}

Routine GachaScene::ConfirmAndDraw(std::shared_ptr<const GachaPattern> gacha,
                                   Cell<std::shared_ptr<UserData::UserGachaResponse>> result) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto& user = main->UserData();
    const int have = user->GetHaveItemFacade(gacha->ItemID);
    // Holding exactly the price is enough: 5 of 5 leads to the question, 4 of 5 to the branches
    // below.
    if (have >= gacha->Need()) {
        const Cell<bool> confirmed;
        if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
            co_await common->OpenItemConsumptionWindow(gacha->ItemID, gacha->Need(),
                                                       [confirmed](bool yes) { confirmed.Set(yes); });
        }
        if (*confirmed) {
            const Cell<std::shared_ptr<UserData::UserGachaResponse>> answer;
            co_await user->RoundGacha(
                gacha->GachaID(), gacha->SetID(), gacha->PatternID(),
                [answer](std::shared_ptr<UserData::UserGachaResponse> drawn) { answer.Set(std::move(drawn)); });
            const std::shared_ptr<UserData::UserGachaResponse> response = *answer;
            if (!response || response->Adds.empty()) {
                // An answer that could not be read, or that names no prize, goes no further than the message: there
                // is nothing to reveal or to show in the prize window.
                main->ShowInvalidDataError();
            } else {
                result.Set(response);
            }
        }
    } else if (gacha->ItemID.Category() == ItemCategory::Gem) {
        const Cell<bool> buy;
        co_await main->ShowDialogYN("Quarzelが不足しています", "Quarzelを購入しますか？",
                                    [buy](bool yes) { buy.Set(yes); });
        // A purchase does not resume the draw. The result stays empty, so this routine ends and
        // the player starts the draw anew.
        if (*buy) {
            OpenGemPurchaseCanvas();
        }
    } else {
        co_await main->ShowDialogOK("", GameMainManager::GetCommonTxt("NotEnoughItem"));
    }
}

Routine GachaScene::ShowDrawn(std::shared_ptr<const GachaPattern> gacha,
                              std::shared_ptr<UserData::UserGachaResponse> response) {
    if (_nowGachaType == GachaDisplayType::First) {
        if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
            tutorial->Clear(TutorialId::Gacha);
        }
    }
    // The listener holds its own pointer to the pattern, so the same draw can be repeated after
    // the reload below has replaced the packs.
    _oneMoreButton.SetListener(Bind(this, [this, gacha] {
        BegineRoundGacha(gacha);
        PressPrize();
    }));
    _closeButton.SetListener(Bind(this, &GachaScene::PressPrize));
    _gachaResultMask->SetActive(true);
    OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this), [self = Ref(this)] {
        // The entry may be called when the scene no longer exists, hence the check before use.
        if (self) {
            self->PressPrize();
        }
        return true;
    });
    _prizeWnd->Owner().SetActive(true);
    _upperCanvas->SetActive(true);
    // Normal draws have no performance, so the prize window is unlocked and the mask removed at
    // once. For the other kinds OnFinished does both in PerformGacha.
    if (_nowGachaType == GachaDisplayType::Normal) {
        _prizeWnd->SetLock(false);
        _gachaResultMask->SetActive(false);
        _prizeWnd->ShowPrizeReady(response);
    } else {
        PerformGacha(gacha, response);
    }
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->UpdateUserData();
    }
    SetGachaHeaderItem(NearestPage(GachaIndex));
    co_await Seconds(RefreshDelay);

    _gachaListUpdate = false;
    UpdateGachaList();
    co_await Until([this] { return _gachaListUpdate; });
    // The kind changes after the choice of performance above, which still needs First, and before
    // DispGachaList, which collects the packs by kind.
    if (_nowGachaType == GachaDisplayType::First) {
        _nowGachaType = GachaDisplayType::Crew;
    }
    co_await DispGachaList();
    co_await Until([this] { return _gachaUI->Initialized(); });
    SetGachaPosition(GachaIndex);
    ItemIconDistributor::Apply();
    // Awaited, because RoundGacha hides the window as soon as this routine returns.
    co_await _prizeWnd->ShowPrize(gacha, response);
}

void GachaScene::PerformGacha(std::shared_ptr<const GachaPattern> gacha,
                              std::shared_ptr<const UserData::UserGachaResponse> response) {
    if (_gachaPerformancePrefab) {
        _gachaPerformance = Instantiate(_gachaPerformancePrefab, _gachaPerformanceAnchor);
    }
    if (!_gachaPerformance) {
        return;
    }
    _gachaPerformance->StartAnimation();
    _gachaPerformance->OnFinished = Bind(this, [this] {
        _prizeWnd->SetLock(false);
        _gachaResultMask->SetActive(false);
    });
    const auto [top, count] = TopRarity(response->Adds);
    // The effect takes over a list of its own, as the response is still needed for the prize
    // window.
    std::vector<ItemID> items;
    for (const UserItemDataResponse& added : response->Adds) {
        items.push_back(added.ItemID);
    }
    _gachaPerformance->LotteryEffectPrevLever(gacha->GachaID(), top, response->Adds.size() == 1, count, false);
    _gachaPerformance->LotteryEffectFollowLever(gacha->GachaID(), std::move(items));
    _gachaPerformance->SetNewFlg(*response);
    // The trigger comes last, after the rarity, the items and the new flags have been handed over.
    _gachaPerformance->SetPrevTrigger();
}

} // namespace Tamsel::Gacha
