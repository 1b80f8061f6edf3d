#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "ui/icons/Marks.h"
#include "ui/icons/items/UIItemIconBase.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class ItemSellWindow;
class UIButtonObjEx;

/// The standard item icon: picture, frame, role, count, level and owned amount. A new picture is loaded once
/// ItemIconDistributor::Apply has been called.
class UIItemIcon : public UIItemIconBase {
    DESCRIBED(UIItemIcon, UIItemIconBase);

public:
    /// Also hides count, level and owned amount, so set those afterwards.
    void SetItemID(const std::optional<Tamsel::ItemID>& item) override;
    std::optional<Tamsel::ItemID> ItemID() const override { return _icon.ItemID(); }
    void SetUniqueEquipId(int64_t uniqueId) override;

    /// Hidden at 0, and at 1 unless NumValid.
    void SetNum(int num) { ShowNum(num, num > (NumValid() ? 0 : 1)); }
    void SetNumAlwaysDisp(int num) { ShowNum(num, true); }
    bool NumValid() const { return OverrideNumValid.value_or(_numValid); }

    /// Hidden below 1.
    void SetLevel(int level);
    void SetHaves(int has);

    /// Shows `num` as the count, and the owned amount in red when it falls short of that.
    void SetHaves(int num, int has);
    bool HaveTextViewable() const { return _haveTextViewable; }
    void SetHaveTextViewable(bool viewable);
    void SetEdge(bool shown);

    void EnableLongTap(bool sell, bool link) override;
    void DispItemDetail(bool sell);
    virtual void Dispose();

    std::optional<bool> OverrideNumValid;

    /// Whether the detail window leads on to where the item is found.
    bool EnableLink = false;

protected:
    void WhenDestroyed() override;

private:
    void ShowNum(int num, bool shown);

    ItemIconCtrl _icon;
    Ref<Text> _num;
    Ref<Node> _numObj;
    UIRarityCtrl _rarity;
    UIRoleCtrl _role;
    Ref<Node> _roleObj;
    Ref<Text> _level;
    Ref<Text> _levelText;
    Ref<Text> _havs;
    bool _numValid = false;
    Ref<Image> _foundationImage;
    Ref<Image> _edgeImage;
    Ref<Image> _backGroundIcon;
    Ref<UIButtonObjEx> _longTapObj;
    Ref<Graphic> _longTapImage;
    std::shared_ptr<ItemSellWindow> _detail;
    bool _haveTextViewable = true;
    Ref<Node> _enableDisplay;
    Ref<Node> _disableDisplay;
};

} // namespace Tamsel
