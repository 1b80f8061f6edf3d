#pragma once

#include "Prelude.h"
#include "api/records/GachaRecords.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconCtrl.h"
#include "outgame/gacha_shop/gacha/list/GachaButton.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {
class UICharaIcon;
class UICharaProfile;
} // namespace Tamsel

namespace Tamsel::Gacha {

using GachaMasterPack = GachaMasterItem::GachaMasterPack;

/// One gacha of the carousel: its banner, a button for each way of drawing that the server lists, and the featured
/// prizes taking turns with their icon and profile.
class GachaScreenUI : public Component {
    DESCRIBED(GachaScreenUI, Component);

public:
    /// One featured prize: a crew member's figure, or a copy of the icon for equipment.
    class PickUpItemsData {
    public:
        PickUpItemsData(Ref<Node> pickUpItem, ItemID itemId, std::shared_ptr<ItemIconCtrl> itemIcon);

        bool IsChara() const { return _itemID.Category() == ItemCategory::Character; }
        bool IsMachina() const { return _itemID.Category() == ItemCategory::Equipment; }
        const ItemID& Item() const { return _itemID; }
        const Ref<Node>& Object() const { return _pickUpItem; }

        void SetViewableItems(bool value);
        void SetCharacterData(const Ref<UICharaIcon>& icon, const Ref<UICharaProfile>& profile) const;
        void DestroyObject();
        void UnloadAsset() const;

    private:
        Ref<Node> _pickUpItem;
        ItemID _itemID;
        std::shared_ptr<ItemIconCtrl> _itemIcon;
    };

    Routine Init(std::shared_ptr<const GachaMasterPack> pack, std::vector<GachaSetResponse> response, int index);
    Routine LoadPickUp(std::shared_ptr<const GachaMasterPack> pack);
    Routine AddPickUp(ItemID item);

    /// The layout in use: pages above and below the centre.
    void SetGachaPositionVertical(float index, float width, float height);
    /// A fanned layout, kept for pages laid out side by side.
    void SetGachaPosition(float index, float width, float height);
    void ViewPickUpNow();
    void DisableAllPickUp();
    void ChangePickUpItem();
    void RemovePickUpItems();
    Ref<GachaButton> Use(bool isGem);
    void UnUseAll();
    void Dispose();

    const Ref<Node>& BannerAnchor() const { return _bannerAnchor; }
    const Ref<GachaBannerUI>& BannerUI() const { return _bannerUI; }
    void SetBannerUI(Ref<GachaBannerUI> banner) { _bannerUI = std::move(banner); }
    void SetGachaUIHeight(float height) { _gachaUIHeight = height; }
    bool Initialized() const { return _initialized; }
    int PageIndex() const { return GachaIndex; }
    const std::vector<Ref<GachaButton>>& DrawButtons() const { return Buttons; }
    const std::vector<PickUpItemsData>& PickUps() const { return _pickUpItems; }
    int ShownPickUp() const { return _pickUpItemNumber; }

    Action<int, std::shared_ptr<const GachaPattern>> OnButtonSelected;
    Action<int> OnDetailSelected;
    Action<int> OnPercentageButtonSelected;

private:
    void WhenDestroyed() override;
    /// Whether the page, at this carousel position, is near enough to be seen.
    bool ShowsAt(float index) const;
    void UpdatePickUpsAt(float index);
    void ShowFeaturedPicture(const PickUpItemsData& shown);

    Ref<Node> _screenParent;
    Ref<Node> _buttonAnchor;
    Ref<GachaButton> _buttonPrefab;
    Ref<GachaButton> _gemButtonPrefab;
    Ref<Node> _characterAnchor;
    Ref<Node> _bannerAnchor;
    UIButtonCtrl _gachaDetailButton;
    UIButtonCtrl _gachaPercentageButton;
    std::string SortingLayer = "UI";
    Ref<UICharaIcon> _charaIcon;
    Ref<UICharaProfile> _charaProfile;
    Ref<Node> _itemIconParent;
    ItemIconCtrl _itemIcon;
    /// The picture inside the featured prize's icon. A crew member's face loads there; equipment, which has no face,
    /// shows its own picture.
    ItemIconCtrl _charaIconPicture;
    float _gachaWidthOffset = 0.8f;
    float _gachaHeightOffset = 0.05f;
    float _gachaRotationOffset = 22.5f;
    float _gachaScaleOffset = 0.2f;
    float _spineDeleteOffset = 0.7f;
    float _bannerMinAlpha = 0.3f;
    float _bannerMaxAlpha = 1.0f;
    int GachaIndex = 0;
    std::vector<PickUpItemsData> _pickUpItems;
    int _pickUpItemNumber = 0;
    bool _isPickUpActive = false;
    std::vector<Ref<GachaButton>> Buttons;
    int ButtonUse = 0;
    Ref<GachaBannerUI> _bannerUI;
    float _gachaUIHeight = 0;
    bool _initialized = false;
};

} // namespace Tamsel::Gacha
