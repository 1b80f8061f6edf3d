/*
 * Gathers the attack energy of the party members, plans the strikes it yields and then plays them
 * out against the enemies. Ready() creates a node per member, and Add() feeds energy into the
 * member's round score through it. PreCalclateAttack() turns that energy into the list
 * _smulateAtk, working on an emulator of the enemies' scores, so it must run before either of the
 * attack routines. ApplyPartyAttack() plays an ordinary list strike by strike with studio, voice,
 * camera and effects, while ApplyFeverAttack() spends a fever list as one blow on the whole wave.
 * _focusEnemy remembers which enemy the camera was last sent to.
 */
#include "battle/combat/attack/PlayerAttackManager.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/TamselEffectCtrl.h"
#include "battle/presentation/enemy/EnemyDisplay.h"

#include "battle/combat/attack/PlayerAttackStudioCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/camera/CameraCtrl.h"
#include "util/playback/PlayModule.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(PlayerAttackManager) {
    OPTIONAL_FIELDS(_atkCountUpSec, _atkCountDownSec, _attackDirectionSpanSec, _cameraSec, _cameraReturnSec, _atkStudio,
                    _party);
}

namespace {

Ref<BattleManager> Manager() {
    return BattleManager::Instance();
}

bool IsDead(const std::shared_ptr<Party::PartyMember>& member) {
    const std::shared_ptr<UnitScore> score = member ? member->Score() : nullptr;
    // A missing member or score counts as dead, so callers need no null test of their own.
    return !score || score->IsDeath();
}

float AttackRate(int count) {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (!setting || !setting->Combat()) {
        // Without combat settings the rate is 1, and a strike deals the member's plain ATK
        // whatever its count.
        return 1;
    }
    return setting->Combat()->CalcAttackRate(count);
}

float DeadShare() {
    // The part of a dead member's damage that still counts towards a fever attack; 0.1 when there
    // are no settings.
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? setting->DethStatusRatio : 0.1f;
}

} // namespace

// Effects

void PlayerATKEffectsCtrl::Add(const Ref<PlayModuleCtrlObjectBase>& effect) {
    // Only an effect that is playing is kept, because its end event is what takes it off the list.
    if (!effect || !effect->IsPlaying()) {
        return;
    }
    _effects.push_back(effect);
    // The callback uses this raw pointer for comparison alone and never follows it.
    PlayModuleCtrlObjectBase* played = effect.Get();
    effect->OnAnimationEnd().Add(this, [this, played] {
        std::erase_if(_effects, [played](const Ref<PlayModuleCtrlObjectBase>& kept) { return kept.Get() == played; });
    });
}

bool PlayerATKEffectsCtrl::Empty() {
    // Add() refuses null, so an empty reference here is one whose object has gone since. Dropping
    // it keeps such an effect from holding the list open.
    std::erase_if(_effects, [](const Ref<PlayModuleCtrlObjectBase>& effect) { return !effect; });
    return _effects.empty();
}

// A member's energy

AttackInfoNode::AttackInfoNode(std::shared_ptr<Party::PartyMember> member, std::shared_ptr<MemberScore> score)
    : Member(std::move(member)), Score(std::move(score)) {}

MemberRoundScore& AttackInfoNode::Round() const {
    // Requires a Score. The manager ensures this by going through Node(), which yields nothing
    // without one, or by testing Score itself.
    return Score->Round;
}

int AttackInfoNode::DamageOf(int count) const {
    // Rounded down for each strike: an ATK of 333 at a rate of 1.5 gives 499.5 and so 499.
    return Math::FloorToInt(static_cast<float>(Member->TotalATK()) * AttackRate(count));
}

