#pragma once

#include "masterdata/enums/ShopEnums.h"
#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel {
class StaffVoiceSetting;
struct ShopBuyRequest;
struct ShopResponse;
} // namespace Tamsel

namespace Tamsel::Shop {

class IShopItemParam;
class ShopItemParam;
class ShopConfirmContents;
class ShopStaffUI;
class ShopUI;

/// The exchange shop: its tabs and products, bought with the tab's item, and the staff who greets and thanks.
class ShopScene final : public Home::HomeSceneBase<ShopScene> {
    DESCRIBED(ShopScene, Component);

public:
    static constexpr int DefaultShop = 1;

    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Overwritten() override;
    void Pause() override;

    void PlayShopStaffVoice(StaffVoicePattern pattern);
    int ShopId() const { return _shopId; }
    const std::shared_ptr<ShopResponse>& ShopParam() const { return _shopParam; }

    /// The purchase of `count` of the product, in the shop and tab of its row.
    static ShopBuyRequest MakeBuyRequest(const ShopItemParam& product, int count);

    /// The voice of each moment.
    static std::string VoiceCue(StaffVoicePattern pattern);

private:
    void EachFrame() override;

    /// The greeting of the hour, which restarts the wait for the next voice.
    void Greet();
    /// After the greeting, to the product request. Without a shop id it stays in the shop it was in.
    void Readying(std::optional<int> shopId);
    void StartMainThread(Routine routine);
    Routine GetShopList(int shopId);
    void OnTapStaff();
    void BeginBuy(std::shared_ptr<const IShopItemParam> param);
    Routine BuyConfirm(std::shared_ptr<const IShopItemParam> param);
    Routine ProcBuy(std::shared_ptr<const IShopItemParam> param, int count);
    void ClearUIs();

    Ref<ShopUI> _shopUI;
    Ref<ShopStaffUI> _staffUI;
    Ref<ShopConfirmContents> _confirmWnd;
    std::shared_ptr<const StaffVoiceSetting> _staffVoiceSetting;
    RoutineHandle MainThread;
    std::shared_ptr<ShopResponse> _shopParam;
    int TabId = 0;
    int _shopId = DefaultShop;
    float _leaveTime = 0;
    float LeaveTime = 10;
    std::string _cueSheetName = "VOICE_Shop";
};

} // namespace Tamsel::Shop
