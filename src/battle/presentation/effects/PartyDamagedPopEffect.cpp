/*
 * Shows battle numbers as pops: Init picks an animation state into Pattern and writes the digits
 * through a PopNumberTextCtrl, then Play starts that state. The Init that takes an outcome leaves
 * playing to the caller, while the one for totals plays at once. The heal counters only write
 * their text.
 */
#include "battle/presentation/effects/PartyDamagedPopEffect.h"

#include "battle/combat/AttackAddition.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(PartyDamagedPopEffect) {
    FIELDS(_counterText);
    METHODS(OnHitStop);
    // These names must stay equal to those hashed for the Pop constants, as Pattern holds only the
    // hash.
    type.States({"Pop", "Total", "Heal", "Critical", "Weak", "Guard"});
}

DESCRIBE(PartyHealdPopEffect) {
    FIELDS(_textObj);
}

DESCRIBE(SingleHealPop) {
    FIELDS(_text);
}

int PartyDamagedPopEffect::PatternOf(int damage, AttackAddition addition) {
    // The sign is tested before the outcome, so -30 with Critical plays the heal state.
    if (damage < 0) {
        return PopHeal;
    }
    if (HasAny(addition, AttackAddition::Critical)) {
        return PopCritical;
    }
    if (HasAny(addition, AttackAddition::StrongElement)) {
        return PopWeak;
    }
    if (HasAny(addition, AttackAddition::WeakElement)) {
        return PopGuard;
    }
    return PopNormal;
}

PopNumberTextCtrl& PartyDamagedPopEffect::Writer() {
    if (!_popTextCtrl) {
        // Made on first use and then kept, so a text assigned to _counterText later doesn't reach
        // the writer.
        _popTextCtrl.emplace(_counterText);
    }
    return *_popTextCtrl;
}

void PartyDamagedPopEffect::Init(int damage, AttackAddition addition) {
    Pattern = PatternOf(damage, addition);
    Writer().SetNumber(damage, Ref<Node>(&Owner()), addition, false);
}

void PartyDamagedPopEffect::Init(int damage, bool total) {
    Pattern = total ? PopTotal : PopNormal;
    if (total) {
        Writer().SetTotal(damage);
    } else {
        Writer().SetNumber(damage, Ref<Node>(&Owner()));
    }
    Play(0);
}

void PartyDamagedPopEffect::Play(float delay) {
    // The node is switched on first, so that the animation starts on an active node.
    Owner().SetActive(true);
    AnimatorCtrl::Play(AnimatorName(Pattern), 0, delay);
}

void PartyDamagedPopEffect::OnHitStop() {
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->HitStopCritical();
    }
}

PopNumberTextCtrl& PartyHealdPopEffect::Writer() {
    if (!_popTextCtrl) {
        _popTextCtrl.emplace(_textObj);
    }
    return *_popTextCtrl;
}

void PartyHealdPopEffect::OnUpdateCounter(int count) {
    Writer().SetHeal(count);
}

void SingleHealPop::SetHeal(int value) {
    if (!_textCtrl) {
        _textCtrl.emplace(_text);
    }
    _textCtrl->SetHeal(value);
}

} // namespace Tamsel::Battle::Presentation
