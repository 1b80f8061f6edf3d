#pragma once

#include "Prelude.h"
#include "engine/core/OrderedMap.h"
#include "masterdata/enemy/EnemyMasterItem.h"

#include <memory>
#include <string>

namespace Tamsel::Battle::Presentation {
class EnemyDisplay;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class EnemyMonster;
class EnemySkillCtrl;
class EnemySkillData;
class SkillOwnerUnitParam;

/// Carries out the named attacks of enemies: message, motion, and one enemy skill per hit, shot from a point of the
/// model. Keeps the skills that a turn used for one further turn, so that a skill used again is not loaded anew.
class EnemyAttackCtrl final : public Component {
    DESCRIBED(EnemyAttackCtrl, Component);

public:
    /// How far below the display's anchor a hit starts that names no model part.
    static constexpr float DefaultMuzzleDrop = 1.4f;

    EnemyAttackCtrl();

    /// Releases the skills that the last turn did not use again, and turns the cache over.
    void StartTurn();

    /// The whole attack of that name; it ends when every hit has ended. A name the monster lacks ends at once.
    Routine Attack(std::shared_ptr<EnemyMonster> enemy, std::string atkName);

    /// The skill's runtime for this turn, made and cached on first use. Null when the skill has no row.
    std::shared_ptr<EnemySkillCtrl> MakeSkillCtrl(int skillId);

    /// Shows a text that is not empty in the system message window.
    void DispMessage(const std::string& text);

    /// Plays the motion on the display and waits until it has ended; an empty name ends at once.
    Routine AttackMotion(Ref<Presentation::EnemyDisplay> display, std::string motion);

    /// Waits until the skill is ready, runs it from the muzzle, then calls end.
    Routine Attacked(std::shared_ptr<EnemySkillCtrl> skill, Vec3 muzzle, Action<> end);

    /// Seconds that an attack's message stays up.
    float MsgDispSec = 1;

    OrderedMap<int, std::shared_ptr<EnemySkillData>> Cash;
    OrderedMap<int, std::shared_ptr<EnemySkillData>> OldCash;

    /// Shared by every enemy skill made here; pointed at the enemy that attacks now.
    std::shared_ptr<SkillOwnerUnitParam> ParamPackage;

private:
    /// Fires the next hit of the running attack from that model part (or the default point).
    void OnHit(const std::string* partName);
    Vec3 GetPartsPosition(const std::string* partName) const;

    // The running attack; one runs at a time.
    std::shared_ptr<EnemyMonster> _attacker;
    std::shared_ptr<const EnemyMasterItem::MonsterMasterPack> _monster;
    const EnemyMasterItem::MonsterAttackMasterPack* _attack = nullptr;
    int actCount = 0;
    int threadCunt = 0;
};

} // namespace Tamsel::Battle::Combat
