/*
 * Adds up what a selection of nodes costs. The caller passes one summary to PickNeedItems for node
 * after node; each item gets an entry there that reads the player's stock when it is made and then
 * gathers the need.
 */
#include "masterdata/managers/SkillTreeNodeData.h"

#include "masterdata/enums/ItemCategory.h"
#include "masterdata/managers/SkillTreeMasterData.h"

namespace Tamsel {
namespace {

constexpr int FallbackGrade = 1;

std::optional<int> (*stockOf)(const ItemID& item) = nullptr;

SkillTreeNodeData::NeedItemInfo& EntryFor(SkillTreeNodeData::Summary& summary, const ItemID& item) {
    // An item already in the summary keeps its Need and Have.
    return summary.try_emplace(item, item).first.value();
}

} // namespace

void SkillTreeNodeData::NeedItemInfo::Reset() {
    Need = 0;
    if (const std::optional<int> held = stockOf ? stockOf(Id) : std::nullopt) {
        Have = *held;
    }
}

void SkillTreeNodeData::NeedItemInfo::SetStock(std::optional<int> (*stock)(const ItemID& item)) {
    stockOf = stock;
}

bool SkillTreeNodeData::NeedItemInfo::AddNeed(int amount, bool trial) {
    // With Have 10 and Need 7, a trial of 4 fails because 11 exceeds 10, and Need stays 7.
    if (trial && Have < Need + amount) {
        return false;
    }
    Need += amount;
    return true;
}

bool SkillTreeNodeData::PickNeedItems(Summary& summary, const ItemID& costItem, bool trial) const {
    if (!_items) {
        return false;
    }
    const auto* price = (*_items)[_items->Grades.contains(_mount.Grade) ? _mount.Grade : FallbackGrade];
    if (!price) {
        return false;
    }

    const auto charge = [&](const ItemID& item, int amount) {
        // An amount of zero or less succeeds without making an entry.
        return amount <= 0 || EntryFor(summary, item).AddNeed(amount, trial);
    };
    for (int kind = 0; kind < SkillTreeMasterItem::ItemNeedKindsNum; ++kind) {
        if (!charge(_items->NeedItems[kind], (*price)[kind])) {
            return false;
        }
    }
    if (!charge(costItem, price->Coine())) {
        return false;
    }

    NeedItemInfo& gems = EntryFor(summary, SkillTreeMasterData::GemID);
    // NotPayable sticks: gem prices of 5, 0 and 3 take Need to 5, then -1, then -1 again. A trial
    // does not check the gems against the stock.
    const bool isPayable = price->Gem() >= 1 && gems.Need >= 0;
    gems.Need = isPayable ? gems.Need + price->Gem() : NeedItemInfo::NotPayable;
    return true;
}

} // namespace Tamsel
