/*
 * Answers questions about a group machina from its tables: its level for an amount of experience
 * and the reverse, the panels its skill needs, the skill it has, and the captions of its bonuses.
 * Level lookups go from the machina to its experience table, while bonus lookups filter the bonus
 * rows by machina. Captions are put together from format texts found through an index that has to
 * be built after loading. Several of the loops depend on the order of the rows.
 */
#include "masterdata/character/GroupMachinaMasterItem.h"

#include "engine/format/Format.h"
#include "engine/format/Strings.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/BattleOutcomeEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ElementEx.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {
namespace {

/// A bonus row holds ten times its value.
constexpr int ParamScale = 10;

// Ids of rows in the language table. The first two texts are formats that take the joined names;
// the third is used as it stands.
constexpr int ElementsFormatId = 100;
constexpr int RolesFormatId = 150;
constexpr int AllRolesTextId = 151;

// Bit n stands for the enum member with value n, so 0b0101 names members 0 and 2. This needs
// members numbered from 0 without gaps up to Max. A full set returns early with an empty string,
// which callers read as no restriction.
template <class Enum> std::string NamesOf(int bits, int allBits) {
    if ((bits & allBits) == allBits) {
        return {};
    }
    std::vector<std::string> names;
    for (int member = 0; Enum{member} != Enum::Max; ++member) {
        if (bits & (1 << member)) {
            names.push_back(EnumEx::GetName(Enum{member}));
        }
    }
    return Strings::Join(names, ",");
}

} // namespace

// Caption texts are looked up in this index only, so until it is filled every text comes back
// empty.
void GroupMachinaMasterItem::OnLoaded() {
    LangTable = IndexRows<int>(GroupMachinaLangMaster, &GroupMachinaLangMaster::LangId);
}

Row<GroupMachinaMaster> GroupMachinaMasterItem::GetMachina(int machinaId) const {
    return FirstRow(GroupMachinaMaster, &GroupMachinaMaster::GroupMachinaId, machinaId);
}

Rows<GroupMachinaBonusMaster> GroupMachinaMasterItem::GetBonusList(int machinaId) const {
    return RowsWhere(GroupMachinaBonusMaster, &GroupMachinaBonusMaster::GroupMachinaId, machinaId);
}

// Walks the levels upwards and stops at the first one not yet reached, so the rows must ascend by
// TotalNeed. With level 2 at 100 and level 3 at 300, 150 experience gives level 2 from 100 to 300,
// and exactly 300 already counts as level 3. An unknown machina has no rows and keeps the
// defaults, level 1 with both bounds 0.
GroupMachinaMasterItem::LevelSpan GroupMachinaMasterItem::CalcLevel(int machinaId, int exp) const {
    LevelSpan span;
    for (const auto& row : LevelsOf(machinaId)) {
        if (exp < row->TotalNeed) {
            span.Next = row->TotalNeed;
            break;
        }
        span.Level = row->Level;
        span.Previous = row->TotalNeed;
    }
    return span;
}

// Finds the totals on both sides of the level without relying on row order. With level 2 at 100
// and level 3 at 300, level 2.5 gives 100 + floor(200 * 0.5) = 200. At a whole level the fraction
// is 0, so the upper total has no effect.
int GroupMachinaMasterItem::CalcExp(int machinaId, float level) const {
    int lower = 0;
    int upper = 0;
    for (const auto& row : LevelsOf(machinaId)) {
        if (row->Level <= level) {
            lower = std::max(lower, row->TotalNeed);
        } else if (static_cast<float>(row->Level - 1) <= level) {
            upper = row->TotalNeed;
        }
    }
    return lower + static_cast<int>(std::floor(static_cast<float>(upper - lower) * (level - std::floor(level))));
}

int GroupMachinaMasterItem::GetNeeds(int machinaId, int level) const {
    const auto machina = GetMachina(machinaId);
    if (!machina) {
        throw std::out_of_range(fmt::format("there is no group machina {}", machinaId));
    }
    int needs = machina->Needs;
    for (const auto& bonus : GetBonusList(machinaId)) {
        if (bonus->Bonus != GroupMachinaBonusType::SkillBoost) {
            continue;
        }
        // The first boost above the level ends the loop, so a machina's boosts must be in
        // ascending order of level; a lower one placed after it would not be counted.
        if (bonus->Level > level) {
            break;
        }
        // A boost with Param 20 takes 2 panels off. The division is between integers, so a
        // fraction is dropped.
        needs -= bonus->Param / ParamScale;
    }
    return needs;
}

