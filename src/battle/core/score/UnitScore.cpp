/*
 * Tracks each unit's hit points, buffs and round energy through a battle, and reads or changes
 * buffs through helpers that tolerate a null controller. MemberScore::Init must run first for a
 * member, since it creates the buffs and attaches the listeners that the rest relies on. From then
 * on changes arrive as events: a loss that leaves a member below 1 hit point starts the rebirth
 * count and strips buffs, and a buff change may report the skill lock. Enemies have no such
 * listeners here; a server state reaches them through EnemyScore::Sync.
 */
#include "battle/core/score/UnitScore.h"

#include "battle/combat/skill/SkillCtrl.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/settings/BattleSetting.h"

#include <numeric>

namespace Tamsel::Battle {

namespace {

int RebirthCost() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? setting->RebirthCost() : 30;
}

float RebirthHpRatio() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? setting->RebirthHpRatio() : 0.25f;
}

} // namespace

void UnitScore::UpdateOwnTimer(float time) {
    BuffReads::UpdateOwnTimer(Buff, time);
}

// Only the last entry is compared with TapCounter, so repeated calls within a tap share one entry.
// With 10 and 5 on tap 1, then 7 after NextTap, the entries are {1, 15} and {2, 7}.
void MemberRoundScore::AddAtkCharcoal(int amount) {
    if (ActCharcoal.empty() || ActCharcoal.back().Tap != TapCounter) {
        ActCharcoal.push_back({TapCounter, 0});
    }
    ActCharcoal.back().AtkCharcoal += amount;
}

int MemberRoundScore::TotalAtkCharcoal() const {
    return std::accumulate(ActCharcoal.begin(), ActCharcoal.end(), 0,
                           [](int total, const ActionCharcoal& charcoal) { return total + charcoal.AtkCharcoal; });
}

// Dropping the empty taps means that positions no longer match taps: energies 15, 0, 7 come back
// as 15, 7.
std::vector<int> MemberRoundScore::GetAtkCharcoals() const {
    std::vector<int> charcoals;
    for (const ActionCharcoal& charcoal : ActCharcoal) {
        if (charcoal.AtkCharcoal > 0) {
            charcoals.push_back(charcoal.AtkCharcoal);
        }
    }
    return charcoals;
}

// The value is read before it is zeroed, so a second call returns 0 unless heal energy was added
// in between.
int MemberRoundScore::PopHealCharcoal() {
    const int heal = HealCharcoal.Value();
    HealCharcoal.SetValue(0);
    return heal;
}

void MemberRoundScore::Clear() {
    ActCharcoal.clear();
    HealCharcoal.set(0);
    TapCounter = 0;
}

Entities::PlayerAttackInfoBase MemberRoundScore::Sync() const {
    Entities::PlayerAttackInfoBase info;
    std::vector<int> damages;
    for (const ActionCharcoal& charcoal : ActCharcoal) {
        damages.push_back(charcoal.AtkCharcoal);
    }
    info.Damages = std::move(damages);
    info.Heals = std::vector<int>{HealCharcoal.Value()};
    return info;
}

// Tap numbers are not part of the exchanged info, so each received entry gets tap 0. The total and
// the list of energies do not depend on them. Absent damages count as an empty list, while absent
// or empty heals throw.
void MemberRoundScore::Sync(const Entities::PlayerAttackInfoBase& info) {
    ActCharcoal.clear();
    for (const int damage : info.Damages.value_or(std::vector<int>{})) {
        ActCharcoal.push_back({0, damage});
    }
    if (!info.Heals || info.Heals->empty()) {
        throw std::invalid_argument("a member's round without heals");
    }
    HealCharcoal.SetValue(info.Heals->front());
}

bool MemberScore::SkillLocked() const {
    return BuffReads::IsExist(Buff, BuffKind::SkillLock);
}

