#include "outgame/gacha_shop/gacha/GachaScene.h"

#include "api/client/INetworkManager.h"
#include "api/quill/QuillPages.h"
#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "app/settings/IApplicationSettingManager.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "outgame/gacha_shop/gacha/list/GachaEventTrigger.h"
#include "outgame/gacha_shop/gacha/list/GachaUI.h"
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"
#include "outgame/gacha_shop/gacha/prize/GachaPrizeWindow.h"
#include "outgame/gacha_shop/gacha/rates/GachaPercentageWindow.h"
#include "outgame/gacha_shop/gacha/tickets/GachaTicketListUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/SeManager.h"
#include "story/tutorial/TutorialManager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/operations/Answers.h"

#include <cmath>

namespace Tamsel::Gacha {

namespace {
constexpr char HeaderKey[] = "Gacha";
constexpr float RefreshDelay = 3;
constexpr float LoadingGrace = 0.5f;
/// Each frame of settling covers this much of a page besides its share of what is left.
constexpr float SettleStep = 0.01f;
} // namespace

DESCRIBE(GachaScene) {
    FIELDS(_gachaUI, _gachaUpperUI, _prizeWnd, _screenAnimatorCtrl, _gachaPercentageWindow, _upperCanvas,
           _gachaEventTrigger, _gachaPerformancePrefab, _gachaPerformanceAnchor, _gachaResultMask, _oneMoreButton,
           _closeButton, _ticketsButton, _ticketsListUI);
    OPTIONAL_FIELDS(_gachaSensitivity, _gachaSwipeSensitivity, PickUpChangeTime);
    type.States("_screenAnimatorCtrl", {"In", "Out", "OutLoop"});
}

int GachaScene::NearestPage(float position) {
    return static_cast<int>(std::nearbyint(position));
}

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

void GachaScene::AwakeScene() {
    _gachaEventTrigger->OnPointerMove = Bind(this, &GachaScene::OnSwipeMove);
    _gachaEventTrigger->OnPointerIdle = Bind(this, &GachaScene::OnSwipeIdle);
    _gachaUI->OnGachaSelected = Bind(this, &GachaScene::OnGachaSelected);
    _gachaUI->OnDetailDelected = Bind(this, &GachaScene::OnDetailSelected);
    _gachaUI->OnPercentageSelected = Bind(this, &GachaScene::OnPercentageSelected);
}

void GachaScene::OnGachaSelected(int pageIndex, std::shared_ptr<const GachaPattern> pattern) {
    // Only the page at rest in the centre draws.
    if (GachaIndex == static_cast<float>(pageIndex)) {
        BegineRoundGacha(std::move(pattern));
    }
}

void GachaScene::OnDetailSelected(int gachaId) {
    const auto& gachas = MasterManager::Current().GachaItem;
    const auto row = gachas ? FirstRow(gachas->GachaMaster, &GachaMaster::GachaId, gachaId) : nullptr;
    if (!row) {
        return;
    }
    const auto& settings = GameMainManager::Instance()->ApplicationSettingManager();
    QuillWebView::Show(GameMainManager::GetCommonTxt("gachaDetailHeader"),
                       settings
                           ? settings->GetNoticeURL(std::to_string(row->TestPageIndex), std::to_string(row->PageIndex))
                           : std::string());
}

Routine GachaScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    co_await ReadyGacha(std::move(args));
}

