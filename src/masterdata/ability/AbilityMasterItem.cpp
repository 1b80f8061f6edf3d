/*
 * Indexes the ability tables once they are loaded and unpacks the columns of their rows. OnLoaded
 * builds the keyed tables from the raw rows and must run before GetLanguageText can find anything.
 * The panel tables get no index: the object from ChangeItems searches their raw rows.
 */
#include "masterdata/ability/AbilityMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/table/RowSearch.h"

#include <array>

namespace Tamsel {
namespace {

class AbilityPanelChangeMasters final : public IPanelChangeMasterItems {
public:
    explicit AbilityPanelChangeMasters(std::shared_ptr<const AbilityMasterItem> group) : _group(std::move(group)) {}

    Row<RefPanelMaster> GetPanel(int id, int) const override {
        return FirstRow(_group->AbilityPanelMaster, &RefPanelMaster::SkillId, id);
    }

    void DoChanges(int id, int, const ChangeVisitor& visit) const override {
        for (const auto& change : RowsWhere(_group->AbilityPanelChangeMaster, &RefPanelChangeMaster::SkillId, id)) {
            visit(change);
        }
    }

private:
    // Shared ownership keeps the tables alive for as long as this object is in use, even after a
    // newer set is installed.
    std::shared_ptr<const AbilityMasterItem> _group;
};

bool IsActionSlot(int slot) {
    return slot >= 0 && slot < AbilityMasterEx::ActionSlotCount;
}

} // namespace

void AbilityMasterItem::OnLoaded() {
    constexpr auto AbilityId = &RefAbilityBase::AbilityId;
    constexpr auto ActionId = &RefAbilityActBase::ActionId;

    Ability = ToMasterTbl(AbilityMaster, AbilityId);
    Work = ToMasterNestTbl(AbilityWorkMaster, AbilityId, &RefAbilityWorkMaster::Level);
    CondTotalElm = ToMasterNestTbl(AbilityCondTotalElmMaster, AbilityId, &RefAbilityCondTotalElmMaster::Level);
    Effect = ToMasterTbl(AbilityEffectMaster, &AbilityEffectMaster::EffectId);
    Action = ToMasterTbl(AbilityActMaster, ActionId);
    ActionAttack = ToMasterTbl(AbilityActAttackMaster, ActionId);
    ActionBuff = ToMasterTbl(AbilityActBuffMaster, ActionId);
    Efficacy = ToMasterNestTbl(AbilityEfficacyMaster, ActionId, &RefAbilityEfficacyMaster::Id);
    Value = ToMasterNestTbl(AbilityLevelValueMaster, &RefAbilityLevelValueMaster::ValueId,
                            &RefAbilityLevelValueMaster::Level);
    Language = ToMasterTbl(AbilityLanguageMaster, &AbilityLanguageMaster::LangId);
}

std::string AbilityMasterItem::GetLanguageText(int id) const {
    const auto row = Language[id];
    return row ? row->Text : "";
}

std::shared_ptr<const IPanelChangeMasterItems> AbilityMasterItem::ChangeItems() const {
    return std::make_shared<AbilityPanelChangeMasters>(Share(this));
}

// With a BaseParam of 500 and an EachLevel of 25, step 3 gives 575 and step 0 the bare 500.
int AbilityMasterEx::Calc(const Row<RefAbilityLevelValueMaster>& value, int step) {
    return value ? value->BaseParam + step * value->EachLevel : 0;
}

int AbilityMasterEx::Fix(const Row<RefAbilityLevelValueMaster>& value) {
    constexpr int Hundredths = 100;
    // An IntegerFlag of 0 marks hundredths, so 575 stands for 5.75; otherwise it is 575. A null
    // row gives 1, so the division is always defined.
    return value && value->IntegerFlag == 0 ? Hundredths : 1;
}

int AbilityMasterEx::ActionId(const Row<RefAbilityWorkMaster>& work, int slot) {
    if (!work || !IsActionSlot(slot)) {
        return 0;
    }
    // Slots count from 0, so slot 2 reads ActionId3. The list must stay as long as
    // ActionSlotCount, which guards the index.
    return std::array{work->ActionId1, work->ActionId2, work->ActionId3, work->ActionId4}[slot];
}

int AbilityMasterEx::Sustain(const Row<RefAbilityWorkMaster>& work, int slot) {
    // One byte a slot, the lowest first: 0x00030002 gives 2 for slot 0, 0 for slot 1 and 3 for
    // slot 2. A slot can hold at most 255.
    return work && IsActionSlot(slot) ? (work->Sustains >> (8 * slot)) & 0xFF : 0;
}

DESCRIBE_RECORD(AbilityMasterItem);

} // namespace Tamsel
