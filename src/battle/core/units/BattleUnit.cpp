/*
 * Works out a unit's effective statistics from its basic values and buffs, and gives null-tolerant
 * access to its score.
 */
#include "battle/core/units/BattleUnit.h"

#include "battle/combat/util/UnitParams.h"
#include "battle/core/score/UnitScore.h"
#include "masterdata/enums/BuffEnums.h"

namespace Tamsel::Battle {

namespace {

// Rounds down: 101 at a ratio of 1.25 is 126.25 and gives 126.
int Scaled(int basic, float ratio) {
    return Math::FloorToInt(static_cast<float>(basic) * ratio);
}

} // namespace

int BattleUnit::TotalATK() const {
    return Scaled(BasicAtk(), GetBuffEffectyRatio(BuffAffect::Atk));
}

int BattleUnit::TotalDEF() const {
    return Scaled(BasicDef(), GetBuffEffectyRatio(BuffAffect::Def));
}

int BattleUnit::TotalHEAL() const {
    return Scaled(BasicHeal(), GetBuffEffectyRatio(BuffAffect::Heal));
}

float BattleUnit::GetBuffEffectyRatio(BuffAffect affect) const {
    // The cast comes before the division; in whole numbers an efficacy of 250 would give 0 and the
    // buff would be lost.
    return static_cast<float>(BuffReads::EfficacyValue(RefBuffCtrl(), affect)) / 1000 + 1;
}

int BattleUnit::GetBuffEffectyValue(BuffAffect affect) const {
    return Math::Divide(BuffReads::EfficacyValue(RefBuffCtrl(), affect), 10);
}

// Null while the unit has no score, so callers must expect that.
std::shared_ptr<BuffCtrl> BattleUnit::RefBuffCtrl() const {
    const std::shared_ptr<UnitScore> score = Score();
    return score ? score->Buff : nullptr;
}

std::shared_ptr<ScoreIntRange> BattleUnit::RefHPScore() const {
    const std::shared_ptr<UnitScore> score = Score();
    return score ? score->HP : nullptr;
}

const std::shared_ptr<Combat::UnitParams>& BattleUnit::ParamPackage() {
    if (!_package) {
        // The package gets a weak pointer, since a shared one kept there would form a cycle with
        // the unit that owns it. The unit must already be owned by a shared_ptr, or the weak
        // pointer is empty.
        _package = std::make_shared<Combat::UnitParams>(weak_from_this());
    }
    return _package;
}

} // namespace Tamsel::Battle