Routine GachaScene::ReadyGacha(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    _prizeWnd->OnDispOneMoreButton = Bind(this, &GachaScene::SetOneMoreButton);
    _gachaListUpdate = false;
    if (const auto se = SeManager::Instance()) {
        se->LoadCueSheet(SeCategory::GACHA);
    }
    UpdateGachaList();
    co_await Until([this] { return _gachaListUpdate; });

    GachaIndex = 0;
    DragIndex = 0;
    MoveIndex = 0;
    _pickUpChangeTime = PickUpChangeTime;
    _nowGachaType = GachaDisplayType::Crew;
    int page = 0;
    _gachaUI->Owner().SetActive(true);
    _gachaUpperUI->SetActive(true);
    _upperCanvas->SetActive(false);
    _gachaUI->SetLock(true);
    _prizeWnd->SetLock(true);

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const bool tutorialDone = !tutorial || tutorial->IsEnd(TutorialId::Gacha);
    if (tutorialDone && args && args->IsExist(TamselDefine::GachaType)) {
        const auto type = ParamArgumentsEx::Get<GachaDisplayType>(args, TamselDefine::GachaType);
        if (type == GachaDisplayType::Ticket) {
            UpdateTicketList(ParamArgumentsEx::Get<int>(args, TamselDefine::GachaId));
            _ticketsListUI->Owner().SetActive(true);
            _ticketsListUI->PlayIn();
        } else {
            _nowGachaType = type;
            page = type == GachaDisplayType::Normal ? 2 : type == GachaDisplayType::Makina ? 1 : 0;
        }
    } else if (!tutorialDone) {
        _nowGachaType = GachaDisplayType::First;
    }
    co_await DispGachaList();
    _gachaUI->SetTabChanged(page);
    if (args && args->IsExist(TamselDefine::GachaId)) {
        const int gachaId = ParamArgumentsEx::Get<int>(args, TamselDefine::GachaId);
        const auto found = std::ranges::find(NowPacks, gachaId, &GachaMasterPack::GachaID);
        if (found != NowPacks.end()) {
            GachaIndex = static_cast<float>(found - NowPacks.begin());
            DragIndex = GachaIndex;
            MoveIndex = NearestPage(GachaIndex);
            SetGachaHeaderItem(NearestPage(GachaIndex));
            SetGachaPosition(GachaIndex);
        } else {
            GachaIndex = 0;
        }
    }
    _gachaUI->OnTabChanged = Bind(this, &GachaScene::OnTabChanged);
    _gachaUI->OnGemChargeSelected = Bind(this, &GachaScene::OpenGemPurchaseCanvas);
    _ticketsButton.SetListener(Bind(this, [this] {
        UpdateTicketList(0);
        _ticketsListUI->Owner().SetActive(true);
        _ticketsListUI->PlayIn();
    }));
    StartRoutine(StartGachaListAnimation("In"));
}

void GachaScene::OnTabChanged(int tab) {
    _nowGachaType = TypeOfTab(tab);
    GachaIndex = 0;
    DragIndex = 0;
    MoveIndex = 0;
    StartRoutine(TabChange());
}

void GachaScene::StartScene() {
    HomeSceneCommon::StartScene();
    _gachaUI->SetLock(false);
    _prizeWnd->SetLock(false);
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

void GachaScene::DisposeScene() {
    StopThread();
    _gachaUI->Dispose();
    _prizeWnd->DisposeIcons();
    _ticketsListUI->Dispose();
    // A play shows its node, so the hiding comes after.
    _gachaPercentageWindow->Play("OutLoop");
    _gachaPercentageWindow->Owner().SetActive(false);
    _screenAnimatorCtrl->Play("OutLoop");
    _gachaUI->Owner().SetActive(false);
    _gachaUpperUI->SetActive(false);
    _upperCanvas->SetActive(false);
    _ticketsListUI->Owner().SetActive(false);
    DestroyRateBlocks();
    OverlapWindowCtrl::RemoveOverlapWindow(Ref<Component>(this));
    if (const auto se = SeManager::Instance()) {
        se->UnloadCueSheet(SeCategory::GACHA);
    }
}

void GachaScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    DisposeScene();
}

void GachaScene::Pause() {
    HomeSceneCommon::Pause();
}

Routine GachaScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    co_await ReadyGacha(std::move(args));
    // No start follows a return to the screen, so the return ends as the start would: with the list and the prize
    // window free again, which the readying has locked.
    _gachaUI->SetLock(false);
    _prizeWnd->SetLock(false);
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

bool GachaScene::InteraptBackButton() {
    return false;
}

// The list

void GachaScene::UpdateGachaList() {
    StartRoutine(RequestGachaList());
}

Routine GachaScene::RequestGachaList() {
    const Cell<std::shared_ptr<GachaMasterResponse>> answer;
    co_await GameMainManager::Instance()->SendRequest<GachaMasterResponse>(
        [](INetworkManager& api, auto reply) { api.GetGachaData(reply); },
        [answer](std::shared_ptr<GachaMasterResponse> response) { answer.Set(std::move(response)); });
    // Without an answer the list stays as it was.
    if (const auto response = *answer) {
        GachaSets = response->GachaSets;
        GachaIds.clear();
        for (const GachaSetResponse& entry : GachaSets) {
            if (std::ranges::find(GachaIds, entry.GachaId) == GachaIds.end()) {
                GachaIds.push_back(entry.GachaId);
            }
        }
    }
    _gachaListUpdate = true;
}

