#pragma once

#include "masterdata/item/ItemID.h"
#include "ui/icons/items/UIItemIconBase.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"

namespace Tamsel {

/// A short list of item icons. T is the kind of icon that the list's template has.
class UIItemListSimple : public Component {
    DESCRIBED(UIItemListSimple, Component);

public:
    using ItemList = UISImpleScrollViewCtrl<ItemID>;

    /// Null when no node was made, or it has no T.
    template <std::derived_from<UIItemIconBase> T> Ref<T> Add(const ItemID& master) {
        const Ref<T> icon = AddNode<T>(master);
        if (icon) {
            icon->SetItemID(master);
            icon->EnableLongTap(false, _linkable);
        }
        return icon;
    }

    /// For a piece of equipment that the player owns.
    template <std::derived_from<UIItemIconBase> T> Ref<T> Add(const ItemID& master, int64_t uniqueId) {
        const Ref<T> icon = AddNode<T>(master);
        if (icon) {
            icon->SetUniqueEquipId(uniqueId);
        }
        return icon;
    }

    int Length() const { return _iconList.Length(); }
    void Clear() { _iconList.Clear(); }
    void Dispose();

    Action<ItemID> OnSelected;

private:
    template <class T> Ref<T> AddNode(const ItemID& master) {
        const Ref<UISImpleScrollViewNode> node = _iconList.Add(master);
        return node ? node->GetComponent<T>() : nullptr;
    }

    void WhenCreated() override;
    void OnSelectedCallBack(const ItemID& selected) { OnSelected(selected); }

    ItemList _iconList;
    Ref<PrefabPooler> _jointPooler;
    bool _linkable = true;
};

} // namespace Tamsel
