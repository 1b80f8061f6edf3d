/*
 * Gives the turn flow its buff steps: finding what keeps a member from acting, playing that buff's
 * effect, and applying one side's buffs for a timing. The three routines look the buff setting up
 * afresh at each call and end without effect when there is none.
 */
#include "battle/core/flow/TurnBuffs.h"

#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/settings/BattleSetting.h"

namespace Tamsel::Battle::TurnBuffs {

namespace {

std::shared_ptr<const BuffSetting> BuffSettings() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? setting->Buff() : nullptr;
}

} // namespace

BuffKind InabilityOf(const std::shared_ptr<Party::PartyMember>& member) {
    const auto buffs = member ? member->RefBuffCtrl() : nullptr;
    return buffs ? buffs->FindFirst(BuffAffect::Inability) : BuffKind::None;
}

Routine ShotInability(std::shared_ptr<Party::PartyMember> member, BuffKind kind) {
    const auto buffs = BuffSettings();
    // The local shared pointer stays in the coroutine's frame, so the setting outlives the await
    // below.
    const SeveralBuffSetting* setting = buffs ? (*buffs)[kind] : nullptr;
    // A cast of null yields null, so a kind without a setting ends here just like one without a
    // shot effect.
    if (const auto* shot = dynamic_cast<const IShotEffectBuffSetting*>(setting)) {
        co_await shot->ShotEffect(member);
    }
}

Routine ApplyPartyBuffs(BuffTiming timing) {
    if (const auto buffs = BuffSettings()) {
        co_await buffs->ApplyParty(timing);
    }
}

Routine ApplyEnemyBuffs(BuffTiming timing) {
    if (const auto buffs = BuffSettings()) {
        co_await buffs->ApplyEnemy(timing);
    }
}

} // namespace Tamsel::Battle::TurnBuffs
