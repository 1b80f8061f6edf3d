/*
 * Runs an enemy's named attack from start to end. Attack points the shared owner record at the
 * enemy, prepares the skills of its hits, shows the message and plays the motion; hit events of
 * the motion fire one skill each through OnHit, and hits left over are fired afterwards. The
 * running attack and its two counters are members that OnHit and the attack routine share, so a
 * second attack must not start before the first has ended. StartTurn ages the skill cache between
 * turns.
 */
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/presentation/enemy/EnemyDisplay.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/skill/EnemySkillMasterItem.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(EnemyAttackCtrl) {
    FIELDS(MsgDispSec);
}

EnemyAttackCtrl::EnemyAttackCtrl() : ParamPackage(std::make_shared<SkillOwnerUnitParam>()) {}

// The cache has two generations. A skill used in turn 1 moves to OldCash at the next StartTurn; if
// turn 2 uses it, MakeSkillCtrl takes it back into Cash, otherwise the StartTurn after that
// releases it.
void EnemyAttackCtrl::StartTurn() {
    for (const auto& [id, data] : OldCash) {
        if (data) {
            data->Release();
        }
    }
    // Must come before the swap, so that Cash starts the turn empty.
    OldCash.clear();
    std::swap(Cash, OldCash);
    ParamPackage->Switch({});
}

std::shared_ptr<EnemySkillCtrl> EnemyAttackCtrl::MakeSkillCtrl(int skillId) {
    if (!Cash.contains(skillId)) {
        if (auto old = OldCash.find(skillId); old != OldCash.end()) {
            Cash[skillId] = old->second;
            // The entry leaves OldCash, or the next StartTurn would release a skill that Cash
            // still holds.
            OldCash.erase(skillId);
        } else {
            const auto& enemies = MasterManager::Current().EnemyItem;
            std::shared_ptr<EnemySkillData> data =
                enemies && enemies->Skills ? EnemySkillData::Create(skillId, enemies->Skills) : nullptr;
            if (!data) {
                // Nothing is cached for a skill without rows: its hit counts as fired and ended.
                Log::Warning("EnemyAttackCtrl: the enemy skill [{}] has no row", skillId);
                return nullptr;
            }
            Cash[skillId] = std::move(data);
        }
    }
    return Cash.at(skillId)->GetSkillCtrl(ParamPackage);
}

void EnemyAttackCtrl::DispMessage(const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->ShowMessageWindow(text, MsgDispSec);
    }
}

Routine EnemyAttackCtrl::Attack(std::shared_ptr<EnemyMonster> enemy, std::string atkName) {
    const auto& enemies = MasterManager::Current().EnemyItem;
    std::shared_ptr<const EnemyMasterItem::MonsterMasterPack> monster =
        enemies && enemy ? enemies->GetMonsterPackage(enemy->MonsterId()) : nullptr;
    if (!monster || !monster->Attack.contains(atkName)) {
        const int monsterId = enemy ? enemy->MonsterId() : -1;
        Log::Warning("EnemyAttackCtrl: the monster [{}] has no attack [{}]", monsterId, atkName);
        co_return;
    }
    const EnemyMasterItem::MonsterAttackMasterPack& attack = monster->Attack.at(atkName);
    Log::Debug("{} attacks: {}", enemy->Name(), atkName);
    ParamPackage->Switch(std::static_pointer_cast<BattleUnit>(enemy));
    // Skills are made before the motion begins, so that their loading can be waited for below and
    // a hit finds its skill in the cache.
    for (int i = 0; i < attack.BindCount(); ++i) {
        if (const Row<RefMonsterAttackBindMaster> bind = attack[i]) {
            MakeSkillCtrl(bind->SkillId);
        }
    }
    if (attack.Attack) {
        DispMessage(StringEx::ReplaceNewLine(attack.Attack->Message, "\n"));
    }
    _attacker = enemy;
    // Both `attack` and `_attack` point into this pack, so the member has to hold it until the
    // attack is over.
    _monster = std::move(monster);
    _attack = &attack;
    actCount = 0;
    threadCunt = 0;
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Ref<Presentation::EnemyDisplay> display = facade ? facade->GetEnemyDisplay(enemy) : nullptr;
    // Subscribed before the motion starts, so that its first hit is not missed. Without a display
    // there are no events and the loop below fires the hits.
    Subscription hits =
        display ? display->OnHitEvent.Add([this](const std::string* part) { OnHit(part); }) : Subscription();
    for (const auto& [id, data] : Cash) {
        co_await Until([data] { return !data || data->Ready(); });
    }
    co_await AttackMotion(display, attack.Attack ? attack.Attack->AnimationName : std::string());
    // From here on a late motion event must not fire a hit beside the loop.
    hits.Dispose();
    // Fires what the motion did not, one hit per frame from the default point: with three binds
    // and two hit events, the third goes off here.
    while (actCount < _attack->BindCount()) {
        OnHit(nullptr);
        co_await NextFrame();
    }
    co_await Until([this] { return threadCunt < 1; });
    _attack = nullptr;
    _monster.reset();
    _attacker.reset();
}

void EnemyAttackCtrl::OnHit(const std::string* partName) {
    const Row<RefMonsterAttackBindMaster> bind = _attack ? (*_attack)[actCount] : nullptr;
    if (!bind) {
        return;
    }
    // Counted before the skill is looked up, so a skill without rows still uses up its hit and the
    // attack moves on to the next.
    ++actCount;
    const std::shared_ptr<EnemySkillCtrl> skill = MakeSkillCtrl(bind->SkillId);
    if (!skill) {
        return;
    }
    // Raised before the routine starts, so that the count is right even if the routine ends at
    // once. Attack waits for it to return to 0.
    ++threadCunt;
    StartRoutine(Attacked(skill, GetPartsPosition(partName), [this] { --threadCunt; }));
}

Vec3 EnemyAttackCtrl::GetPartsPosition(const std::string* partName) const {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (const Ref<Presentation::EnemyDisplay> display =
            facade && _attacker ? facade->GetEnemyDisplay(_attacker) : nullptr) {
        return display->GetPartsPosition(partName != nullptr ? *partName : std::string());
    }
    // Without a display the drop is taken from the enemy's anchor, and without an anchor from the
    // zero point, which gives (0, -1.4, 0).
    const Ref<Node> anchor = facade && _attacker ? facade->GetAnchor(_attacker) : nullptr;
    const Vec3 origin = anchor ? anchor->Position() : Vec3{};
    return origin - Vec3{0, DefaultMuzzleDrop, 0};
}

Routine EnemyAttackCtrl::AttackMotion(Ref<Presentation::EnemyDisplay> display, std::string motion) {
    if (motion.empty() || !display) {
        co_return;
    }
    display->Play(motion);
    // Gives the motion a frame to begin before it is polled; otherwise the wait could end before
    // anything has played.
    co_await NextFrame();
    // A display that goes away during the motion also ends the wait.
    co_await Until([display] { return !display || !display->IsPlaying(); });
}

Routine EnemyAttackCtrl::Attacked(std::shared_ptr<EnemySkillCtrl> skill, Vec3 muzzle, Action<> end) {
    co_await Until([skill] { return skill->Ready(); });
    co_await skill->Action(muzzle);
    if (end) {
        end();
    }
}

} // namespace Tamsel::Battle::Combat
