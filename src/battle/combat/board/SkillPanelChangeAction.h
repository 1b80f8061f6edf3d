#pragma once

#include "Prelude.h"
#include "battle/combat/board/SkillPanelUnit.h"
#include "masterdata/battle/PanelRows.h"
#include "masterdata/skill/SkillRows.h"

#include <map>
#include <memory>
#include <vector>

namespace Tamsel::Battle::Puzzle {
class IPanelAttachmentParam;
class PanelBase;
class PanelFactory;
class PanelSettingUnique;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Combat {

/// The weighted outcomes of one change action.
class PanelChangeRates {
public:
    Rows<RefPanelChangeMaster> Buff;
    int Total = 0;
    int ChangedPanelBit = 0;

    void Add(const Row<RefPanelChangeMaster>& row);

    /// One row without a draw; of several, one drawn by weight from the battle's seeded sequence. Throws without rows.
    Row<RefPanelChangeMaster> RandomPick() const;
};

/// The bit numbers of an attachment's timings.
ENUM(AttParamBit, int32_t, Timing_Caught, Timing_Link, Timing_TurnEnd, Timing_TurnStart, Timing_Generated);

/// One attachment of a unique panel with the detail rows that its kind reads.
struct PanelAttachmentEntry {
    Row<PanelUniqueAttMaster> Attachment;

    /// The attachment's timing bits.
    int Timing = 0;

    /// Keeps the five timing bits of the row's reactions.
    void ApplyFlag(int react) { Timing = react & ((1 << (static_cast<int>(AttParamBit::Timing_Generated) + 1)) - 1); }
    bool Has(AttParamBit bit) const { return (Timing & (1 << static_cast<int>(bit))) != 0; }
    Row<PanelUniqueAttDurabilityMaster> Durability;
    Rows<PanelUniqueAttBuffMaster> Buffs;
    Row<PanelUniqueAttDamageMaster> Damage;
    Row<PanelUniqueAttHealMaster> Heal;
};

/// The attachments of unique panels, by unique id.
class SkillPanelAttachesInfo {
public:
    /// Null when the unique id has no attachment rows. Throws the master table's missing-row error for an attachment
    /// whose detail row is missing.
    static std::shared_ptr<SkillPanelAttachesInfo> Make(const PanelMasterItem& panels, int uniqueId);

    /// A copy of the unique id's attachments; empty when it has none.
    std::vector<PanelAttachmentEntry> operator[](int uniqueId) const;

    /// Whether the unique id has attachment rows, even ones that add nothing.
    bool Has(int uniqueId) const;

    /// The attachment parameters that a unique panel of that id is made with, in the rows' order.
    std::vector<std::shared_ptr<Puzzle::IPanelAttachmentParam>> Params(int uniqueId) const;

private:
    void Add(const PanelMasterItem& panels, const Row<PanelUniqueAttMaster>& attachment);

    std::map<int, std::vector<PanelAttachmentEntry>> _buff;
};

/// A unique panel kind that a change action can make.
class UniquePanelCtrl : public std::enable_shared_from_this<UniquePanelCtrl> {
public:
    Row<PanelUniqueMaster> Master;
    std::shared_ptr<SkillPanelAttachesInfo> Attaches;

    /// The panel's settings, once they have arrived.
    std::shared_ptr<Puzzle::PanelSettingUnique> Setting;

    /// Whether the panel's settings asset has arrived.
    bool Enable = false;

    /// Loads "Panels/Unique/Panel{0}.asset" with the row's panel name.
    void Ready();

    /// Gives the settings the row's panel type and the unique id's attachments, and makes the panel there; null
    /// without attachments.
    Ref<Puzzle::PanelBase> Generate(Tamsel::Element element, Vec2 location, Puzzle::PanelFactory& factory) const;
};

class UniquePanelSettings {
public:
    void Add(const Row<PanelUniqueMaster>& master, std::shared_ptr<SkillPanelAttachesInfo> attaches);
    std::shared_ptr<UniquePanelCtrl> operator[](int uniqueId) const;
    void Ready();

private:
    std::map<int, std::shared_ptr<UniquePanelCtrl>> _uniques;
};

/// Erases the panels and makes new ones in their places, one drawn change row for each; a row that only adds an
/// addition lays it on the panel where it lies.
class SkillPanelChangeBehavior final : public ISkillPanelActionBehavior {
public:
    std::shared_ptr<const PanelChangeRates> Rates;
    std::shared_ptr<const std::map<int, Row<PanelDamageMaster>>> DamagePanelData;
    std::shared_ptr<UniquePanelSettings> Uniques;

    /// Loads the unique panels' assets.
    void Ready();

    Routine Action(std::shared_ptr<SkillInvokeParam> param, std::shared_ptr<ISkillPanelPicker> picker,
                   int limit) override;
};

class SkillPanelChangeAction final : public ISkillPanelActionCell {
public:
    /// Throws the master table's missing-row error for a change row whose unique panel, or an attachment whose detail
    /// row, is missing.
    SkillPanelChangeAction(const std::shared_ptr<const IPanelChangeMasterItems>& masters, int id, int actionId);

    std::shared_ptr<PanelChangeRates> ChangeRates = std::make_shared<PanelChangeRates>();
    std::shared_ptr<std::map<int, Row<PanelDamageMaster>>> DamagePanelData;
    std::shared_ptr<UniquePanelSettings> Uniques;

    int ChangedPanelBit() const override { return ChangeRates ? ChangeRates->ChangedPanelBit : 0; }
    std::shared_ptr<ISkillPanelActionBehavior> MakeBehavior() const override;
};

} // namespace Tamsel::Battle::Combat
