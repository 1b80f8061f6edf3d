/*
 * Turns a group's flat tables into lookups keyed by skill, action and finer ids, and offers the
 * panel lookups through IPanelChangeMasterItems. Index has to run before any lookup can find a
 * row.
 */
#include "masterdata/skill/SkillMasterItem.h"

#include "masterdata/table/RowSearch.h"

namespace Tamsel {
namespace {

// Holds the group by shared_ptr, so a board action may keep this view after others have let go of
// the group.
class SkillPanelChangeMasters final : public IPanelChangeMasterItems {
public:
    explicit SkillPanelChangeMasters(std::shared_ptr<const SkillMasterItem> group) : _group(std::move(group)) {}

    Row<RefPanelMaster> GetPanel(int id, int actionId) const override { return _group->Panel.At(id, actionId); }

    void DoChanges(int id, int actionId, const ChangeVisitor& visit) const override {
        _group->PanelChange.At(id, actionId)->Do(visit);
    }

private:
    std::shared_ptr<const SkillMasterItem> _group;
};

} // namespace

// The group must already be owned by a shared_ptr; otherwise Share yields a pointer that keeps
// nothing alive.
std::shared_ptr<const IPanelChangeMasterItems> SkillMasterItem::PanelMasters() const {
    return std::make_shared<SkillPanelChangeMasters>(Share(this));
}

void SkillMasterItem::Index(const Tables& tables) {
    constexpr auto skill = &RefSkillBase::SkillId;
    // A generic lambda, because each row type declares its own ActionId, whereas SkillId comes
    // from the shared base.
    constexpr auto action = [](const auto& row) { return row.ActionId; };
    constexpr auto shot = [](const auto& row) { return row.ShotId; };

    Skill = IndexRows<int>(tables.skills, skill);
    Action = ToTbl(tables.actions, skill, action);
    Shot = ToTbl(tables.shots, skill, action);
    ShotWork = ToTbl(tables.works, skill, action, shot);
    ShotAttack = ToTbl(tables.attacks, skill, action, shot);
    ShotHeal = ToTbl(tables.heals, skill, action, shot);
    // Keyed by BuffId rather than JointId, so rows that are alternatives to each other keep
    // separate entries.
    ShotBuff = ToTbl(tables.buffs, skill, action, shot, &RefShotBuffMaster::BuffId);
    ShotEfficacy = ToTbl(tables.efficacies, skill, action, shot, &RefSkillShotEfficacyMaster::EfficacyId);
    Panel = ToTbl(tables.panels, skill, action);
    Effects = IndexRows<int>(tables.effects, &RefSkillEffectBindMaster::EffectId);
    PanelChange = ToTbl(tables.changes, skill, action, &RefPanelChangeMaster::ChangeId);
}

} // namespace Tamsel
