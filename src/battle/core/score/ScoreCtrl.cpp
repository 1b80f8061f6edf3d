/*
 * Works out what a hit does to its target and keeps the party's scores. ResolveHit rewrites the
 * attack's damage and flags in place through four steps, drawing on the target's buffs and on
 * rules from the battle settings. PartyScoreCtrl holds a score for each member, listens to their
 * buffs to refresh the settings' ratios, and exchanges round scores by party index. The functions
 * at the end pick enemy targets by hate and reach the running battle through its manager.
 */
#include "battle/core/score/ScoreCtrl.h"

#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "masterdata/enums/CharacterTraits.h"

#include <cmath>

namespace Tamsel::Battle {

using Combat::BattleAttackInfo;

HitTarget::HitTarget() : Element(Tamsel::Element::None) {}

// Without settings the rules come back empty. The steps test each pointer and then take 0 for the
// rules' critical values and 1 for the element ratio.
HitRules HitRules::Current() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (!setting) {
        return {};
    }
    return {setting->Combat().get(), setting->Elements().get()};
}

namespace {

// With critical set, the outcome was settled beforehand: the attack's own flag decides and no
// random number is drawn.
void ResolveCritical(BattleAttackInfo& attack, const HitTarget& target, bool critical, const HitRules& rules) {
    if (attack.Damage < 1 || !attack.Owner || !attack.CREnable) {
        return;
    }
    const Combat::UnitParams& owner = *attack.Owner;
    bool isCritical = false;
    if (!critical) {
        const int ratio = rules.Combat != nullptr
                              ? rules.Combat->CalcCriticalRatio(owner.CRRatio(), PartyScoreCtrl::CRCalcFixedNumber)
                              : 0;
        const float chance =
            static_cast<float>(ratio) + BuffReads::EfficacyRatio(target.Score->Buff, BuffAffect::CriticalRatio);
        // Chances are in hundredths of a percent. A ratio of 1500 and an attack CRRatio of 5 make
        // 2000 without buffs, so a draw of 1999 is critical and 2000 is not.
        const int drawn = BattleManager::GetSyncRandom(100 * 100);
        isCritical = static_cast<float>(drawn) < chance + static_cast<float>(100 * attack.CRRatio);
    } else {
        isCritical = attack.Has(AttackAddition::Critical);
    }
    if (!isCritical) {
        return;
    }
    const int scale = rules.Combat != nullptr ? rules.Combat->CalcCriticalScale(owner.CRScale(), 1) : 0;
    const float bonus = static_cast<float>(scale + attack.CRScale) +
                        BuffReads::EfficacyRatio(target.Score->Buff, BuffAffect::CriticalScale);
    // The bonus is a percentage on top of the full damage: 200 with a bonus of 50 becomes 300. The
    // damage is widened to double because a float cannot hold every whole number above 16777216.
    attack.Damage = Math::FloorToInt(static_cast<double>(attack.Damage) * (static_cast<double>(bonus) + 100) / 100);
    attack.Add(AttackAddition::Critical);
}

void ResolveDefence(BattleAttackInfo& attack, const HitTarget& target, const HitRules& rules) {
    if (attack.TrueDamage() || attack.Damage < 1) {
        return;
    }
    if (target.Score->Buff) {
        target.Score->Buff->ReactionDamage(attack);
    }
    // The buffs may have used up the damage. Without this second test, the minimum of 1 below
    // would bring a fully absorbed hit back.
    if (attack.Damage < 1) {
        return;
    }
    float ratio = 1;
    if (rules.Elements != nullptr) {
        const Setting::ElementRelation relation = rules.Elements->GetRelation(attack.Element, target.Element);
        if (relation == Setting::ElementRelation::Weak) {
            attack.Add(AttackAddition::WeakElement);
        } else if (relation == Setting::ElementRelation::Strong) {
            attack.Add(AttackAddition::StrongElement);
        }
        ratio = rules.Elements->GetDamageRatio(relation);
    }
    const int scaled = Math::FloorToInt(static_cast<float>(attack.Damage) * ratio);
    // Defence is subtracted after the element ratio and cannot stop a hit: 100 at a ratio of 1.5
    // is 150, and against a defence of 200 it still deals 1.
    attack.Damage = std::max(1, scaled - target.TotalDEF);
}

// Healing is negative damage. A dead target gets none unless the attack carries Rebirth; a living
// one with Zombie turns -50 into 50, which defence no longer reduces because that step is over.
void ResolveHeal(BattleAttackInfo& attack, const HitTarget& target) {
    if (attack.Damage >= 0) {
        return;
    }
    if (target.Score->IsDeath()) {
        if (!attack.Has(AttackAddition::Rebirth)) {
            attack.Damage = 0;
        }
    } else if (BuffReads::IsExist(target.Score->Buff, BuffKind::Zombie)) {
        attack.Damage = -attack.Damage;
        attack.Add(AttackAddition::Inverted);
        attack.Add(AttackAddition::Penetrate);
    }
}

// Runs last, so that it also catches healing turned into damage: with Meager even 1 point becomes
// the target's maximum hit points. True damage is not exempt.
void ResolveDeath(BattleAttackInfo& attack, const HitTarget& target) {
    if (attack.Damage >= 1 && BuffReads::HasAffect(target.Score->Buff, BuffAffect::Meager)) {
        attack.Damage = target.Score->HP->Max();
        attack.Add(AttackAddition::Death);
    }
}

} // namespace

