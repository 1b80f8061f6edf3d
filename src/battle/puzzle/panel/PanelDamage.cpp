/*
 * Works out what a damage panel costs and delivers it once a linked panel is disabled. Linking
 * only registers a listener; the damage goes out through the behavior object when the status
 * reaches Dissable, so calculator and behavior are both read at that later moment.
 */
#include "battle/puzzle/panel/PanelDamage.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelDamage) {}

int DamagePanelCalclator::Calc(int baseHP) const {
    switch (Kind) {
    case PanelAttEfficacyBase::Fix:
        return Param;
    // A share is rounded down: Param 15 of 1250 HP is 187.5 and gives 187.
    case PanelAttEfficacyBase::MHPRatio:
        return Math::FloorToInt(static_cast<float>(baseHP) * static_cast<float>(Param) / 100.0f);
    default:
        return 0;
    }
}

void DamagePanelCalclator::Apply() const {
    if (const auto battle = PuzzleBattle::Instance()) {
        const PuzzleUnit member{true, battle->RotationIndex()};
        battle->DamagedPartyDirect(Calc(battle->UnitHP(member)), Element);
    }
}

void PanelDamage::Init(PanelType panelType, Tamsel::Element element) {
    // A pooled panel must not hurt with the calculator of its earlier life: whoever makes it sets a new one.
    _damage = nullptr;
    Panel::Init(panelType, element);
}

int PanelDamage::TransChain(float seconds, float delay, PanelAdditionalKind ignored) {
    if (!Chainable()) {
        return 1;
    }
    // The cover is asked before the listener is added, so a link that it takes registers no
    // damage.
    if (Addition().ReactLink(ignored, false)) {
        return 2;
    }
    if (!HasAny(ignored, PanelAdditionalKind::Damage)) {
        if (_damage) {
            // Shared with its own handler, so that the handler can end the subscription and send
            // the damage once.
            const auto fired = std::make_shared<Subscription>();
            *fired = OnTmpChangeStateCallback.Add(this, [this, fired](Ref<PanelBase>, PanelStatus status) {
                if (status != PanelStatus::Dissable) {
                    return;
                }
                fired->Dispose();
                if (_behavior) {
                    _behavior->ShotDamage(_damage, this);
                }
            });
        }
        // The duration becomes 1 here even when no calculator is set.
        seconds = 1;
    }
    return ChangeChainState(seconds, delay) ? 0 : 1;
}

} // namespace Tamsel::Battle::Puzzle
