/*
 * Shows a skill's name and caption with either its turns or a ready mark. The forms that take an
 * id pass through ShowSkill, which reads the master data, and Show writes the three labels. Where
 * the remaining turns are known, ShowReadiness then decides whether the turns or the mark is
 * visible.
 */
#include "ui/details/UIMainSkillDetail.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/skill/PCSkillMasterItem.h"
#include "masterdata/text/MainTexts.h"
#include "userdata/models/SkillModel.h"

namespace Tamsel {

DESCRIBE(UIMainSkillDetail) {
    OPTIONAL_FIELDS(_skillName, _skillCaption, _skillTurn, _ok);
}

void UIMainSkillDetail::Set(int skillId) {
    ComponentEx::SetActiveSafe(_ok, false);
    ShowSkill(skillId, std::nullopt);
}

void UIMainSkillDetail::Set(int skillId, int remainCD) {
    ShowSkill(skillId, remainCD);
    ShowReadiness(remainCD);
}

void UIMainSkillDetail::Set(std::string_view name, std::string_view caption, int remainCD) {
    Show(name, caption, remainCD);
    ShowReadiness(remainCD);
}

void UIMainSkillDetail::SetNoData() {
    Show("No Data", "", std::nullopt);
}

void UIMainSkillDetail::ShowSkill(int skillId, std::optional<int> turns) {
    const auto& skills = MasterManager::Current().SkillItem;
    if (skills && skills->Skill.contains(skillId)) {
        const SkillModel skill(skillId);
        // Only absent turns fall back to the skill's whole cool-down; a given 0 stays 0.
        Show(skill.Name(), skill.Caption(), turns.value_or(skill.CD()));
    } else {
        Show("No Data", "", std::nullopt);
    }
}

void UIMainSkillDetail::Show(std::string_view name, std::string_view caption, std::optional<int> turns) {
    SetName(name);
    SetCaption(caption);
    SetSkillTurn(turns ? Format(MainTexts::GetCommonTxt("SkillCDFormat"), *turns) : "");
}

void UIMainSkillDetail::ShowWhyNotReady(std::string_view reason) {
    SetSkillTurn(reason);
    // ShowReadiness hides this label once no turns are left, so the reason needs it switched on
    // again.
    ComponentEx::SetActive(_skillTurn, true);
    ComponentEx::SetActiveSafe(_ok, false);
}

void UIMainSkillDetail::ShowReadiness(int remainCD) {
    // With 3 turns left the label shows and the mark hides; 0 or less does the reverse.
    ComponentEx::SetActive(_skillTurn, remainCD > 0);
    ComponentEx::SetActiveSafe(_ok, remainCD <= 0);
}

} // namespace Tamsel