void ResolveHit(BattleAttackInfo& attack, const HitTarget& target, bool critical, const HitRules& rules) {
    if (target.Score == nullptr) {
        return;
    }
    ResolveCritical(attack, target, critical, rules);
    ResolveDefence(attack, target, rules);
    ResolveHeal(attack, target);
    ResolveDeath(attack, target);
}

void PartyScoreCtrl::Init(const Party::PartyData& party) {
    Clear();
    for (const std::shared_ptr<Party::PartyMember>& member : party.GetMembers()) {
        if (!member) {
            continue;
        }
        auto score = std::make_shared<MemberScore>();
        score->Init(member);
        BuffReads::OnChange(
            score->Buff, Bind(this, [this](BuffKind kind, bool present) { OnMemberBuffChange(kind, present); }), false);
        Add(member, score);
    }
    Exterminated = false;
}

void PartyScoreCtrl::OnMemberBuffChange(BuffKind kind, bool /*present*/) {
    // Every change counts: a second buff of the kind, or the end of one of two, changes the weights as well.
    if (kind != BuffKind::ALL && !BuffReads::KindHasAffect(kind, BuffAffect::ElementLot)) {
        return;
    }
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->RefleshRatio();
    }
}

void PartyScoreCtrl::AfterBuffChange() {
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->RefleshRatio();
    }
}

void PartyScoreCtrl::ResetScore() {
    ClearRoundScore();
    Exterminated = false;
    UnitsScoreCtrl::ResetScore();
}

void PartyScoreCtrl::ClearRoundScore() {
    for (const Entry& entry : _scores) {
        entry.score->Round.Clear();
    }
}

void PartyScoreCtrl::NextTap(const std::shared_ptr<Party::PartyMember>& member) {
    if (const std::shared_ptr<MemberScore> score = (*this)[member]) {
        score->Round.NextTap();
    }
}

// The answer sticks: once true, it is returned without a scan until Init or ResetScore clears the
// flag. A party without scores counts as exterminated.
bool PartyScoreCtrl::CheckExterminated() {
    if (Exterminated) {
        return true;
    }
    for (const Entry& entry : _scores) {
        if (!entry.score->IsDeath()) {
            return false;
        }
    }
    Exterminated = true;
    return true;
}

// Matches by the member's own index and not by place in the list, since Init leaves out empty
// slots and the two can differ.
std::shared_ptr<MemberScore> PartyScoreCtrl::Find(int partyIndex) const {
    for (const Entry& entry : _scores) {
        if (entry.unit->InPartyIndex() == partyIndex) {
            return entry.score;
        }
    }
    return nullptr;
}

// A member already dead is skipped, so neither damage nor healing reaches it by this path.
void PartyScoreCtrl::ApplyDamage(const std::shared_ptr<Party::PartyMember>& target, int damage) {
    const std::shared_ptr<MemberScore> score = (*this)[target];
    if (score && !score->IsDeath()) {
        UnitsScoreCtrl::ApplyDamage(target, damage);
    }
}

std::vector<Entities::PlayerAttackInfoBase> PartyScoreCtrl::Sync() const {
    std::vector<Entities::PlayerAttackInfoBase> rounds;
    for (const Entry& entry : _scores) {
        Entities::PlayerAttackInfoBase round = entry.score->Round.Sync();
        round.InPartyId = entry.unit->InPartyIndex();
        rounds.push_back(std::move(round));
    }
    return rounds;
}

void PartyScoreCtrl::Sync(const std::vector<Entities::PlayerAttackInfoBase>& rounds) {
    for (const Entities::PlayerAttackInfoBase& round : rounds) {
        if (const std::shared_ptr<MemberScore> score = Find(round.InPartyId)) {
            score->Round.Sync(round);
        }
    }
}

namespace EnemyTargets {

// Bit n of the result stands for position n. Dead enemies keep their position but get no bit, so 0
// means that no living one was found. Equal top hates share the mark: 20, 30 and 30 become 2, 3
// and 3, and the mask goes from 1 to 2 to 6.
uint32_t Nominate(const std::vector<std::shared_ptr<EnemyScore>>& scoresInOrder, bool ignoreHate) {
    uint32_t marks = 0;
    std::optional<int> best;
    // The mask has 32 bits, and shifting by 32 or more would be undefined.
    const size_t count = std::min<size_t>(scoresInOrder.size(), 32);
    for (size_t position = 0; position < count; ++position) {
        const EnemyScore& score = *scoresInOrder[position];
        if (score.IsDeath()) {
            continue;
        }
        const uint32_t bit = 1u << position;
        if (ignoreHate) {
            marks |= bit;
            continue;
        }
        const int hate = Math::Divide(BuffReads::EfficacyValue(score.Buff, BuffAffect::Hate), 10);
        if (!best || hate > *best) {
            marks = bit;
            best = hate;
        } else if (hate == *best) {
            marks |= bit;
        }
    }
    return marks;
}

// The add also raises the round's damage counter through the handler set in BattleRecord. Without
// a manager or a score the damage is dropped.
void RecordDamage(Tamsel::Element element, int damage) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->Score()) {
        manager->Score()->Records.DamageTotal.Add(element, damage);
    }
}

bool IsMultiBattle() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager && manager->IsMultiBattle;
}

} // namespace EnemyTargets

} // namespace Tamsel::Battle