// Each matching row overwrites the one before, so the last in table order wins, not the one with
// the highest level. Later skills therefore have to come after earlier ones.
int GroupMachinaMasterItem::GetSkillId(int machinaId, int level) const {
    int skillId = 0;
    for (const auto& bonus : GetBonusList(machinaId)) {
        if (bonus->Bonus == GroupMachinaBonusType::Skill && bonus->Level <= level) {
            skillId = bonus->Param / ParamScale;
        }
    }
    return skillId;
}

// If several bonuses share the level, only the first gets a caption.
std::string GroupMachinaMasterItem::MakeBonusText(int machinaId, int level) const {
    const auto machina = GetMachina(machinaId);
    const auto bonus = FirstRow(GetBonusList(machinaId), &GroupMachinaBonusMaster::Level, level);
    return machina && bonus ? MakeBonusText(*machina, *bonus) : "";
}

std::string GroupMachinaMasterItem::MakeBonusText(const Tamsel::GroupMachinaMaster& machina,
                                                  const Tamsel::GroupMachinaBonusMaster& bonus) const {
    // The format's id is the bonus type's number plus one, so the enum's values and the language
    // table have to change together.
    const std::string format = LangText(static_cast<int>(bonus.Bonus) + 1);
    if (bonus.Bonus == GroupMachinaBonusType::Skill) {
        const auto skills = MasterManager::Current().SkillItem;
        const auto skill = skills ? RowAt(skills->Skill, bonus.Param / ParamScale) : nullptr;
        // A skill bonus names no target, so the first placeholder is filled with nothing and the
        // second takes the skill's name.
        return skill ? Format(format, "", skill->Name) : "";
    }
    return Format(format, TargetText(machina), Format("{0:0.#}", static_cast<float>(bonus.Param) / ParamScale));
}

// Keeps one entry for each bonus row, so a skill that cannot be found leaves an empty string in
// the list.
std::vector<std::string> GroupMachinaMasterItem::GetAllBonusCaption(int machinaId) const {
    std::vector<std::string> captions;
    if (const auto machina = GetMachina(machinaId)) {
        for (const auto& bonus : GetBonusList(machinaId)) {
            captions.push_back(MakeBonusText(*machina, *bonus));
        }
    }
    return captions;
}

std::string GroupMachinaMasterItem::GetElementsText(int elementBits) {
    return NamesOf<Element>(elementBits, BitAllElement);
}

std::string GroupMachinaMasterItem::GetRolesText(int roleBits) {
    return NamesOf<CharacterRole>(roleBits, BitAllRole);
}

// The curve is found through the machina's ExpTableId, so machinas with the same id share one
// curve.
Rows<GroupMachinaExpTableMaster> GroupMachinaMasterItem::LevelsOf(int machinaId) const {
    const auto machina = GetMachina(machinaId);
    if (!machina) {
        return {};
    }
    return RowsWhere(GroupMachinaExpTableMaster, &GroupMachinaExpTableMaster::ExpTableId, machina->ExpTableId);
}

std::string GroupMachinaMasterItem::LangText(int langId) const {
    const auto row = RowAt(LangTable, langId);
    return row ? row->Text : "";
}

// The two parts treat an empty list of names differently: elements are left out altogether, while
// roles fall back to a text of their own.
std::string GroupMachinaMasterItem::TargetText(const Tamsel::GroupMachinaMaster& machina) const {
    const std::string elements = GetElementsText(machina.Elements);
    const std::string roles = GetRolesText(machina.Roles);
    return (elements.empty() ? "" : Format(LangText(ElementsFormatId), elements)) +
           (roles.empty() ? LangText(AllRolesTextId) : Format(LangText(RolesFormatId), roles));
}

DESCRIBE_RECORD(GroupMachinaMasterItem);

} // namespace Tamsel
