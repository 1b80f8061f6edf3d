#pragma once

#include "api/records/GachaRecords.h"
#include "masterdata/enums/ShopEnums.h"
#include "outgame/gacha_shop/gacha/list/GachaScreenUI.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "userdata/UserData.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Gacha {

class GachaEffect;
class GachaEventTrigger;
class GachaPercentageWindow;
class GachaPrizeWindow;
class GachaRarityProbabilityArea;
class GachaProbabilityArea;
class GachaCaptionArea;
class GachaTicketListUI;
class GachaUI;

ENUM(GachaSwipeState, int32_t, Idle, Drag, Move);

/// The draws: the gachas of one kind as a carousel of pages under three tabs, the ticket gachas in a panel, each
/// one's rates and detail page, and a draw from the payment to the prizes, through the draw performance.
class GachaScene final : public Home::HomeSceneBase<GachaScene> {
    DESCRIBED(GachaScene, Component);

public:
    /// Nearest whole page, a half going to the even one.
    static int NearestPage(float position);
    /// The kind that a tab shows, and back.
    static GachaDisplayType TypeOfTab(int tab) { return static_cast<GachaDisplayType>(tab + 1); }
    /// The highest rarity of a draw on the performance's scale, and how many prizes have that rarity as it stands.
    static std::pair<Rarity, int> TopRarity(const std::vector<UserItemDataResponse>& adds);

    void AwakeScene() override;
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;
    bool InteraptBackButton() override;

    void BegineRoundGacha(std::shared_ptr<const GachaPattern> gacha);
    void StopThread();
    void OpenGemPurchaseCanvas();
    void SetOneMoreButton(std::shared_ptr<const UserData::UserGachaResponse> response, bool value);
    void UpdateGachaList();
    void UpdateTicketList(int focusGachaId);
    void SetGachaHeaderItem(int index);
    void SetGachaPosition(float index);
    void ChangePickUp();

    // The carousel's two swipe handlers.
    void OnSwipeMove(float value);
    void OnSwipeIdle(float value);

    GachaDisplayType NowGachaType() const { return _nowGachaType; }
    float CarouselIndex() const { return GachaIndex; }
    float CarouselDragIndex() const { return DragIndex; }
    int CarouselMoveIndex() const { return MoveIndex; }
    const std::vector<int>& ListedGachaIds() const { return GachaIds; }
    const std::vector<std::shared_ptr<const GachaMasterPack>>& ShownPacks() const { return NowPacks; }
    bool IsDrawing() const { return MainThread.IsRunning(); }
    /// For tests: the carousel as the settling left it.
    void SetCarousel(float index);
    /// Rebuilds the shown kind's packs from the list.
    void CollectPacks();

private:
    void EachFrame() override;

    Routine ReadyGacha(ParamArgumentsPtr args);
    Routine RequestGachaList();
    Routine DispGachaList();
    Routine TabChange();
    Routine StartGachaListAnimation(std::string state);
    Routine RoundGacha(std::shared_ptr<const GachaPattern> gacha);
    /// Asks to pay the draw's price, or offers the store or says what is lacking when it cannot be paid, and sends
    /// the draw; `result` receives an answer that names its prizes, and stays empty on every other way.
    Routine ConfirmAndDraw(std::shared_ptr<const GachaPattern> gacha,
                           Cell<std::shared_ptr<UserData::UserGachaResponse>> result);
    /// Shows what was drawn: the performance or the prize window at once, the list drawn again, then the prizes.
    Routine ShowDrawn(std::shared_ptr<const GachaPattern> gacha, std::shared_ptr<UserData::UserGachaResponse> response);
    void PerformGacha(std::shared_ptr<const GachaPattern> gacha,
                      std::shared_ptr<const UserData::UserGachaResponse> response);
    void HidePrize();
    void PressPrize();
    void OnTabChanged(int tab);
    void OnGachaSelected(int pageIndex, std::shared_ptr<const GachaPattern> pattern);
    void OnDetailSelected(int gachaId);

    // The rates window
    void OnPercentageSelected(int gachaId);
    Routine OpenRates(int gachaId);
    void BuildRates(const GachaRateResponse& rates);
    void CloseRates();
    void DestroyRateBlocks();

    Ref<GachaUI> _gachaUI;
    Ref<Node> _gachaUpperUI;
    Ref<GachaPrizeWindow> _prizeWnd;
    Ref<AnimatorCtrl> _screenAnimatorCtrl;
    Ref<GachaPercentageWindow> _gachaPercentageWindow;
    Ref<Node> _upperCanvas;
    Ref<GachaEventTrigger> _gachaEventTrigger;
    float _gachaSensitivity = 300;
    float _gachaSwipeSensitivity = 10;
    float PickUpChangeTime = 2;
    float _pickUpChangeTime = 0;
    Ref<GachaEffect> _gachaPerformancePrefab;
    Ref<GachaEffect> _gachaPerformance;
    Ref<Node> _gachaPerformanceAnchor;
    Ref<Node> _gachaResultMask;
    UIButtonCtrl _oneMoreButton;
    UIButtonCtrl _closeButton;
    UIButtonCtrl _ticketsButton;
    Ref<GachaTicketListUI> _ticketsListUI;
    float GachaIndex = 0;
    float DragIndex = 0;
    int MoveIndex = 0;
    GachaDisplayType _nowGachaType = GachaDisplayType::Crew;
    std::vector<int> GachaIds;
    std::vector<std::shared_ptr<const GachaMasterPack>> NowPacks;
    std::vector<GachaSetResponse> GachaSets;
    RoutineHandle MainThread;
    bool _gachaListUpdate = false;
    GachaSwipeState _gachaSwipeState = GachaSwipeState::Idle;
    std::vector<Ref<GachaRarityProbabilityArea>> _rarityAreaList;
    std::vector<Ref<GachaProbabilityArea>> _probabilityAreaList;
    std::vector<Ref<GachaCaptionArea>> _captionAreaList;
};

} // namespace Tamsel::Gacha