// The cooldown starts at 0, so a member enters with an uncharged skill, while Reset fills it. On
// the first call the hit points are filled before OnHPChange is attached, so that fill does not
// reach it.
void MemberScore::Init(const std::shared_ptr<Party::PartyMember>& member) {
    Buff = std::make_shared<BuffCtrl>();
    if (member->SkillData) {
        SkillCoolDown->SetMax(member->SkillData->CoolDown());
        SkillCoolDown->set(0);
    }
    BuffReads::Clear(Buff);
    Round.Clear();
    HP->SetMax(member->BasicMHp());
    HP->set(HP->Max());
    HP->OnChangeCallBack.Add(this, [this](const ScoreIntRange& hp, int amount) { OnHPChange(hp, amount); });
    BuffReads::OnChange(Buff, [this](BuffKind kind, bool present) { OnBuffChange(kind, present); }, true);
}

// Heals, and losses that leave at least 1 hit point, are ignored. The rebirth cost is read anew at
// each fall, so it follows the settings in force at that moment.
void MemberScore::OnHPChange(const ScoreIntRange& hp, int amount) {
    if (amount >= 0 || hp.Value() >= 1) {
        return;
    }
    RebirthCount->SetMax(RebirthCost());
    RebirthCount->set(RebirthCount->Max());
    BuffReads::RemoveBuff(Buff, BuffCategory::None);
}

// The listener is given the result of a fresh SkillLocked check, not `present`, which speaks of
// one change only. ALL is let through too, because such a change can include the skill lock.
void MemberScore::OnBuffChange(BuffKind kind, bool /*present*/) {
    if ((kind == BuffKind::ALL || kind == BuffKind::SkillLock) && OnSkillLockCallBack) {
        OnSkillLockCallBack(SkillLocked());
    }
}

// The round's taps and heal energy are discarded here, so they must be read or sent before this
// call.
void MemberScore::ProgressRound() {
    SkillCoolDown->add(1);
    BuffReads::ProgressRound(Buff);
    Round.Clear();
}

void MemberScore::Reset() {
    BuffReads::Clear(Buff);
    HP->set(HP->Max());
    RebirthCount->set(0);
    SkillCoolDown->set(SkillCoolDown->Max());
    Round.Clear();
}

// Hit points go to 0 first so that the heal counts from nothing. With a maximum of 1000 and heal
// 0, the fallback ratio 0.25 gives 250; a heal of 300 is added as it is.
void MemberScore::Rebirth(int heal) {
    RebirthCount->set(0);
    HP->set(0);
    HP->add(heal > 0 ? heal : Math::FloorToInt(static_cast<float>(HP->Max()) * RebirthHpRatio()));
}

// The gauge restarts empty with the new length. As ProgressRound adds 1, a cooldown of 5 is full
// again after five rounds.
void MemberScore::UseSkill(int coolDown) {
    SkillCoolDown->SetMax(coolDown);
    SkillCoolDown->set(0);
}

void MemberScore::Dispose() {
    Round.HealCharcoal.Dispose();
    SkillCoolDown->Dispose();
    RebirthCount->Dispose();
}

// The base is default constructed on purpose: copying it would share the HP pointer, and simulated
// damage would then reach the real enemy.
EnemyScore::EnemyScore(const EnemyScore& other) : UnitScore() {
    HP->Copy(*other.HP);
    Buff = other.Buff ? std::make_shared<BuffCtrl>(*other.Buff) : std::make_shared<BuffCtrl>();
}

// Defined here because the calling constructor is a template in the header, where BuffCtrl is only
// forward declared.
void EnemyScore::MakeBuffs() {
    Buff = std::make_shared<BuffCtrl>();
}

// The form is taken from the enemy itself even when a sync info is given; that info supplies only
// the hit points here.
void EnemyScore::SetValues(int maxHp, uint8_t mode, const EnemySyncInfo* sync) {
    HP->SetMax(maxHp);
    HP->set(sync != nullptr ? static_cast<int>(sync->Hp) : maxHp);
    Mode = mode;
}

void EnemyScore::ProgressRound() {
    BuffReads::ProgressRound(Buff);
}

