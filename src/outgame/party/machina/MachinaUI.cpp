/*
 * Works out the level and experience figures of a party's machina and writes them into its slot.
 * MachinaModel derives them once in its constructor, and Refrect copies them into the view, which
 * holds the controls but no logic of its own. A null model turns the slot to its empty look.
 */
#include "outgame/party/machina/MachinaUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Party {

DESCRIBE(MachinaUI) {
    FIELDS(MachinaIcon, MachinaButton, NameText, LevelValueText, NeedsPanelCountText, CurrentExpValueText, SlashText,
           NextExpValueText, ExpGauge, NoData, NoDataButton);
    OPTIONAL_FIELDS(Icon, SkillTagAnchor);
}

MachinaModel::MachinaModel(std::shared_ptr<const UserGroupMachina> machina) : _machina(std::move(machina)) {
    const auto& group = MasterManager::Current().GroupMachinaItems;
    // Without a record or the master table the defaults stay: level 1 and a NextExp of 0, which
    // Refrect draws as the last level.
    if (!_machina || !group) {
        return;
    }
    _master = group->GetMachina(_machina->MachinaID);
    const GroupMachinaMasterItem::LevelSpan span = group->CalcLevel(_machina->MachinaID, _machina->Exp);
    Level = span.Level;
    PrevExp = span.Previous;
    NextExp = span.Next;
    NeedsPanelCount = group->GetNeeds(_machina->MachinaID, Level);
}

int MachinaModel::MachinaId() const {
    // The id comes from the master row, so it is 0 when that row was not found, even if the record
    // has an id.
    return _master ? _master->GroupMachinaId : 0;
}

int MachinaModel::Exp() const {
    return _machina ? _machina->Exp : 0;
}

std::string MachinaModel::Name() const {
    return _master ? _master->Name : "";
}

float MachinaModel::ExpRatio() const {
    // Meant only for a level that has a next one: at the last level NextExp is below 1 and the
    // span means nothing. Refrect checks that before it calls this.
    return static_cast<float>(Exp() - PrevExp) / static_cast<float>(NextExp - PrevExp);
}

void MachinaUI::Dispose() {
    MachinaButton.Dispose();
    NoDataButton.Dispose();
}

void MachinaUIRefrector::Refrect(MachinaUI& view, const std::shared_ptr<const MachinaModel>& model,
                                 const EfficacyTags& tags) {
    ComponentEx::SetActiveSafe(view.NoData, model == nullptr);
    ComponentEx::SetActive(view.MachinaIcon, model != nullptr);
    if (!model) {
        return;
    }
    view.MachinaIcon->SetItemID(ItemID(ItemCategory::GroupMachina, model->MachinaId()));
    ComponentEx::SetText(view.NameText, model->Name());
    ComponentEx::SetText(view.LevelValueText, model->Level);
    ComponentEx::SetText(view.NeedsPanelCountText, model->NeedsPanelCount);
    const bool last = model->NextExp < 1;
    // Both figures count from the start of the level, not from zero. With Exp 250, PrevExp 200 and
    // NextExp 300 the slot reads 50 and 100, and the gauge stands at 0.5. At the last level the
    // texts are blank, the slash is hidden and the gauge is full.
    ComponentEx::SetText(view.CurrentExpValueText, last ? "" : std::to_string(model->Exp() - model->PrevExp));
    ComponentEx::SetText(view.NextExpValueText, last ? "" : std::to_string(model->NextExp - model->PrevExp));
    ComponentEx::SetActive(view.SlashText, !last);
    view.ExpGauge->SetValue(last ? 1.0f : model->ExpRatio());
    const auto& group = MasterManager::Current().GroupMachinaItems;
    ShowMachinaSkillTags(view.SkillTagAnchor, tags, group ? group->GetSkillId(model->MachinaId(), model->Level) : 0);
}

} // namespace Tamsel::Party
