#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "masterdata/item/ItemID.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::CharacterDetail::Common {

/// One material that a growth step needs: how many the player has and how many it takes.
struct NeedsItemModel {
    NeedsItemModel() = default;
    NeedsItemModel(Tamsel::ItemID itemId, int hasCount, int needsCount)
        : ItemId(itemId), HasCount(hasCount), NeedsCount(needsCount) {}

    ItemCategory Category() const { return ItemId.Category(); }

    Tamsel::ItemID ItemId;
    int HasCount = 0;
    int NeedsCount = 0;
};

/// A material's picture with the count needed and the count owned.
class NeedsItemIcon : public Component {
    DESCRIBED(NeedsItemIcon, Component);

public:
    /// Leaves the icon distributor.
    void Dispose();

    ItemIconCtrl Icon;
    Ref<Text> NeedsCountText;
    Ref<Text> HasCountText;
};

struct NeedsItemIconRefrector {
    static void Refrect(NeedsItemIcon& icon, const NeedsItemModel& model);
};

/// A row of material icons, made from a template as they are needed.
class NeedsItemList : public Component {
    DESCRIBED(NeedsItemList, Component);

public:
    void Init();
    /// Keeps the first icons and drops those at the end that are left over.
    void SetItems(const std::vector<NeedsItemModel>& items);
    void ClearItems();
    void Dispose() { ClearItems(); }

    Ref<Node> Anchor;
    Ref<NeedsItemIcon> ItemIconPrefab;

private:
    std::optional<std::vector<Ref<NeedsItemIcon>>> _icons;
};

} // namespace Tamsel::CharacterDetail::Common