void GachaScene::CollectPacks() {
    NowPacks.clear();
    const auto& gachas = MasterManager::Current().GachaItem;
    for (const int id : GachaIds) {
        const auto pack = gachas ? (*gachas)[id] : nullptr;
        if (pack && pack->gachaDisplayType == _nowGachaType) {
            NowPacks.push_back(pack);
        }
    }
    // A list that shrank must not leave the carousel past its last page.
    const float last = static_cast<float>(std::max(0, static_cast<int>(NowPacks.size()) - 1));
    GachaIndex = std::clamp(GachaIndex, 0.0f, last);
    DragIndex = std::clamp(DragIndex, 0.0f, last);
    MoveIndex = std::clamp(MoveIndex, 0, static_cast<int>(last));
}

Routine GachaScene::DispGachaList() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    CollectPacks();
    co_await _gachaUI->Init(NowPacks, GachaSets, NearestPage(GachaIndex));
    co_await Until([this] { return _gachaUI->Initialized(); });
    SetGachaHeaderItem(NearestPage(GachaIndex));
    SetGachaPosition(GachaIndex);
    if (_ticketsListUI->Owner().ActiveInHierarchy()) {
        UpdateTicketList(0);
    }
    ItemIconDistributor::Apply();
    co_await Seconds(LoadingGrace);
    main->SetNowLoading(false);
}

Routine GachaScene::TabChange() {
    co_await StartGachaListAnimation("Out");
    co_await DispGachaList();
    co_await StartGachaListAnimation("In");
}

Routine GachaScene::StartGachaListAnimation(std::string state) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    co_await _screenAnimatorCtrl->PlayToEnd(std::move(state));
    main->SetNowLoading(false);
}

void GachaScene::UpdateTicketList(int focusGachaId) {
    std::vector<std::shared_ptr<const GachaMasterPack>> packs;
    const auto& gachas = MasterManager::Current().GachaItem;
    for (const int id : GachaIds) {
        const auto pack = gachas ? (*gachas)[id] : nullptr;
        if (pack && pack->gachaDisplayType == GachaDisplayType::Ticket) {
            packs.push_back(pack);
        }
    }
    _ticketsListUI->Init(packs, focusGachaId);
    _ticketsListUI->OnDetailBtn = Bind(this, &GachaScene::OnDetailSelected);
    _ticketsListUI->OnParcentageBtn = Bind(this, &GachaScene::OnPercentageSelected);
    _ticketsListUI->OnRolling = Bind(this, &GachaScene::BegineRoundGacha);
    ItemIconDistributor::Apply();
}

void GachaScene::SetGachaHeaderItem(int index) {
    if (index >= 0) {
        _gachaUI->SetGachaHeaderItem(index);
    }
}

void GachaScene::SetGachaPosition(float index) {
    _gachaUI->SetGachaPosition(index);
}

void GachaScene::SetCarousel(float index) {
    GachaIndex = index;
    DragIndex = index;
    MoveIndex = NearestPage(index);
    _gachaSwipeState = GachaSwipeState::Idle;
    SetGachaPosition(index);
}

void GachaScene::EachFrame() {
    ChangePickUp();
}

void GachaScene::ChangePickUp() {
    if (_pickUpChangeTime <= 0) {
        _pickUpChangeTime = PickUpChangeTime;
        _gachaUI->ChangePickUp();
    }
    _pickUpChangeTime -= Time::Delta();
}

// The carousel

void GachaScene::OnSwipeMove(float value) {
    _gachaSwipeState = GachaSwipeState::Drag;
    const float last = static_cast<float>(std::max(0, _gachaUI->PageCount() - 1));
    DragIndex = std::clamp(GachaIndex - value / _gachaSensitivity, 0.0f, last);
    if (DragIndex > GachaIndex) {
        MoveIndex = static_cast<int>(std::ceil(DragIndex));
    } else if (DragIndex < GachaIndex) {
        MoveIndex = static_cast<int>(std::floor(DragIndex));
    } else {
        MoveIndex = NearestPage(DragIndex);
    }
    SetGachaHeaderItem(NearestPage(GachaIndex));
    SetGachaPosition(DragIndex);
}

