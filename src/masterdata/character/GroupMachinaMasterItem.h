#pragma once

#include "masterdata/character/GroupMachinaRows.h"
#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

/// The tables of group machinas, and the wording of their bonuses.
struct GroupMachinaMasterItem : IMasterItem {
    static constexpr int BitAllElement = 0b1111;
    static constexpr int BitAllRole = 0b11111;

    /// A level with the experience at which it begins and ends; `Next` is 0 at the last level.
    struct LevelSpan {
        int Level = 1;
        int Previous = 0;
        int Next = 0;

        bool operator==(const LevelSpan&) const = default;
    };

    Rows<Tamsel::GroupMachinaMaster> GroupMachinaMaster;
    Rows<Tamsel::GroupMachinaBonusMaster> GroupMachinaBonusMaster;
    Rows<Tamsel::GroupMachinaExpTableMaster> GroupMachinaExpTableMaster;
    Rows<Tamsel::GroupMachinaLangMaster> GroupMachinaLangMaster;

    RowMap<int, Tamsel::GroupMachinaLangMaster> LangTable;

    void OnLoaded() override;

    const auto& Machinas() const { return GroupMachinaMaster; }
    const auto& BonusTable() const { return GroupMachinaBonusMaster; }
    const auto& ExpTable() const { return GroupMachinaExpTableMaster; }

    Row<Tamsel::GroupMachinaMaster> GetMachina(int machinaId) const;
    Rows<Tamsel::GroupMachinaBonusMaster> GetBonusList(int machinaId) const;

    LevelSpan CalcLevel(int machinaId, int exp) const;
    int GetLevel(int machinaId, int exp) const { return CalcLevel(machinaId, exp).Level; }

    /// The experience part of the way through a level: 2.5 is half way from 2 to 3.
    int CalcExp(int machinaId, float level) const;

    /// How many linked panels fire the skill at that level. Throws for an unknown machina.
    int GetNeeds(int machinaId, int level) const;

    /// 0 when it has no skill yet.
    int GetSkillId(int machinaId, int level) const;

    /// The caption of the bonus gained at exactly that level; empty when there is none.
    std::string MakeBonusText(int machinaId, int level) const;
    std::string MakeBonusText(const Tamsel::GroupMachinaMaster& machina,
                              const Tamsel::GroupMachinaBonusMaster& bonus) const;
    std::vector<std::string> GetAllBonusCaption(int machinaId) const;

    // The names of the bits' owners; empty when that is everyone or no one.
    static std::string GetElementsText(int elementBits);
    static std::string GetRolesText(int roleBits);

    LARGE_RECORD(GroupMachinaMasterItem, GroupMachinaMaster, GroupMachinaBonusMaster, GroupMachinaExpTableMaster,
                 GroupMachinaLangMaster);

private:
    Rows<Tamsel::GroupMachinaExpTableMaster> LevelsOf(int machinaId) const;
    std::string LangText(int langId) const;
    std::string TargetText(const Tamsel::GroupMachinaMaster& machina) const;
};

} // namespace Tamsel