std::vector<std::shared_ptr<BattleAttackInfo>> AttackInfoNode::GetAtkInfos() const {
    std::vector<std::shared_ptr<BattleAttackInfo>> infos;
    // One record per count, so counts of 3 and 4 make two separate strikes, each with its own
    // damage.
    for (const int count : Round().GetAtkCharcoals()) {
        auto info = std::make_shared<BattleAttackInfo>();
        info->Damage = DamageOf(count);
        info->Element = Member->Element();
        info->Owner = Member->ParamPackage();
        info->CREnable = true;
        infos.push_back(std::move(info));
    }
    return infos;
}

int AttackInfoNode::TotalDamage() const {
    int total = 0;
    // Adds up the strikes after rounding, exactly as GetAtkInfos() produces them: two of 499.5
    // make 998, not 999. The remainder that PreCalclateAttack() counts down therefore ends at 0.
    for (const int count : Round().GetAtkCharcoals()) {
        total += DamageOf(count);
    }
    return total;
}

bool AttackInfoNode::Empty() const {
    return Round().TotalAtkCharcoal() <= 0;
}

// The manager

void PlayerAttackManager::Ready() {
    const Ref<BattleManager> manager = Manager();
    for (const Member& member : manager->Party()->GetMembers()) {
        // Members already known are passed over, so calling this again keeps their nodes and adds
        // those that are new.
        if (!member || _totalAtk.contains(member.get())) {
            continue;
        }
        // The key is a raw address, which stays valid because the node itself shares ownership of
        // the member. A null score is stored too, and Node() then treats the member as absent.
        _totalAtk[member.get()] = std::make_shared<AttackInfoNode>(member, manager->Score()->GetScore(member));
    }
}

std::shared_ptr<AttackInfoNode> PlayerAttackManager::Node(const Member& member) const {
    const auto found = _totalAtk.find(member.get());
    // Null means either an unknown member or one without a score, so a node returned from here can
    // be used without testing Score.
    return found == _totalAtk.end() || !found->second->Score ? nullptr : found->second;
}

void PlayerAttackManager::Add(const Member& member, int num) {
    if (num == 0) {
        return;
    }
    if (const std::shared_ptr<AttackInfoNode> node = Node(member)) {
        node->Round().AddAtkCharcoal(num);
    }
}

bool PlayerAttackManager::Empty() const {
    for (const auto& [member, node] : _totalAtk) {
        // Score is tested first because the node's Empty() reads through it.
        if (node->Score && !node->Empty()) {
            return false;
        }
    }
    return true;
}

bool PlayerAttackManager::IsEmpty(const Member& member) const {
    const std::shared_ptr<AttackInfoNode> node = Node(member);
    // A member without a usable node has no energy by definition.
    return !node || node->Empty();
}

int PlayerAttackManager::TotalDamage(const Member& member) const {
    const std::shared_ptr<AttackInfoNode> node = Node(member);
    return node ? node->TotalDamage() : 0;
}

int PlayerAttackManager::TotalDamageAll() const {
    int total = 0;
    for (const auto& [member, node] : _totalAtk) {
        // The map is walked directly rather than through Node(), hence the separate test for a
        // score.
        if (node->Score) {
            total += node->TotalDamage();
        }
    }
    return total;
}

