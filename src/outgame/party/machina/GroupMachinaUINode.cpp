/*
 * Fills a panel for one group machina from the owned record: its id and Exp are looked up in the
 * master data to give level, skill and progress, which then go to the texts, gauge, icon and skill
 * tags. The widgets are optional, and a null record draws the empty state, so one Init serves both
 * cases.
 */
#include "outgame/party/machina/GroupMachinaUINode.h"

#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Party {

namespace {

constexpr char NoMachinaName[] = "設定なし";

} // namespace

DESCRIBE(GroupMachinaUINode) {
    OPTIONAL_FIELDS(_machinaName, _caption, _skillName, _skillCaption, _needs, _exp, _expGauge, _focusScreen,
                    _itemIconPrefab, _iconAnchor, _skillTagAnchor, _itemIcon, _noData);
}

void ShowMachinaSkillTags(const Ref<Node>& anchor, const EfficacyTags& tags, int skillId) {
    if (!anchor || !tags) {
        return;
    }
    // Old tags go before the id is tested, so an id of 0 is the way to empty an anchor that is
    // used again.
    tags->Clear(anchor);
    if (skillId <= 0) {
        return;
    }
    if (const auto skill = Battle::Combat::PCMainSkillData::Create(skillId)) {
        tags->MakeUITags(skill->Tag(), anchor);
    }
}

void GroupMachinaUINode::Init(std::shared_ptr<const UserGroupMachina> machina, EfficacyTags tags) {
    const auto& group = MasterManager::Current().GroupMachinaItems;
    const Row<GroupMachinaMaster> row = machina && group ? group->GetMachina(machina->MachinaID) : nullptr;
    GroupMachinaMasterItem::LevelSpan span;
    std::shared_ptr<Battle::Combat::PCMainSkillData> skill;
    int skillId = 0;
    // Exp gives the level, and the level gives the skill. Without a record or the table, span
    // keeps its defaults and skillId stays 0.
    if (machina && group) {
        span = group->CalcLevel(machina->MachinaID, machina->Exp);
        skillId = group->GetSkillId(machina->MachinaID, span.Level);
        skill = skillId > 0 ? Battle::Combat::PCMainSkillData::Create(skillId) : nullptr;
    }
    ComponentEx::SetActiveSafe(_noData, machina == nullptr);
    // Three cases: the name from the row, a blank for a record whose id has no row, and the fixed
    // label for no record.
    ComponentEx::SetText(_machinaName, row ? row->Name : machina ? "" : NoMachinaName);
    ComponentEx::SetText(_caption, row ? row->Caption : "");
    ComponentEx::SetText(_skillName, skill ? skill->Name() : "");
    ComponentEx::SetText(_skillCaption, skill ? skill->Caption() : "");
    ComponentEx::SetText(_needs,
                         machina && group ? Format("{0}", group->GetNeeds(machina->MachinaID, span.Level)) : "");
    // A Next of 0 means there is no further level to show: the fraction is blank and the gauge
    // full, as it also is for a null record. With Exp 250, Previous 200 and Next 300, the text
    // gets 50 and 100 and the gauge 0.5.
    const bool growing = machina && span.Next > 0;
    ComponentEx::SetText(_exp, growing ? Format(MainTexts::GetCommonTxt("Fraction"), machina->Exp - span.Previous,
                                                span.Next - span.Previous)
                                       : "");
    if (_expGauge) {
        _expGauge->SetGaugeRatio(growing ? static_cast<float>(machina->Exp - span.Previous) /
                                               static_cast<float>(span.Next - span.Previous)
                                         : 1.0f);
    }
    if (const Ref<UIItemIcon>& icon = ItemIcon()) {
        icon->SetItemID(machina ? std::optional(ItemID(ItemCategory::GroupMachina, machina->MachinaID)) : std::nullopt);
        icon->SetLevel(machina ? span.Level : 0);
    }
    // Without a row the id passed is 0, which only clears the tags of the machina shown before.
    ShowMachinaSkillTags(_skillTagAnchor, tags, row ? skillId : 0);
    SetFocusd(false);
}

void GroupMachinaUINode::SetFocusd(bool focused) {
    ComponentEx::SetActiveSafe(_focusScreen, focused);
}

// Makes the icon on first use and keeps it for later Init calls. The common layer's icon is
// preferred, with the panel's own prefab for when that layer is absent; without an anchor the
// result may be null, so callers test it.
const Ref<UIItemIcon>& GroupMachinaUINode::ItemIcon() {
    if (!_itemIcon && _iconAnchor) {
        _itemIcon = Home::HomeCommon::Instance() ? Home::HomeCommon::MakeCommonUIItemIcon(_iconAnchor)
                                                 : ComponentEx::InstantiatePregfab(_itemIconPrefab, _iconAnchor);
    }
    return _itemIcon;
}

} // namespace Tamsel::Party
