#pragma once

#include "masterdata/icons/IItemIconRequestItem.h"
#include "masterdata/item/ItemID.h"
#include "ui/icons/Marks.h"
#include "ui/icons/items/UIItemIconBase.h"
#include "ui/icons/items/UIItemIconCommonCtrl.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

/// A material or reward with its name and amounts. It borrows the standard icon when it has a slot for it, and
/// otherwise draws the picture itself.
class UINecessaryItemIcon : public UIItemIconBase, public IItemIconRequestItem {
    DESCRIBED(UINecessaryItemIcon, UIItemIconBase);

public:
    void SetItemID(const std::optional<Tamsel::ItemID>& item) override;
    std::optional<Tamsel::ItemID> ItemID() const override { return _itemID; }
    void SetIcon(std::shared_ptr<const Sprite> sprite) override;
    void SetRarity(Rarity rarity) { _rarity.SetRarity(rarity); }
    void SetFoundationImage(std::shared_ptr<const Sprite> sprite);
    void SetItemName(std::string_view name) { ComponentEx::SetText(_itemName, name); }
    void SetNeed(std::string_view text) { ComponentEx::SetText(_useText, text); }
    void SetHave(std::string_view text) { ComponentEx::SetText(_haveText, text); }
    void SetNum(int have);

    /// The owned amount turns red when it falls short.
    void SetNum(int need, int have);

private:
    void WhenDestroyed() override;

    UIItemIconCommonCtrl _iconCommon;
    Ref<Image> _icon;
    UIRarityCtrl _rarity;
    Ref<Text> _itemName;
    Ref<Image> _foundationImage;
    Ref<Image> _itemFrameImage;
    Ref<Text> _haveText;
    Ref<Text> _useText;
    std::optional<Tamsel::ItemID> _itemID;
};

} // namespace Tamsel
