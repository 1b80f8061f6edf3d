#pragma once

#include "masterdata/battle/PanelRows.h"
#include "masterdata/table/IMasterItem.h"

#include <optional>

namespace Tamsel {

/// The tables of the panels that skills make, and of the ways in which skills choose panels.
struct PanelMasterItem : IMasterItem {
    Rows<Tamsel::PanelAdditionMaster> PanelAdditionMaster;
    Rows<Tamsel::PanelDamageMaster> PanelDamageMaster;
    Rows<Tamsel::PanelFigureMaster> PanelFigureMaster;
    Rows<Tamsel::PanelPickMaster> PanelPickMaster;
    Rows<Tamsel::PanelUniqueAttDamageMaster> PanelUniqueAttDamageMaster;
    Rows<Tamsel::PanelUniqueAttBuffMaster> PanelUniqueAttBuffMaster;
    Rows<Tamsel::PanelUniqueAttDurabilityMaster> PanelUniqueAttDurabilityMaster;
    Rows<Tamsel::PanelUniqueAttHealMaster> PanelUniqueAttHealMaster;
    Rows<Tamsel::PanelUniqueAttMaster> PanelUniqueAttMaster;
    Rows<Tamsel::PanelUniqueMaster> PanelUniqueMaster;

    Row<Tamsel::PanelAdditionMaster> GetAddition(int additionId) const;

    /// The figure's numbers, bottom row first. None for an id below 1, which stands for no figure; empty, with a
    /// warning, when its row is missing.
    std::optional<std::vector<int>> GetFigure(int figureId) const;

    /// The rules of a pick-up, in groups of equal priority, the highest first.
    std::vector<Rows<Tamsel::PanelPickMaster>> GetPickGroups(int pickupId) const;

    Rows<Tamsel::PanelUniqueAttMaster> GetAttachments(int uniqueId) const;
    Rows<Tamsel::PanelUniqueAttBuffMaster> GetBuffs(const Tamsel::PanelUniqueAttMaster& attachment) const;

    // Rows that ought to be there. A missing one is null, with a warning, and its part of the panel is left out.
    Row<Tamsel::PanelDamageMaster> GetDamagePanel(int damagePanelId) const;
    Row<Tamsel::PanelUniqueMaster> GetUniquePanel(int uniqueId) const;
    Row<Tamsel::PanelUniqueAttDurabilityMaster> GetDurability(const Tamsel::PanelUniqueAttMaster& attachment) const;
    Row<Tamsel::PanelUniqueAttDamageMaster> GetDamage(const Tamsel::PanelUniqueAttMaster& attachment) const;
    Row<Tamsel::PanelUniqueAttHealMaster> GetHeal(const Tamsel::PanelUniqueAttMaster& attachment) const;

    LARGE_RECORD(PanelMasterItem, PanelAdditionMaster, PanelDamageMaster, PanelFigureMaster, PanelPickMaster,
                 PanelUniqueAttDamageMaster, PanelUniqueAttBuffMaster, PanelUniqueAttDurabilityMaster,
                 PanelUniqueAttHealMaster, PanelUniqueAttMaster, PanelUniqueMaster);
};

} // namespace Tamsel
