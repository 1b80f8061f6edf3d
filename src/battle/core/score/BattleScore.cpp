/*
 * Keeps the running state of one battle and the record that is sent at its end. Counters live
 * here, while calls about single units go on to the two score controllers. Init starts a battle,
 * ProgressWave comes before the first ProgressRound of a wave, and NextTap and NextRotation move
 * the turn along inside a round. Changes also travel by events: a recorded hit feeds the round's
 * damage counter, a mana gain the battle total, and an enemy's death drops the lock buffs it
 * owned.
 */
#include "battle/core/score/BattleScore.h"

#include "battle/core/party/PartyData.h"
#include "battle/core/score/ScoreCtrl.h"
#include "engine/core/Time.h"

namespace Tamsel::Battle {

BattleRecord::BattleRecord() {
    // Recording a hit in DamageTotal also raises the current round's counter, so callers add the
    // damage once. The handler holds this, so the record must stay at its address.
    DamageTotal.OnAdd.Add([this](Tamsel::Element, int amount) { DamageCounter.add(amount); });
}

void BattleRecord::Clear() {
    MaxLink.Reset(0);
    MaxDamageInTurn.Reset(0);
    ContinueCount.set(0);
    FeverCount.set(0);
    SkillCount.set(0);
    ColorBonusCount.set(0);
    DamageCounter.set(0);
    DamageTotal.Clear();
    PanelTypeClashTotal.Clear();
}

// The counter goes to the maximum before it is zeroed; the other way round, each round would score
// 0. Rounds of 300, 500 and 200 leave 500.
void BattleRecord::ProgressRound() {
    MaxDamageInTurn.Try(DamageCounter.Value());
    DamageCounter.set(0);
}

void BattleRecord::Dispose() {
    ContinueCount.Dispose();
    FeverCount.Dispose();
    SkillCount.Dispose();
    AbilityCount.Dispose();
    ColorBonusCount.Dispose();
    DamageCounter.Dispose();
    DamageTotal.Dispose();
    PanelTypeClashTotal.Dispose();
}

BattleScore::BattleScore()
    : _members(std::make_shared<PartyScoreCtrl>()), _enemys(std::make_shared<EnemysScoreCtrl>()) {
    _enemys->OnEnemyDead.Add(this, [this](const std::shared_ptr<Combat::EnemyMonster>& enemy) {
        if (const std::shared_ptr<EnemyScore> score = (*_enemys)[enemy]) {
            RemoveLockBuff(score->UnitIdHolder());
        }
        OnEnemyDeath();
    });
    // Only gains reach the total. Gains of 3 and 2 add 5 to TotalMana, and the reset to 0 in
    // NextTap, a change of -5, takes nothing back.
    Mana.OnChangeCallBack.Set(Bind(this, [this](int, int amount) {
        if (amount > 0) {
            TotalMana.add(amount);
        }
    }));
}

void BattleScore::Init(const Party::PartyData& party) {
    Records.Clear();
    Fever.set(0);
    Round.set(0);
    TotalRound.set(0);
    RotationIndex.set(0);
    Wave.set(0);
    TotalMana.set(0);
    MachinaCount.set(0);
    _result = BattleResult::None;
    TurnNum.set(0);
    _members->Clear();
    UniqueActionID.set(0);
    HasVeto = true;
    _enemyUniqueIDLast = 0;
    _enemys->Clear();
    _members->Init(party);
}

void BattleScore::ProgressWave() {
    // ProgressRound adds 1 before it tests the value, so -1 makes the first round 0 and the
    // enemies' buffs wait; the second round is 1 and they progress.
    Round.set(-1);
    Wave.add(1);
}

void BattleScore::ProgressRound() {
    Round.add(1);
    TotalRound.add(1);
    RotationIndex.set(0);
    Records.ProgressRound();
    _members->ProgressRound();
    // Enemy buffs stand still in the first round of a wave.
    if (Round.Value() > 0) {
        _enemys->ProgressRound();
    }
}

void BattleScore::NextTap(const std::shared_ptr<Party::PartyMember>& member) {
    Mana.set(0);
    _members->NextTap(member);
}

bool BattleScore::NextRotation() {
    RotationIndex.add(1);
    return FixRotation();
}

bool BattleScore::FixRotation() const {
    return RotationIndex.Value() >= _members->Count();
}

int BattleScore::GetRotationId(int offset) const {
    const int count = _members->Count();
    const int position = TotalRound.Value() + offset;
    // With 4 members, a TotalRound of 5 and an offset of 2 give 7, so slot 3. An empty party skips
    // the division and gets the plain sum.
    return count == 0 ? position : Math::Remainder(position, count);
}

bool BattleScore::IsBattleEnd() const {
    return _result == BattleResult::Win || _result == BattleResult::TimeOut || _result == BattleResult::Lose;
}

// The first final result stands: a Lose tried after a Win changes nothing, while None and Continue
// can still be replaced. SetResult has no such guard.
void BattleScore::TryResult(BattleResult result) {
    if (!IsBattleEnd()) {
        _result = result;
    }
}

// Wave and round counters stay, so the battle goes on where it stood. A pending Continue turns
// back to None, but a final result is kept.
void BattleScore::Continue() {
    if (!IsBattleEnd()) {
        _result = BattleResult::None;
    }
    Fever.set(0);
    _members->ResetScore();
    _enemys->ResetScore();
    Records.Clear();
}

int BattleScore::CreateUniqueActionID() {
    UniqueActionID.add(1);
    return UniqueActionID.Value();
}

void BattleScore::SwitchFocusEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy) {
    SyncFocusEnemy(enemy == _focusEnemy ? nullptr : enemy);
}

