/*
 * Keeps a row of material icons in step with a list of needed items, reusing the icons it already
 * has. Init hides the template, SetItems grows or shrinks the row and then redraws each slot, and
 * ClearItems releases the whole row. An icon has to leave the icon distributor before its node is
 * destroyed, so both removal paths call its Dispose first.
 */
#include "outgame/characters/detail/parts/NeedsItem.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::CharacterDetail::Common {

DESCRIBE(NeedsItemIcon) {
    FIELDS(Icon, NeedsCountText, HasCountText);
}

DESCRIBE(NeedsItemList) {
    FIELDS(Anchor, ItemIconPrefab);
}

void NeedsItemIcon::Dispose() {
    if (Icon.ItemID()) {
        ItemIconDistributor::Unuse(Icon);
    }
}

void NeedsItemIconRefrector::Refrect(NeedsItemIcon& icon, const NeedsItemModel& model) {
    icon.Icon.Show(model.ItemId);
    ItemIconDistributor::Apply();
    icon.NeedsCountText->SetText(Format("x{0}", model.NeedsCount));
    icon.HasCountText->SetText(Format("{0}", model.HasCount));
}

void NeedsItemList::Init() {
    ItemIconPrefab->Owner().SetActive(false);
}

void NeedsItemList::SetItems(const std::vector<NeedsItemModel>& items) {
    // The vector is made on first use. ClearItems resets it, so a later call starts again from an
    // empty row.
    auto& icons = _icons ? *_icons : _icons.emplace();
    while (icons.size() < items.size()) {
        const Ref<NeedsItemIcon> icon = Instantiate(ItemIconPrefab, Anchor);
        icon->Owner().SetLocalScale(Vec3(1));
        icons.push_back(icon);
    }
    // With five icons and three items, the last two go and the first three are redrawn below.
    while (icons.size() > items.size()) {
        const Ref<NeedsItemIcon> icon = icons.back();
        icons.pop_back();
        icon->Dispose();
        ComponentEx::DestroyNode(icon);
    }
    for (size_t index = 0; index < items.size(); ++index) {
        icons[index]->Owner().SetActive(true);
        NeedsItemIconRefrector::Refrect(*icons[index], items[index]);
    }
}

void NeedsItemList::ClearItems() {
    if (!_icons) {
        return;
    }
    for (const Ref<NeedsItemIcon>& icon : *_icons) {
        if (icon) {
            icon->Dispose();
            ComponentEx::DestroyNode(icon);
        }
    }
    _icons.reset();
}

} // namespace Tamsel::CharacterDetail::Common
