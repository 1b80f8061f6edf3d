/*
 * Turns an ability's row into a condition cell, and the cell into the behaviour that counts during
 * battle. The factory picks the cell by the row's kind. Counting leaves the cell as it is, and the
 * counts live in the behaviour. A passive behaviour stays at level 1, while a total one turns
 * linked panels into levels, with a need that follows the owner's buffs. CountUpTurn clears those
 * counts and has to come before the links of a new turn.
 */
#include "battle/combat/ability/AbilityCondition.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/buff/BuffCtrl.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ElementEx.h"

#include <algorithm>
#include <stdexcept>

namespace Tamsel::Battle::Combat {

namespace {

constexpr int PassiveCaptionText = 4;
constexpr int TotalCaptionText = 5;

std::string LanguageText(int id) {
    const std::shared_ptr<const AbilityMasterItem> tables = MasterManager::Current().AbilityItem;
    return tables ? tables->GetLanguageText(id) : "";
}

} // namespace

// The cells

std::string PassiveCell::MakeCaption(int) const {
    return LanguageText(PassiveCaptionText);
}

std::shared_ptr<IAbilityConditionBehaviour> PassiveCell::MakeBehavior(const std::shared_ptr<AbilityParam>&) const {
    // shared_from_this needs a cell that a shared_ptr already holds, as the factory makes it; it
    // gives the base type, hence the cast.
    return std::make_shared<PassiveBehaviour>(std::static_pointer_cast<const PassiveCell>(shared_from_this()));
}

TotalCell::TotalCell(int abilityId, Tamsel::Element abilityElement, int level)
    : AbilityConditionCell(abilityId, level) {
    const std::shared_ptr<const AbilityMasterItem> tables = MasterManager::Current().AbilityItem;
    Master = tables ? tables->CondTotalElm.Neer(abilityId, level) : nullptr;
    if (Master) {
        // A row that names no element counts panels of the ability's own element.
        Element = Master->Element == Tamsel::Element::None ? abilityElement : Master->Element;
    }
}

int TotalCell::Need() const {
    return Master ? Master->Need : 0;
}

std::string TotalCell::MakeCaption(int correction) const {
    return Format(LanguageText(TotalCaptionText), EnumEx::GetImageFontFormat(Element),
                  std::to_string(Need() + correction));
}

std::shared_ptr<IAbilityConditionBehaviour> TotalCell::MakeBehavior(const std::shared_ptr<AbilityParam>& param) const {
    return std::make_shared<TotalBehaviour>(param, std::static_pointer_cast<const TotalCell>(shared_from_this()));
}

// The behaviours

int TotalBehaviour::Needs() const {
    const int buff = AbilityConditionUtil::GetCorrectValue(Args && Args->Unit ? Args->Unit->RefBuffCtrl() : nullptr);
    // The floor of 1 keeps the divisions by this value valid when a buff covers the whole need: a
    // need of 3 and a buff of 5 give 1.
    return std::max(1, Param->Need() - buff);
}

std::string TotalBehaviour::Caption() const {
    return Param->MakeCaption(
        -AbilityConditionUtil::GetCorrectValue(Args && Args->Unit ? Args->Unit->RefBuffCtrl() : nullptr));
}

void TotalBehaviour::CountUpTurn() {
    _level = 0;
    _remain = 0;
}

void TotalBehaviour::CountUpElement(Tamsel::Element elm, int link) {
    if (elm != Param->Element) {
        return;
    }
    const int needs = Needs();
    // Panels left over carry to the next link. With a need of 5 and 3 remaining, a link of 9 makes
    // 12: two more levels, and 2 remain.
    _remain += link;
    _level += _remain / needs;
    _remain %= needs;
}

int TotalBehaviour::EmulateCountUpElement(Tamsel::Element elm, int link) const {
    return elm == Param->Element ? (link + _remain) / Needs() : 0;
}

// The factory

std::shared_ptr<AbilityConditionCell> ConditionCellFactory::MakeCell(const RefAbilityMaster& master, int level) {
    switch (master.Kind) {
    case AbbilityCondKind::Passive:
        return std::make_shared<PassiveCell>(master.AbilityId);
    case AbbilityCondKind::ElementTotal:
        return std::make_shared<TotalCell>(master.AbilityId, master.Element, level);
    }
    throw std::invalid_argument("AbbilityCondKind[" + std::string(EnumName(master.Kind)) + "]には対応していません！");
}

int AbilityConditionUtil::GetCorrectValue(const std::shared_ptr<BuffCtrl>& buffs) {
    return buffs ? buffs->GetEfficacy(BuffAffect::Ability) : 0;
}

} // namespace Tamsel::Battle::Combat
