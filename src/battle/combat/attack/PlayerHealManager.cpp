/*
 * Collects heal links in the members' round scores and turns them into hit points. ApplyCharcoal
 * spends one member's links, ApplyFeverCharcoal spends those of the party and gives each member
 * the same share. Both end in Heal, which expresses the heal as negative damage, lets the members'
 * score work on the record, applies it and shows the number. The battle manager must exist by the
 * time a heal is applied, since Heal uses it unchecked.
 */
#include "battle/combat/attack/PlayerHealManager.h"

#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(PlayerHealManager) {
    OPTIONAL_FIELDS(_effect);
}

namespace {

// Null when the member, the manager or its score is missing; the callers then skip that member.
std::shared_ptr<MemberScore> ScoreOf(const std::shared_ptr<Party::PartyMember>& member) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return member && manager && manager->Score() ? manager->Score()->GetScore(member) : nullptr;
}

float HealRate(int link) {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (!setting || !setting->Combat()) {
        return 0.5f;
    }
    return setting->Combat()->CalcHealRate(link);
}

} // namespace

void PlayerHealManager::Add(const Member& member, int count) {
    if (const std::shared_ptr<MemberScore> score = ScoreOf(member)) {
        score->Round.AddHealCharcoal(count);
    }
}

int PlayerHealManager::ApplyCharcoal(const Member& member) {
    const std::shared_ptr<MemberScore> score = ScoreOf(member);
    if (!score) {
        return 0;
    }
    // The links are taken before the knock-out check, so they are spent whichever way the method
    // goes on.
    const int link = score->Round.PopHealCharcoal();
    if (link <= 0) {
        return link;
    }
    if (!score->IsDeath()) {
        // Rounded down: a TotalHEAL of 101 at a rate of 0.5 gives 50, and a result below 1 heals
        // nothing.
        const int heal = Math::FloorToInt(static_cast<float>(member->TotalHEAL()) * HealRate(link));
        Heal(member, heal, false);
        return heal < 1 ? 0 : link;
    }
    // A knocked-out member gets no hit points; its links come off the revival count instead, so 3
    // links lower it by 3.
    score->RebirthCount->add(-link);
    return link;
}

int PlayerHealManager::ApplyFeverCharcoal() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<Party::PartyData>& party = manager->Party();
    const int count = party->ActiveCount();
    if (count < 1) {
        return 0;
    }
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const float deadShare = setting ? setting->DethStatusRatio : 0.1f;
    int sum = 0;
    for (int slot = 0; slot < count; ++slot) {
        const Member member = (*party)[slot];
        const std::shared_ptr<MemberScore> score = ScoreOf(member);
        if (!score) {
            continue;
        }
        // A knocked-out member still contributes, but only by the reduced share. With rate 0.5 and
        // share 0.1, a standing member of HEAL 300 adds 150 and a knocked-out one of HEAL 200 adds
        // 10; the sum of 160 over two members heals 80 each.
        const float ratio = score->IsDeath() ? deadShare : 1.0f;
        const int link = score->Round.PopHealCharcoal();
        sum += Math::FloorToInt(ratio * (static_cast<float>(member->TotalHEAL()) * HealRate(link)));
    }
    // The divisor is the whole active count, including members skipped for want of a score; the
    // integer division drops the remainder.
    const int heal = sum / count;
    if (heal > 0) {
        for (int slot = 0; slot < count; ++slot) {
            Heal((*party)[slot], heal, true);
        }
    }
    return heal;
}

void PlayerHealManager::Heal(const Member& member, int heal, bool withEff) {
    if (heal <= 0 || !member) {
        return;
    }
    auto record = std::make_shared<BattleAttackInfo>();
    // Healing runs through the damage path, so the sign is turned. The record goes through
    // CalcDamaged before the other overload reads its Damage.
    record->Damage = -heal;
    record->Owner = nullptr;
    BattleManager::Instance()->Score()->MembersScore().CalcDamaged(*record, member, false);
    Heal(member, record, withEff);
}

void PlayerHealManager::Heal(const Member& member, const std::shared_ptr<BattleAttackInfo>& heal, bool withEff) {
    if (!heal || !member) {
        return;
    }
    BattleManager::Instance()->Score()->MembersScore().ApplyDamage(member, heal->Damage);
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->Common().PopSingleDamage(member, *heal);
    }
    if (withEff) {
        ShotHealEffect(member);
    }
}

void PlayerHealManager::ShotHealEffect(const Member& member) {
    const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance();
    if (!_effect || !effects || !member) {
        return;
    }
    // If no controller could be made, the pointer stays null and the next heal tries again.
    if (!_effectCtrl) {
        _effectCtrl = effects->Common().MakeCommonSideEffect(*_effect);
    }
    if (_effectCtrl) {
        _effectCtrl->ShotEffectMember(std::vector<Member>{member});
    }
}

} // namespace Tamsel::Battle::Combat
