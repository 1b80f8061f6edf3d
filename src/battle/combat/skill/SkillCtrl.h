#pragma once

#include "Prelude.h"
#include "battle/combat/skill/SkillAction.h"
#include "engine/core/OrderedMap.h"
#include "masterdata/skill/SkillRows.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <vector>

namespace Tamsel {
struct SkillMasterItem;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {

class EnemySkillCtrl;
class PCMainSkillCtrl;
class SkillBehavior;

/// A skill as its rows describe it: its actions in ascending action id, and the effects bound to them. Built once and
/// shared by every use.
class SkillCtrl final {
public:
    /// Null when the group has no row for the id.
    static std::shared_ptr<SkillCtrl> Make(const std::shared_ptr<const SkillMasterItem>& group, int skillId);

    /// A board action for a row that acts on the board, else a shot.
    static std::shared_ptr<ISkillActionData> MakeData(const std::shared_ptr<const SkillMasterItem>& group,
                                                      const RefSkillActMaster& act);

    void Init(const std::shared_ptr<const SkillMasterItem>& group, int skillId);

    std::vector<std::shared_ptr<ISkillActionData>> Datas;

    /// The effect binding of each action id that has one.
    OrderedMap<int, Row<RefSkillEffectBindMaster>> Effects;
    Row<RefSkillMaster> Master;
    std::string Caption;

    int SkillId() const { return Master->SkillId; }
    const std::string& Name() const { return Master->Name; }
    int NeedAct() const;
    int CoolDown() const;

    /// One tag per action, in order, made anew on every read.
    std::vector<std::shared_ptr<EfficacyTagNode>> Tag() const;
    const OrderedMap<int, Row<RefSkillEffectBindMaster>>& UseEffects() const { return Effects; }

    std::shared_ptr<SkillBehavior> MakeBehavior(std::shared_ptr<SkillOwnerUnitParam> owner) const;
};

/// The main skill of a character, also shown outside battle.
class PCMainSkillData final {
public:
    /// Null when the players' skill tables are missing or have no row for the id.
    static std::shared_ptr<PCMainSkillData> Create(int skillId);

    explicit PCMainSkillData(std::shared_ptr<const SkillCtrl> skill) : _skill(std::move(skill)) {}

    int SkillId() const { return _skill->SkillId(); }
    const std::string& Name() const { return _skill->Name(); }
    const std::string& Caption() const { return _skill->Caption; }
    std::vector<std::shared_ptr<EfficacyTagNode>> Tag() const { return _skill->Tag(); }
    int NeedAct() const { return _skill->NeedAct(); }
    int CoolDown() const { return _skill->CoolDown(); }
    const std::shared_ptr<const SkillCtrl>& Skill() const { return _skill; }

    /// A new controller for one use by the member.
    std::shared_ptr<PCMainSkillCtrl> MakeSkillCtrl(const std::shared_ptr<Party::PartyMember>& member) const;

private:
    std::shared_ptr<const SkillCtrl> _skill;
};

/// One skill of an enemy, with the controller that its uses share until it is released.
class EnemySkillData final {
public:
    /// Null without a group or without a row for the id.
    static std::shared_ptr<EnemySkillData> Create(int skillId, const std::shared_ptr<const SkillMasterItem>& group);

    explicit EnemySkillData(std::shared_ptr<const SkillCtrl> skill) : _skill(std::move(skill)) {}

    int SkillId() const { return _skill->SkillId(); }
    const std::string& Name() const { return _skill->Name(); }

    /// False while no controller is cached.
    bool Ready() const;

    /// The cached controller, made on the first call; a later owner is ignored until a release.
    const std::shared_ptr<EnemySkillCtrl>& GetSkillCtrl(const std::shared_ptr<SkillOwnerUnitParam>& owner);
    void Release();

private:
    std::shared_ptr<const SkillCtrl> _skill;
    std::shared_ptr<EnemySkillCtrl> _ctrl;
};

/// One use of one skill: its actions' behaviours, run one after another, and the owner whose record they fill.
class SkillBehavior final : public ISkillActionBehavior {
public:
    void Init(const std::vector<std::shared_ptr<ISkillActionData>>& datas, std::shared_ptr<SkillOwnerUnitParam> owner);

    std::vector<std::shared_ptr<ISkillActionBehavior>> Acts;
    std::shared_ptr<SkillOwnerUnitParam> Owner;

    Routine Action(std::shared_ptr<SkillEffectManager> effects,
                   std::shared_ptr<SkillEffectHitStepController> step) override;
};

/// A party member's main skill, one per use: made, readied, acted and released.
class PCMainSkillCtrl final : public Trackable {
public:
    void Init(const std::shared_ptr<const SkillCtrl>& skill, const std::shared_ptr<Party::PartyMember>& member);

    std::shared_ptr<SkillBehavior> Act;
    std::shared_ptr<SkillEffectManager> Effects;
    std::shared_ptr<SkillOwnerUnitParam> Owner;

    bool Ready() const;
    int TotalDamage() const;
    Routine Action();
    void Release();
};

/// An enemy's skill, cached by its data while the enemies of a turn use it.
class EnemySkillCtrl final : public Trackable {
public:
    void Init(const std::shared_ptr<const SkillCtrl>& skill, std::shared_ptr<SkillOwnerUnitParam> owner);

    std::shared_ptr<SkillBehavior> Act;
    std::shared_ptr<SkillEffectManager> Effects;

    bool Ready() const;
    Routine Action(Vec3 muzzle);
    void Release();
};

} // namespace Tamsel::Battle::Combat
