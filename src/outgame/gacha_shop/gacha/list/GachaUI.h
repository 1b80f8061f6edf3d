#pragma once

#include "Prelude.h"
#include "api/records/GachaRecords.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/icons/ItemIconCtrl.h"
#include "outgame/gacha_shop/gacha/list/GachaScreenUI.h"
#include "ui/paging/UITabsCtrl.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel::Gacha {

/// The list side of the gacha screen: the tabs, what the player owns of the shown gacha's currency, and the carousel
/// of pages, one for each gacha of the shown kind.
class GachaUI : public Component {
    DESCRIBED(GachaUI, Component);

public:
    /// How much the player owns of one item, with the store's button for bought gems.
    class HasItemsDisp {
    public:
        std::optional<Tamsel::ItemID> ItemID() const { return _icon.ItemID(); }
        void SetItemID(const std::optional<Tamsel::ItemID>& item);
        /// Shows the count again when it has changed, as a purchase over the screen changes it.
        void RefreshCount();
        void Resize();
        void Dispose();
        const Ref<Text>& Num() const { return _num; }

        Action<> OnGemShopButtonSelected;

        RECORD(HasItemsDisp, _num, _icon, _gemText, _gemShopButton);
        static void Refine(Describer<HasItemsDisp>& type);

    private:
        Ref<Text> _num;
        ItemIconCtrl _icon;
        Ref<Node> _gemText;
        Ref<Button> _gemShopButton;
        Subscription _gemShopClick;
        std::optional<int> _shownCount;
    };

    Routine Init(std::vector<std::shared_ptr<const GachaMasterPack>> packs, std::vector<GachaSetResponse> response,
                 int index);
    Routine Load(std::vector<std::shared_ptr<const GachaMasterPack>> master, std::vector<GachaSetResponse> response);
    bool Initialized() const;
    void Dispose();
    void Unload();
    void SetTabChanged(int page);
    void SetGachaHeaderItem(int index);
    void Resize();
    void SetGachaPosition(float index);
    void ChangePickUp();

    bool Lock() const { return _lock; }
    void SetLock(bool lock) { _lock = lock; }
    const std::vector<Ref<GachaScreenUI>>& Pages() const { return _screenUI; }
    int PageCount() const { return static_cast<int>(_screenUI.size()); }
    const HasItemsDisp& HasItem() const { return _hasItem; }
    const HasItemsDisp& HasItem2() const { return _hasItem2; }
    int CurrentTab() const { return _tabCtrl.NowId(); }

    Action<int, std::shared_ptr<const GachaPattern>> OnGachaSelected;
    Action<int> OnDetailDelected;
    Action<int> OnPercentageSelected;
    Action<> OnGemChargeSelected;
    Action<int> OnTabChanged;

private:
    void EachFrame() override;
    Routine ResizeNextFrame();

    Ref<GachaScreenUI> _screenPrefab;
    Ref<Node> _screenAnchor;
    std::vector<Ref<GachaScreenUI>> _screenUI;
    UITabsCtrl _tabCtrl;
    HasItemsDisp _hasItem;
    HasItemsDisp _hasItem2;
    bool _lock = false;
    std::vector<std::shared_ptr<const GachaMasterPack>> GachaMaster;
    std::vector<bool> _initialized;
    std::vector<std::shared_ptr<AssetBundleResourceCtrl<GachaBannerUI>>> Bundles;
};

} // namespace Tamsel::Gacha
