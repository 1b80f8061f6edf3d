/*
 * Spreads the values of one parameter pack over the name and number displays. Apply and BeginDiff
 * share Show and differ in the member function it calls on each number: Init sets the value,
 * StartComparison sets a candidate against it. EndDiff then ends the comparison on the same
 * numbers.
 */
#include "outgame/characters/status/UIBaseStatus.h"

#include "battle/presentation/result/ProficiencyRankUpWindow.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/character/CalcurateProficiency.h"
#include "ui/status/UIActDisplay.h"
#include "ui/status/UIStatusNumber.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIBaseStatus) {
    OPTIONAL_FIELDS(_name, _act, _hp, _atk, _def, _heal, _cr, _crd, _combat, _proficiency);
}

void UIBaseStatus::Apply(const IStatusUIParamPack* param) {
    if (!param) {
        return;
    }
    Show(*param, &UIStatusNumberBase::Init);
    // The act and proficiency are written here alone, so a comparison leaves them showing the
    // applied pack.
    if (_act) {
        _act->SetAct(param->Tap());
    }
    if (_proficiency) {
        _proficiency->SetProficiencyUI(CalcurateProficiency::Value2Level(param->Proficiency()), 0, 0);
    }
}

void UIBaseStatus::BeginDiff(const IStatusUIParamPack& param) {
    // The name is replaced by the candidate's, and EndDiff does not put it back; that takes
    // another Apply.
    Show(param, &UIStatusNumberBase::StartComparison);
}

void UIBaseStatus::EndDiff() {
    for (const Ref<UIStatusNumberBase>& number : {_hp, _atk, _def, _heal, _cr, _crd, _combat}) {
        if (number) {
            number->EndDiff();
        }
    }
}

void UIBaseStatus::Show(const IStatusUIParamPack& param, void (UIStatusNumberBase::*give)(int)) {
    const auto show = [give](const Ref<UIStatusNumberBase>& number, int value) {
        if (number) {
            ((*number).*give)(value);
        }
    };
    ComponentEx::SetText(_name, param.Name());
    show(_hp, param.Hp());
    show(_atk, param.Atk());
    show(_def, param.Def());
    show(_heal, param.Heal());
    show(_cr, param.CR());
    show(_crd, param.CRD());
    // The total is calculated only where there is a number to show it.
    if (_combat) {
        show(_combat, MasterManager::Current().DefineMasterItems->TotalCombatCalculator.CalcTotalCombat(param, false));
    }
}

} // namespace Tamsel