// Refills to the current maximum, so for a new form Set has to come before it, as the controller's
// ResetScore does.
void EnemyScore::Reset() {
    HP->set(HP->Max());
    BuffReads::Clear(Buff);
}

void EnemyScore::Dispose() {
    OnRageStatusSet.Clear();
}

// The status event fires whether or not the hit points are accepted. A StatusRatio of 30 is
// reported as (100 - 30) / 100 = 0.7.
bool EnemyScore::Sync(const EnemySyncInfo& info, bool force) {
    RageStatus = info.Status;
    OnRageStatusSet(info.Status, (100 - info.StatusRatio) / 100);
    if (info.Mode == Mode || force) {
        HP->set(static_cast<int>(info.Hp));
        return true;
    }
    // Local form 1 against server form 2 gives 0 hit points, so the controller sees this form as
    // dead. Local 2 against server 1 changes no hit points. Both return false.
    if (Mode < info.Mode) {
        HP->set(0);
    }
    return false;
}

namespace BuffReads {

int EfficacyValue(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect) {
    return buff ? buff->GetEfficacyValue(affect, nullptr) : 0;
}

// The cast comes before the division, which would otherwise cut a sum of 250 to 0 instead of
// giving 0.25.
float EfficacyRatio(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect) {
    return static_cast<float>(EfficacyValue(buff, affect)) / 1000;
}

float EfficacyRatio(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect, std::vector<int>* perElement) {
    return buff ? buff->GetEfficacyRatio(affect, perElement) : 0;
}

bool IsExist(const std::shared_ptr<BuffCtrl>& buff, BuffKind kind) {
    return buff && buff->IsExist(kind);
}

bool HasAffect(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect) {
    return buff && buff->FindFirst(affect) != BuffKind::None;
}

void Clear(const std::shared_ptr<BuffCtrl>& buff) {
    if (buff) {
        buff->Clear();
    }
}

void ProgressRound(const std::shared_ptr<BuffCtrl>& buff) {
    if (buff) {
        buff->ProgressRound();
    }
}

void UpdateOwnTimer(const std::shared_ptr<BuffCtrl>& buff, float time) {
    if (buff) {
        buff->UpdateOwnTimer(time);
    }
}

void RemoveBuff(const std::shared_ptr<BuffCtrl>& buff, BuffCategory category) {
    if (buff && category == BuffCategory::None) {
        buff->RemoveBuff();
    } else if (buff) {
        buff->RemoveBuff(category);
    }
}

void RemoveLockBuff(const std::shared_ptr<BuffCtrl>& buff, int unitId) {
    if (buff) {
        buff->RemoveLockBuff(unitId);
    }
}

void OnChange(const std::shared_ptr<BuffCtrl>& buff, Action<BuffKind, bool> listener, bool replace) {
    if (buff && replace) {
        buff->OnChangeBuffCallBack.Set(std::move(listener));
    } else if (buff) {
        buff->OnChangeBuffCallBack.Add(std::move(listener));
    }
}

// Every bit of `affect` must be present, so a kind that carries only part of a combined affect
// does not count.
bool KindHasAffect(BuffKind kind, BuffAffect affect) {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const auto buffs = setting && setting->Buff() ? setting->Buff() : BuffSetting::Current();
    const SeveralBuffSetting* kindSetting = buffs ? (*buffs)[kind] : nullptr;
    return kindSetting && (kindSetting->Affect() & affect) == affect;
}

bool Apply(const std::shared_ptr<BattleUnit>& unit, const std::shared_ptr<BuffCtrl>& buff, const BuffInfo& info) {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const auto buffs = setting && setting->Buff() ? setting->Buff() : BuffSetting::Current();
    const SeveralBuffSetting* kindSetting = buffs ? (*buffs)[info.Kind] : nullptr;
    if (!buff || !kindSetting) {
        return false;
    }
    // Moment works on this copy, so the caller's info stays unchanged and AddBuff can pass the
    // same one to several units.
    BuffInfo applied = info;
    return kindSetting->Moment(unit, *buff, applied);
}

} // namespace BuffReads

} // namespace Tamsel::Battle
