/*
 * Answers questions about skill-made panels by searching the loaded tables. A unique panel is read
 * in steps: its own row, then its attachments, then each attachment's details, which are matched
 * on UniqueId and AttId together. Lookups that go through Expected warn when the row is missing,
 * while the others leave an absent row or an empty list unremarked.
 */
#include "masterdata/battle/PanelMasterItem.h"

#include "engine/format/Parse.h"
#include "engine/format/Strings.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/table/MasterTbl.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/StringEx.h"

#include <map>
#include <ranges>

namespace Tamsel {
namespace {

// Passes the row through unchanged, so a null still reaches the caller after the warning.
template <class T> Row<T> Expected(Row<T> row, int id) {
    if (!row) {
        MasterTblDetail::WarnOfMissingKey(typeid(T), id);
    }
    return row;
}

// The predicate holds a reference to the attachment, so it must not outlive it; the callers here
// use it up within one statement.
auto BelongsTo(const PanelUniqueAttMaster& attachment) {
    return [&](const auto& row) { return row.UniqueId == attachment.UniqueId && row.AttId == attachment.AttId; };
}

// Flattens the text into one list without row breaks: "1,2" above "3,4" becomes 3, 4, 1, 2. Only
// the lines are reversed, not the numbers within them.
std::vector<int> ReadFigure(std::string_view text) {
    std::vector<int> figure;
    const std::vector<std::string> lines = Engine::Strings::Split(StringEx::ReplaceNewLine(text), "\n");
    for (const std::string& line : std::views::reverse(lines)) {
        for (const std::string& part : Engine::Strings::Split(line, ",")) {
            // Parts that are not numbers are dropped without a placeholder, so later numbers move
            // up.
            if (const auto number = Engine::TryParse<int>(part)) {
                figure.push_back(*number);
            }
        }
    }
    return figure;
}

} // namespace

// The wildcard works one way: a rule for None takes any element, but a panel of None is not
// matched by a rule for a specific element.
bool PanelPickMaster::Matches(Tamsel::PanelType type, Tamsel::Element element) const {
    return type == PanelType && (Element == Tamsel::Element::None || element == Element);
}

Row<PanelAdditionMaster> PanelMasterItem::GetAddition(int additionId) const {
    return FirstRow(PanelAdditionMaster, &PanelAdditionMaster::AdditionID, additionId);
}

std::optional<std::vector<int>> PanelMasterItem::GetFigure(int figureId) const {
    if (figureId < 1) {
        return std::nullopt;
    }
    const auto row = Expected(FirstRow(PanelFigureMaster, &PanelFigureMaster::FigureId, figureId), figureId);
    return row ? ReadFigure(row->Fugure) : std::vector<int>();
}

std::vector<Rows<PanelPickMaster>> PanelMasterItem::GetPickGroups(int pickupId) const {
    // The descending order of the keys puts the highest priority first: rules of priority 1, 5 and
    // 1 give a group of one, then a group of two.
    std::map<int, Rows<Tamsel::PanelPickMaster>, std::greater<>> byPriority;
    for (const auto& rule : RowsWhere(PanelPickMaster, &PanelPickMaster::PickupId, pickupId)) {
        byPriority[rule->Priority].push_back(rule);
    }
    const auto groups = std::views::values(byPriority);
    return {groups.begin(), groups.end()};
}

Rows<PanelUniqueAttMaster> PanelMasterItem::GetAttachments(int uniqueId) const {
    return RowsWhere(PanelUniqueAttMaster, &PanelUniqueAttMaster::UniqueId, uniqueId);
}

Rows<PanelUniqueAttBuffMaster> PanelMasterItem::GetBuffs(const Tamsel::PanelUniqueAttMaster& attachment) const {
    return RowsWhere(PanelUniqueAttBuffMaster, BelongsTo(attachment));
}

Row<PanelDamageMaster> PanelMasterItem::GetDamagePanel(int damagePanelId) const {
    return Expected(FirstRow(PanelDamageMaster, &PanelDamageMaster::DamagePanelId, damagePanelId), damagePanelId);
}

Row<PanelUniqueMaster> PanelMasterItem::GetUniquePanel(int uniqueId) const {
    return Expected(FirstRow(PanelUniqueMaster, &PanelUniqueMaster::UniqueId, uniqueId), uniqueId);
}

Row<PanelUniqueAttDurabilityMaster>
PanelMasterItem::GetDurability(const Tamsel::PanelUniqueAttMaster& attachment) const {
    // The warning carries only the UniqueId, though the search also depends on the AttId.
    return Expected(FirstRow(PanelUniqueAttDurabilityMaster, BelongsTo(attachment)), attachment.UniqueId);
}

Row<PanelUniqueAttDamageMaster> PanelMasterItem::GetDamage(const Tamsel::PanelUniqueAttMaster& attachment) const {
    return Expected(FirstRow(PanelUniqueAttDamageMaster, BelongsTo(attachment)), attachment.UniqueId);
}

Row<PanelUniqueAttHealMaster> PanelMasterItem::GetHeal(const Tamsel::PanelUniqueAttMaster& attachment) const {
    return Expected(FirstRow(PanelUniqueAttHealMaster, BelongsTo(attachment)), attachment.UniqueId);
}

DESCRIBE_RECORD(PanelMasterItem);

} // namespace Tamsel
