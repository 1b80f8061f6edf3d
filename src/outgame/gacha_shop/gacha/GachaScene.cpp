/*
 * Readies the draw screen, fills its carousel and turns swipes into page positions. The server's
 * answer fills GachaIds and GachaSets, CollectPacks narrows the ids to the packs of the current
 * kind, and DispGachaList builds the pages from those. Three values describe the carousel:
 * GachaIndex is where it rests or where a drag began, DragIndex is the position on display, and
 * MoveIndex is the page that settling heads for. Whoever needs a fresh list clears
 * _gachaListUpdate, starts the request and waits for the flag. Disposal takes down what the
 * readying set up, so a return to the screen goes through the readying again.
 */
#include "outgame/gacha_shop/gacha/GachaScene.h"

#include "api/client/INetworkManager.h"
#include "api/quill/QuillPages.h"
#include "app/main/GameMainManager.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/gacha_shop/gacha/list/GachaEventTrigger.h"
#include "outgame/gacha_shop/gacha/list/GachaUI.h"
#include "outgame/gacha_shop/gacha/performance/GachaEffect.h"
#include "outgame/gacha_shop/gacha/prize/GachaPrizeWindow.h"
#include "outgame/gacha_shop/gacha/rates/GachaPercentageWindow.h"
#include "outgame/gacha_shop/gacha/tickets/GachaTicketListUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/SeManager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/TutorialManager.h"
#include "util/arguments/TamselDefine.h"

#include <cmath>