void BattleScore::SyncFocusEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy) {
    if (enemy) {
        _enemys->SetTargetEnemy(enemy);
    }
    // Listeners run before the field changes, so FocusEnemy() still gives them the previous enemy.
    OnFocusEnemyChange(enemy);
    _focusEnemy = enemy;
}

std::shared_ptr<MemberScore> BattleScore::GetScore(const std::shared_ptr<Party::PartyMember>& member) const {
    return (*_members)[member];
}

std::shared_ptr<EnemyScore> BattleScore::GetScore(const std::shared_ptr<Combat::EnemyMonster>& enemy) const {
    return (*_enemys)[enemy];
}

std::shared_ptr<UnitScore> BattleScore::GetUnitScore(const BattleUnit* unit) const {
    if (unit == nullptr) {
        return nullptr;
    }
    if (unit->IsPlayerSide()) {
        return _members->FindByUnit(unit);
    }
    return _enemys->FindByUnit(unit);
}

std::shared_ptr<EnemysScoreCtrl> BattleScore::MakeEnemyScoreEmulator() const {
    return std::make_shared<EnemysScoreCtrl>(*_enemys);
}

void BattleScore::UpdateTimer() {
    if (!EnemyTargets::IsMultiBattle()) {
        return;
    }
    const auto time = static_cast<float>(Time::UnscaledNow());
    _members->UpdateOwnTimer(time);
    _enemys->UpdateOwnTimer(time);
}

void BattleScore::RemoveLockBuff(BattleObjectId& unitId) {
    if (!unitId.Enable()) {
        return;
    }
    const int id = unitId.ObjectId();
    _members->RemoveBuff(id);
    _enemys->RemoveBuff(id);
}

BattleRecordDto BattleScore::Dto() const {
    BattleRecordDto dto;
    dto.ContinueCount = Records.ContinueCount.Value();
    dto.FeverCount = Records.FeverCount.Value();
    dto.AbilityCount = Records.AbilityCount.Value();
    dto.MaxLink = Records.MaxLink.Value();
    dto.TotalRound = TotalRound.Value();
    dto.SkillCount = Records.SkillCount.Value();
    dto.IsMulti = EnemyTargets::IsMultiBattle();
    dto.MaximumDamage = Records.MaxDamageInTurn.Value();
    const std::vector<std::shared_ptr<MemberScore>> scores = _members->GetScores();
    float ratios = 0;
    for (const std::shared_ptr<MemberScore>& score : scores) {
        ratios += score->HP->Ratio();
    }
    // The mean over the scores: ratios of 1, 0.5 and 0 give 0.5. Without members it is 0 rather
    // than a division by zero.
    dto.LastHPRatio = scores.empty() ? 0 : ratios / static_cast<float>(scores.size());
    dto.ColorBonusCount = Records.ColorBonusCount.Value();
    Records.PanelTypeClashTotal.DoDatas(
        [&dto](PanelType type, int count) { dto.PanelClashes.push_back({type, count}); });
    return dto;
}

// The controllers are disposed but stay allocated, so MembersScore() and EnemysScore() still refer
// to live objects and the enemies' event can be cleared afterwards.
void BattleScore::Dispose() {
    _members->Dispose();
    _enemys->Dispose();
    Records.Dispose();
    Fever.Dispose();
    Round.Dispose();
    TotalRound.Dispose();
    TurnNum.Dispose();
    Wave.Dispose();
    RotationIndex.Dispose();
    Mana.Dispose();
    TotalMana.Dispose();
    MachinaCount.Dispose();
    UniqueActionID.Dispose();
    _enemys->OnAllEnemyDeath.Clear();
    OnFocusEnemyChange.Clear();
    OnEnemyDeath.Clear();
}

bool BattleScore::AllEnemyDeath() const {
    return _enemys->AllDeath;
}

bool BattleScore::AllMemberDeath() const {
    return _members->Exterminated;
}

Event<>& BattleScore::OnAllEnemyDeath() {
    return _enemys->OnAllEnemyDeath;
}

} // namespace Tamsel::Battle
