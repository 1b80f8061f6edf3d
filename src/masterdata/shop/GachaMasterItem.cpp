/*
 * Builds the tree in Gachas from the flat tables: a pack holds sets, and a set holds patterns. The
 * order in OnLoaded matters: pick-ups, patterns and contents are dropped if their pack is not
 * there yet, and contents add to patterns that must already exist. Parents own their children
 * through shared pointers, while Owner points back weakly, so no cycle keeps a pack alive.
 */
#include "masterdata/shop/GachaMasterItem.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"

namespace Tamsel {

void GachaMasterItem::OnLoaded() {
    Gachas.reserve(GachaMaster.size());
    for (const auto& gacha : GachaMaster) {
        AddGacha(*gacha);
    }
    for (const auto& pickUp : GachaPickUpMaster) {
        AddPickUp(*pickUp);
    }
    for (const auto& pattern : GachaSetMaster) {
        AddPattern(pattern);
    }
    for (const auto& content : GachaContentMaster) {
        AddContent(*content);
    }
}

void GachaMasterItem::AddGacha(const Tamsel::GachaMaster& gacha) {
    const auto pack = std::make_shared<GachaMasterPack>();
    pack->GachaID = gacha.GachaId;
    pack->Name = gacha.Name;
    pack->gachaDisplayType = gacha.DisplayType;
    pack->DispItemId = {gacha.DispItemCategoryId, gacha.DispItemId};
    // If a GachaId repeats, the later row replaces the earlier pack.
    Gachas[gacha.GachaId] = pack;
}

void GachaMasterItem::AddPickUp(const Tamsel::GachaPickUpMaster& pickUp) {
    const auto pack = RowAt(Gachas, pickUp.GachaId);
    if (!pack) {
        return;
    }
    // Created with the first item, so a present list is never empty.
    if (!pack->PickUpItems) {
        pack->PickUpItems.emplace();
    }
    pack->PickUpItems->emplace_back(pickUp.PickUpItemCategory, pickUp.PickUpItemId);
}

void GachaMasterItem::AddPattern(const Row<Tamsel::GachaSetMaster>& row) {
    const auto set = SetOf(row->GachaId, row->SetID);
    if (!set) {
        return;
    }
    const auto pattern = std::make_shared<GachaMasterPack::GachaPattern>();
    pattern->Owner = set;
    pattern->SetMaster = row;
    pattern->ItemID = {row->UseItemCategoryId, row->UseItemId};
    // Daily with a LimitNum of 1 gives true; Daily with 3 gives false.
    pattern->IsOneTimePerDay = row->Limit == LimitKind::Daily && row->LimitNum == 1;
    set->Patterns[row->PatternId] = pattern;
}

void GachaMasterItem::AddContent(const Tamsel::GachaContentMaster& content) {
    const auto set = SetOf(content.GachaId, content.SetID);
    if (!set) {
        return;
    }
    if (const auto pattern = RowAt(set->Patterns, content.PatternId)) {
        // Contents add up: rows with LotteryNum 9 and 1 make Num 10.
        pattern->Num += content.LotteryNum;
    } else {
        Engine::Log::Warning("Gacha {} has content for the unknown pattern {}.", content.GachaId, content.PatternId);
    }
}

std::shared_ptr<GachaMasterItem::GachaMasterPack::GachaSet> GachaMasterItem::SetOf(int gachaId, int setId) {
    const auto pack = RowAt(Gachas, gachaId);
    if (!pack) {
        return nullptr;
    }
    // A reference into the map, so the assignment below also stores the new set.
    auto& set = pack->Sets[setId];
    if (!set) {
        set = std::make_shared<GachaMasterPack::GachaSet>();
        set->Owner = pack;
    }
    return set;
}

DESCRIBE_RECORD(GachaMasterItem);

} // namespace Tamsel