void GachaScene::OnSwipeIdle(float /*value*/) {
    if (_gachaSwipeState == GachaSwipeState::Idle) {
        return;
    }
    _gachaSwipeState = GachaSwipeState::Move;
    const float target = static_cast<float>(MoveIndex);
    if (DragIndex < target) {
        DragIndex += (target - DragIndex) / _gachaSwipeSensitivity + SettleStep;
        if (DragIndex >= target) {
            DragIndex = target;
            _gachaSwipeState = GachaSwipeState::Idle;
        }
    } else if (DragIndex > target) {
        DragIndex += (target - DragIndex) / _gachaSwipeSensitivity - SettleStep;
        if (DragIndex <= target) {
            DragIndex = target;
            _gachaSwipeState = GachaSwipeState::Idle;
        }
    } else {
        DragIndex = target;
        _gachaSwipeState = GachaSwipeState::Idle;
    }
    GachaIndex = DragIndex;
    SetGachaHeaderItem(NearestPage(GachaIndex));
    SetGachaPosition(DragIndex);
}

// The draw

void GachaScene::BegineRoundGacha(std::shared_ptr<const GachaPattern> gacha) {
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
    _oneMoreButton.SetActive(value && response && response->Continuous);
    _closeButton.SetActive(value);
}

void GachaScene::HidePrize() {
    _upperCanvas->SetActive(false);
    _prizeWnd->Owner().SetActive(false);
    OverlapWindowCtrl::RemoveOverlapWindow(Ref<Component>(this));
}

void GachaScene::PressPrize() {
    _prizeWnd->SetPressed(true);
}

Routine GachaScene::RoundGacha(std::shared_ptr<const GachaPattern> gacha) {
    _gachaUI->SetLock(true);
    _prizeWnd->SetLock(true);
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto& user = main->UserData();
    const int have = user->GetHaveItemFacade(gacha->ItemID);
    std::shared_ptr<UserData::UserGachaResponse> response;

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
            response = *answer;
            if (!response || response->Adds.empty()) {
                // An answer that could not be read, or that names no prize, goes no further than the message: there
                // is nothing to reveal or to show in the prize window.
                main->ShowInvalidDataError();
                response = nullptr;
            }
        }
    } else if (gacha->ItemID.Category() == ItemCategory::Gem) {
        const Cell<bool> buy;
        co_await main->ShowDialogYN("Quarzelが不足しています", "Quarzelを購入しますか？",
                                    [buy](bool yes) { buy.Set(yes); });
        if (*buy) {
            OpenGemPurchaseCanvas();
        }
    } else {
        co_await main->ShowDialogOK("", GameMainManager::GetCommonTxt("NotEnoughItem"));
    }

    if (response) {
        if (_nowGachaType == GachaDisplayType::First) {
            if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
                tutorial->Clear(TutorialId::Gacha);
            }
        }
        _oneMoreButton.SetListener(Bind(this, [this, gacha] {
            BegineRoundGacha(gacha);
            PressPrize();
        }));
        _closeButton.SetListener(Bind(this, &GachaScene::PressPrize));
        _gachaResultMask->SetActive(true);
        OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this), [self = Ref(this)] {
            if (self) {
                self->PressPrize();
            }
            return true;
        });
        _prizeWnd->Owner().SetActive(true);
        _upperCanvas->SetActive(true);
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
        if (_nowGachaType == GachaDisplayType::First) {
            _nowGachaType = GachaDisplayType::Crew;
        }
        co_await DispGachaList();
        co_await Until([this] { return _gachaUI->Initialized(); });
        SetGachaPosition(GachaIndex);
        ItemIconDistributor::Apply();
        co_await _prizeWnd->ShowPrize(gacha, response);
    }
    // Every way out leaves the list usable and the back key free.
    HidePrize();
    _gachaUI->SetLock(false);
    MainThread = nullptr;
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
    std::vector<ItemID> items;
    for (const UserItemDataResponse& added : response->Adds) {
        items.push_back(added.ItemID);
    }
    _gachaPerformance->LotteryEffectPrevLever(gacha->GachaID(), top, response->Adds.size() == 1, count, false);
    _gachaPerformance->LotteryEffectFollowLever(gacha->GachaID(), std::move(items));
    _gachaPerformance->SetNewFlg(*response);
    _gachaPerformance->SetPrevTrigger();
}