std::vector<std::shared_ptr<AttackInfoNode>> PlayerAttackManager::ActiveNodes() const {
    std::vector<std::shared_ptr<AttackInfoNode>> nodes;
    const Ref<BattleManager> manager = Manager();
    const int count = manager->Party()->ActiveCount();
    const int first = manager->RotationId();
    for (int step = 0; step < count; ++step) {
        // Starts at the rotation's member and wraps round: with 3 active members and first 2, the
        // slots come as 2, 0, 1. With no active member the loop does not run, so there is no
        // remainder by 0.
        const std::shared_ptr<AttackInfoNode> node = Node((*manager->Party())[(first + step) % count]);
        if (node && !node->Empty()) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

void PlayerAttackManager::DispTotalDamage(const Member& member, int total) {
    if (OnAtkEnergyChange) {
        OnAtkEnergyChange(member, total, _atkCountUpSec);
    }
}

void PlayerAttackManager::CleanTotalDamage() {
    const std::shared_ptr<Party::PartyData>& party = Manager()->Party();
    // Covers the active slots alone and passes 0 for both the amount and the duration.
    for (int slot = 0; slot < party->ActiveCount(); ++slot) {
        OnAtkEnergyChange((*party)[slot], 0, 0);
    }
}

int PlayerAttackManager::PreCalclateAttack(bool fever) {
    const Ref<BattleManager> manager = Manager();
    const std::shared_ptr<BattleScore>& score = manager->Score();
    // Planned damage is applied to this emulator, so a later strike picks its target from the
    // state that the earlier ones left there.
    const std::shared_ptr<EnemysScoreCtrl> emulator = score->MakeEnemyScoreEmulator();
    // Drops the previous plan. If nobody can strike, the list stays empty and ApplyPartyAttack()
    // returns without playing anything.
    _smulateAtk.clear();
    const std::shared_ptr<Party::PartyData>& party = manager->Party();
    if (!fever) {
        int total = 0;
        for (int position = 0; position < party->ActiveCount(); ++position) {
            // Positions follow the rotation, not the party's slots; the position is stored as the
            // place the studio uses.
            const Member member = (*party)[score->GetRotationId(position)];
            const std::shared_ptr<AttackInfoNode> node = Node(member);
            // Dead members do not strike here, whereas the fever branch still counts a share of
            // their damage.
            if (!node || IsDead(member) || node->Empty()) {
                continue;
            }
            int rest = node->TotalDamage();
            for (const std::shared_ptr<BattleAttackInfo>& info : node->GetAtkInfos()) {
                // Noted before CalcDamaged() works on the record, because ApplyPlayerAttack()
                // starts its own calculation from this raw value.
                const int origin = info->Damage;
                const Enemy target = emulator->TargetEnemy();
                if (emulator->CalcDamaged(*info, target, false)) {
                    emulator->ApplyDamage(target, info->Damage);
                }
                // What the member has left to show after this strike, in raw damage: strikes of
                // 375 and 499 start from 874 and leave 499, then 0.
                rest -= origin;
                _smulateAtk.push_back({member, position, info, origin, rest, target});
                total += info->Damage;
            }
        }
        return total;
    }

    int sum = 0;
    // Fever draws on all party members, not just the active ones.
    for (const Member& member : party->GetMembers()) {
        if (!member) {
            continue;
        }
        const float share = IsDead(member) ? DeadShare() : 1.0f;
        // A living member with 1000 and a dead one with 505 at a share of 0.1 give 1000 + 50 =
        // 1050, the dead one's 50.5 being rounded down.
        sum += Math::FloorToInt(static_cast<float>(TotalDamage(member)) * share);
    }
    const Member rotation = manager->RotationMember();
    // The whole party becomes one entry without record or target. Such a list is for
    // ApplyFeverAttack(), which reads the raw sum from it; ApplyPlayerAttack() needs a record.
    _smulateAtk.push_back({rotation, 0, nullptr, sum, 0, nullptr});
    BattleAttackInfo record;
    record.Owner = rotation ? rotation->ParamPackage() : nullptr;
    record.Element = rotation ? rotation->Element() : Tamsel::Element::None;
    record.Damage = sum;
    record.CREnable = false;
    record.Addition = AttackAddition::Fever;
    // The result returned is the sum as calculated against the emulator's current target, while
    // the entry above keeps the raw sum. Nothing is applied to the emulator.
    emulator->CalcDamaged(record, emulator->TargetEnemy(), false);
    return record.Damage;
}

Routine PlayerAttackManager::ApplyPartyAttack() {
    // Effects left from an earlier attack must not hold up the wait for the effects at the end.
    _effCtrl.Clear();
    if (_smulateAtk.empty()) {
        co_return;
    }
    // A copy, because the routine is suspended many times and previous points into this list; a
    // new plan made meanwhile would otherwise pull it away.
    const std::vector<AtkSimulateData> entries = _smulateAtk;
    const AtkSimulateData* previous = nullptr;
    for (const AtkSimulateData& entry : entries) {
        // Neighbouring entries of one member form a single appearance. For A, A, B the studio
        // opens for A once, and closes A just before B opens.
        if (!previous || previous->_member != entry._member) {
            if (previous) {
                if (_atkStudio) {
                    _atkStudio->Close(previous->_locate);
                }
                if (_party) {
                    _party->PlayReturn(previous->_member->InPartyIndex());
                }
            }
            if (_atkStudio) {
                _atkStudio->Ready(entry._member, entry._locate);
            }
            if (_party) {
                _party->PlayAction(entry._member->InPartyIndex());
            }
            // Chosen once per appearance, from the member's first strike, using the additions
            // recorded in it.
            Presentation::BattleVoice::Play(entry._member->InPartyIndex(),
                                            entry._info && HasAny(entry._info->Addition, AttackAddition::StrongElement)
                                                ? VoiceAssets::VOICE::V008
                                                : VoiceAssets::VOICE::V006);
        }
        // Waits only if the camera was really set in motion; further strikes on the same enemy
        // follow at once.
        if (SetForcus(entry._target)) {
            co_await WaitFocus();
        }
        co_await ApplyPlayerAttack(entry);
        previous = &entry;
    }
    // ApplyPlayerAttack() returns at the hit, not at the end of the effect, so effects may still
    // be playing here. The last member is sent back after they finish.
    co_await Until([this] { return IsFinishEffectAll(); });
    if (_atkStudio) {
        _atkStudio->Close(previous->_locate);
    }
    if (_party) {
        _party->PlayReturn(previous->_member->InPartyIndex());
    }
    ResetFocus(true);
    // The rotation ends only after the camera has finished its way back.
    co_await WaitFocus();
    if (_party) {
        _party->EndRotation();
    }
}

Routine PlayerAttackManager::ApplyPlayerAttack(AtkSimulateData entry) {
    // The entry is taken by value, so record, a reference into it, stays valid in this coroutine's
    // frame across the wait.
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const std::shared_ptr<BattleAttackInfo>& record = entry._info;
    const Ref<CameraCtrl>& camera = Manager()->MainCamera();
    const std::optional<Vec3> shotFrom = camera && camera->AtkEffectShotAnchor()
                                             ? std::optional(camera->AtkEffectShotAnchor()->Position())
                                             : std::nullopt;
    // The plan worked on this same shared record, so the raw damage is put back first; otherwise
    // the calculation would build on an already calculated value.
    record->Damage = entry._originDamage;
    if (facade) {
        // Must come before the effect is made, because the critical flag decides which prefab is
        // used.
        facade->CalcDamagedSingleEnemy(record, entry._target, true);
    }
    // The effect flies from the camera's shot anchor to the target's anchor and lands the hit when it reports it.
    const Flag hit;
    Ref<PlayModuleCtrlObjectBase> effect;
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        const Ref<Engine::Node> prefab =
            record->Has(AttackAddition::Critical) ? entry._member->AtkCRPrefab() : entry._member->AtkPrefab();
        const Ref<Engine::Node> anchor = facade ? facade->GetAnchor(entry._target) : nullptr;
        // Without an anchor the effect is placed at the origin.
        const Vec3 at = anchor ? anchor->Position() : Vec3(0);
        effect = effects->MakeeOneShotTemporaryEffect(prefab, at);
        // Equal points are left out because they give no direction to look along.
        if (effect && shotFrom && at != *shotFrom) {
            // The blow comes from the camera's side and carries on to the target.
            effect->Owner().SetRotation(Math::LookRotation(at - *shotFrom));
        }
        // Only this kind of effect has the event callback set. For others the hit lands when they
        // stop playing.
        if (const auto attack = Ref<Presentation::PlayerAttackEffectCtrl>(
                dynamic_cast<Presentation::PlayerAttackEffectCtrl*>(effect.Get()))) {
            attack->OnEventCallBack = [hit](const std::string& key) {
                if (key == "Hit") {
                    hit.Set();
                }
            };
        }
        if (effect) {
            _effCtrl.Add(effect);
        }
    }
    // The wait also ends when the effect ends before its hit, or when none was made, so that the hit always lands.
    co_await Until([effect, hit] { return static_cast<bool>(hit) || !effect || !effect->IsPlaying(); });
    if (facade) {
        facade->ApplyDamagedSingleEnemy(record, _focusEnemy);
    }
    if (OnAtkEnergyChange) {
        // Counts the member's display down to the remainder worked out by the plan.
        OnAtkEnergyChange(entry._member, entry._remaineDamage, _atkCountDownSec);
    }
}

Routine PlayerAttackManager::ApplyFeverAttack(float sec) {
    // No plan, no attack: the energy displays are left as they are too.
    if (_smulateAtk.empty()) {
        co_return;
    }
    const Ref<BattleManager> manager = Manager();
    for (const Member& member : manager->Party()->GetMembers()) {
        if (member) {
            OnAtkEnergyChange(member, 0, sec);
        }
    }
    const Member rotation = manager->RotationMember();
    BattleAttackInfo record;
    record.Owner = rotation ? rotation->ParamPackage() : nullptr;
    record.Element = rotation ? rotation->Element() : Tamsel::Element::None;
    // Taken from the single fever entry: the raw sum of the party, not the value
    // PreCalclateAttack() returned.
    record.Damage = _smulateAtk.front()._originDamage;
    record.CREnable = false;
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const std::shared_ptr<EnemyGroup>& wave = manager->Enemys();
    if (!facade || !wave) {
        co_return;
    }
    // Every enemy of the wave takes its own copy; the facade passes over one that is not shown.
    for (const Enemy& enemy : wave->GetMonsters()) {
        facade->DamagedSingleEnemy(std::make_shared<BattleAttackInfo>(record), enemy);
    }
}

// The camera

bool PlayerAttackManager::SetForcus(const Enemy& target) {
    // The result tells the caller whether there is a motion to wait for, not whether the focus
    // changed.
    if (target == _focusEnemy) {
        return false;
    }
    // Stored before the camera is looked up, so the new target counts as focused even when no
    // motion can be played.
    _focusEnemy = target;
    const Ref<CameraCtrl>& camera = Manager()->MainCamera();
    // The camera's positions are named after the formation's anchors, which hold the enemies' displays.
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<Presentation::EnemyDisplay> display = facade && target ? facade->GetEnemyDisplay(target) : nullptr;
    const Ref<Engine::Node> parent = display ? display->Owner().Parent() : nullptr;
    const std::string motion = parent ? std::string(parent->Name()) : std::string();
    if (!camera || motion.empty()) {
        return false;
    }
    camera->Motion(motion, _cameraSec);
    return true;
}

void PlayerAttackManager::ResetFocus(bool whithMotion) {
    // Without a focus the camera is left alone, so a repeated call does nothing.
    if (!_focusEnemy) {
        return;
    }
    // Cleared even if there is no camera, so the next SetForcus() on the same enemy counts as a
    // change.
    _focusEnemy = nullptr;
    const Ref<CameraCtrl>& camera = Manager()->MainCamera();
    if (!camera) {
        return;
    }
    // The motion with an empty name takes _cameraReturnSec and can be awaited with WaitFocus();
    // the other way resets without one.
    if (whithMotion) {
        camera->Motion({}, _cameraReturnSec);
    } else {
        camera->ResetMotion();
    }
}

Routine PlayerAttackManager::WaitFocus() {
    while (true) {
        // Looked up again each frame, as the camera may disappear during the wait. If nothing is
        // playing the routine ends without waiting a frame.
        const Ref<CameraCtrl>& camera = Manager()->MainCamera();
        if (!camera || !camera->IsMotionPlaying()) {
            co_return;
        }
        co_await NextFrame();
    }
}

} // namespace Tamsel::Battle::Combat