namespace Tamsel::Gacha {

namespace {
constexpr char HeaderKey[] = "Gacha";
// Seconds that the loading display stays up after the list has been built.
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
    // In the default rounding mode 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
    return static_cast<int>(std::nearbyint(position));
}

void GachaScene::AwakeScene() {
    _gachaEventTrigger->OnPointerMove = Bind(this, &GachaScene::OnSwipeMove);
    _gachaEventTrigger->OnPointerIdle = Bind(this, &GachaScene::OnSwipeIdle);
    _gachaUI->OnGachaSelected = Bind(this, &GachaScene::OnGachaSelected);
    _gachaUI->OnDetailDelected = Bind(this, &GachaScene::OnDetailSelected);
    _gachaUI->OnPercentageSelected = Bind(this, &GachaScene::OnPercentageSelected);
}

// The exact float comparison works because settling ends by assigning the whole page number. While
// the carousel passes 1.4, no page index matches and the tap is dropped.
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

// Runs for a first entry and for a return alike, so it resets every carousel value instead of
// relying on the initial ones.
Routine GachaScene::ReadyGacha(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    _prizeWnd->OnDispOneMoreButton = Bind(this, &GachaScene::SetOneMoreButton);
    // Cleared before the request starts, since the request raises it at its end. Clearing it
    // afterwards could wipe out that signal and leave the wait below without an end.
    _gachaListUpdate = false;
    if (const auto se = SeManager::Instance()) {
        // DisposeScene unloads this cue sheet, so each readying has to load it again.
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
    // Until the gacha tutorial has ended, a requested kind is ignored and the First kind is shown.
    // Without a tutorial manager the tutorial counts as done.
    const bool tutorialDone = !tutorial || tutorial->IsEnd(TutorialId::Gacha);
    if (tutorialDone && args && args->IsExist(TamselDefine::GachaType)) {
        const auto type = ParamArgumentsEx::Get<GachaDisplayType>(args, TamselDefine::GachaType);
        // A request for tickets only opens the panel; the carousel behind it keeps the Crew kind
        // set above.
        if (type == GachaDisplayType::Ticket) {
            UpdateTicketList(ParamArgumentsEx::Get<int>(args, TamselDefine::GachaId));
            _ticketsListUI->Owner().SetActive(true);
            _ticketsListUI->PlayIn();
        } else {
            _nowGachaType = type;
            // Kind to tab is written out here, while TypeOfTab goes from tab to kind by adding
            // one. A change in the order of the tabs or of GachaDisplayType concerns both.
            page = type == GachaDisplayType::Normal ? 2 : type == GachaDisplayType::Makina ? 1 : 0;
        }
    } else if (!tutorialDone) {
        _nowGachaType = GachaDisplayType::First;
    }
    co_await DispGachaList();
    _gachaUI->SetTabChanged(page);
    if (args && args->IsExist(TamselDefine::GachaId)) {
        const int gachaId = ParamArgumentsEx::Get<int>(args, TamselDefine::GachaId);
        // The search has to follow DispGachaList, which fills NowPacks. The offset of the match is
        // its page, so the third pack gives 2. A gacha of another kind is not among the packs, and
        // the carousel then starts at the first page.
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
    // Started but not awaited, so the readying can end while the list is still coming in.
    StartRoutine(StartGachaListAnimation("In"));
}

void GachaScene::OnTabChanged(int tab) {
    _nowGachaType = TypeOfTab(tab);
    // The position goes back to the first page before the rebuild, because DispGachaList builds
    // the list around GachaIndex.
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
    // A draw still under way is stopped before the windows it works on are taken down. The stopped
    // routine no longer reaches its own HidePrize, which is why the overlap window entry is
    // removed further below.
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
    // A screen left by the back key stays loaded until the next replace; hidden, its sky no longer covers the screen
    // that comes back.
    Owner().SetActive(false);
}

void GachaScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    // Being replaced takes the same teardown as leaving, so nothing of the list is kept for
    // Resume.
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
    // Returns without waiting for the answer; _gachaListUpdate tells when the request is over.
    StartRoutine(RequestGachaList());
}

Routine GachaScene::RequestGachaList() {
    // The reply lambda and this routine share the cell: the lambda fills it, and it is read once
    // the sending has ended.
    const Cell<std::shared_ptr<GachaMasterResponse>> answer;
    co_await GameMainManager::Instance()->SendRequest<GachaMasterResponse>(
        [](INetworkManager& api, auto reply) { api.GetGachaData(reply); },
        [answer](std::shared_ptr<GachaMasterResponse> response) { answer.Set(std::move(response)); });
    // Without an answer the list stays as it was.
    if (const auto response = *answer) {
        GachaSets = response->GachaSets;
        GachaIds.clear();
        for (const GachaSetResponse& entry : GachaSets) {
            // A gacha can come with several sets, but its id is listed once, in the order of first
            // appearance: entries for 5, 7 and 5 give the ids 5 and 7. GachaSets keeps all three.
            if (std::ranges::find(GachaIds, entry.GachaId) == GachaIds.end()) {
                GachaIds.push_back(entry.GachaId);
            }
        }
    }
    // Raised without an answer too, or the routines that wait for it would hang after a failed
    // request.
    _gachaListUpdate = true;
}

void GachaScene::CollectPacks() {
    NowPacks.clear();
    const auto& gachas = MasterManager::Current().GachaItem;
    for (const int id : GachaIds) {
        const auto pack = gachas ? (*gachas)[id] : nullptr;
        // Ids without a pack in the master data are skipped, as are those of other kinds, so a
        // page number is an offset into NowPacks and not into GachaIds.
        if (pack && pack->gachaDisplayType == _nowGachaType) {
            NowPacks.push_back(pack);
        }
    }
    // A list that shrank must not leave the carousel past its last page.
    const float last = static_cast<float>(std::max(0, static_cast<int>(NowPacks.size()) - 1));
    // Three packs make 2 the last page, so a position of 4 becomes 2. For an empty list the max
    // above keeps the upper bound at 0; a bound of -1 would lie below the lower one, which
    // std::clamp does not allow.
    GachaIndex = std::clamp(GachaIndex, 0.0f, last);
    DragIndex = std::clamp(DragIndex, 0.0f, last);
    MoveIndex = std::clamp(MoveIndex, 0, static_cast<int>(last));
}

Routine GachaScene::DispGachaList() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The packs are collected first because this also clamps GachaIndex, from which the start page
    // below is taken.
    CollectPacks();
    co_await _gachaUI->Init(NowPacks, GachaSets, NearestPage(GachaIndex));
    co_await Until([this] { return _gachaUI->Initialized(); });
    SetGachaHeaderItem(NearestPage(GachaIndex));
    SetGachaPosition(GachaIndex);
    // An open ticket panel is built from GachaIds as well, so it is refreshed along with the
    // carousel.
    if (_ticketsListUI->Owner().ActiveInHierarchy()) {
        UpdateTicketList(0);
    }
    ItemIconDistributor::Apply();
    co_await Seconds(LoadingGrace);
    main->SetNowLoading(false);
}

Routine GachaScene::TabChange() {
    // The old pages leave before DispGachaList replaces them, and the new ones come in only when
    // they are complete.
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

// Picks the ticket packs whatever kind the carousel shows, so the panel works over any tab. Its
// draws go straight to BegineRoundGacha, without the check for a page at rest that OnGachaSelected
// makes.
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
    // Only negative pages are turned away here; the upper end relies on the clamping of the
    // carousel values.
    if (index >= 0) {
        _gachaUI->SetGachaHeaderItem(index);
    }
}

void GachaScene::SetGachaPosition(float index) {
    _gachaUI->SetGachaPosition(index);
}

// Sets all three values to agree and marks the carousel idle, so the next OnSwipeIdle leaves even
// a position between two pages alone.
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
    // With the default of 2 the pick-up changes about every two seconds. The time is refilled in
    // full, without carrying over what the last frame overshot.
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
    // GachaIndex stays put during the drag, so value counts from where the drag began. At page 1
    // with a sensitivity of 300, a value of -90 gives 1.3 and one of 600 gives -1, which is
    // clamped to 0.
    DragIndex = std::clamp(GachaIndex - value / _gachaSensitivity, 0.0f, last);
    // The target is the next whole page in the direction of the drag, however short the drag was:
    // 1.3 heads for 2, and 0.7 for 0.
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
        // From 1.3 towards 2 with a sensitivity of 10, this step adds 0.07 and 0.01 and reaches
        // 1.38. The share alone would keep shrinking before the target; the fixed part carries the
        // position past it, where it is set to the exact page.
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
    // The resting position follows each step, so a drag that interrupts the settling starts from
    // what is on display.
    GachaIndex = DragIndex;
    SetGachaHeaderItem(NearestPage(GachaIndex));
    SetGachaPosition(DragIndex);
}

} // namespace Tamsel::Gacha