// The rates window

void GachaScene::OnPercentageSelected(int gachaId) {
    StartRoutine(OpenRates(gachaId));
}

Routine GachaScene::OpenRates(int gachaId) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    const Cell<std::shared_ptr<GachaRateResponse>> answer;
    co_await main->SendRequest<GachaRateResponse>(
        [gachaId](INetworkManager& api, auto reply) { api.GetGachaRate(gachaId, reply); },
        [answer](std::shared_ptr<GachaRateResponse> response) { answer.Set(std::move(response)); });
    main->SetNowLoading(false);
    const auto rates = *answer;
    if (!rates) {
        main->ShowMessage(GameMainManager::GetCommonTxt("NotGetGachaProbability"), -1);
        co_return;
    }
    DestroyRateBlocks();
    _gachaPercentageWindow->Owner().SetActive(true);
    _gachaPercentageWindow->Play("In");
    BuildRates(*rates);
    _gachaPercentageWindow->OnTapArea = Bind(this, &GachaScene::CloseRates);
}

void GachaScene::BuildRates(const GachaRateResponse& rates) {
    const Ref<Node> anchor = _gachaPercentageWindow->UiParentAnchor();
    for (const GachaRarityTableDto& table : rates.RarityTables) {
        const Ref<GachaRarityProbabilityArea> area = Instantiate(_gachaPercentageWindow->RarityAreaPrefab(), anchor);
        area->SetText(table.Title);
        Instantiate(area->DetailPrefab(), area->DetailAnchor())
            ->SetText(GameMainManager::GetCommonTxt("Rarity"), GameMainManager::GetCommonTxt("Probability"));
        for (const GachaRarityRateDto& rate : table.Rates) {
            Instantiate(area->DetailPrefab(), area->DetailAnchor())->SetInfo(rate.Rarity, rate.Rate);
        }
        _rarityAreaList.push_back(area);
    }
    for (const GachaItemTableDto& table : rates.ItemTables) {
        const Ref<GachaProbabilityArea> area = Instantiate(_gachaPercentageWindow->ProbabilityAreaPrefab(), anchor);
        area->SetText(table.Title);
        Instantiate(area->DetailPrefab(), area->DetailAnchor())
            ->SetText(GameMainManager::GetCommonTxt("Rarity"), GameMainManager::GetCommonTxt("Name"),
                      GameMainManager::GetCommonTxt("Attribute"), GameMainManager::GetCommonTxt("Probability"));
        for (const GachaItemRateDto& rate : table.Rates) {
            const Ref<GachaProbabilityDetailUI> row = Instantiate(area->DetailPrefab(), area->DetailAnchor());
            row->SetInfo(rate.Rarity, rate.Name, rate.Element, rate.Role, rate.Rate);
            if (rate.Up) {
                row->SetPickUp();
            }
        }
        _probabilityAreaList.push_back(area);
    }
    if (!rates.Captions.empty()) {
        const Ref<GachaCaptionArea> area = Instantiate(_gachaPercentageWindow->CaptionAreaPrefab(), anchor);
        for (const std::string& caption : rates.Captions) {
            Instantiate(area->DetailPrefab(), area->CaptionDetailAnchor())->SetCaption(caption);
        }
        _captionAreaList.push_back(area);
    }
}

void GachaScene::CloseRates() {
    _gachaPercentageWindow->OnTapArea = nullptr;
    _gachaPercentageWindow->Play("Out");
    _gachaPercentageWindow->OnAnimationEnd().Add(Bind(this, [this] {
        _gachaPercentageWindow->Owner().SetActive(false);
        DestroyRateBlocks();
    }));
}

void GachaScene::DestroyRateBlocks() {
    const auto destroyAll = [](auto& list) {
        for (const auto& block : list) {
            if (block) {
                Destroy(block->Owner());
            }
        }
        list.clear();
    };
    destroyAll(_rarityAreaList);
    destroyAll(_probabilityAreaList);
    destroyAll(_captionAreaList);
}

} // namespace Tamsel::Gacha
