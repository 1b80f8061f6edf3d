#pragma once

#include "Prelude.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/core/party/PartyData.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle {
class BattleUnit;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

class BattleEffectCombinedController;

/// Shows one effect definition on party members or on enemies; every part goes through a combined controller, so that
/// whoever shot it can wait for its end. Each shot answers the last part it started.
class BothSidesSupportEffectCtrlBase : public Combat::ICombatBehaviorEffectInfo {
public:
    using MemberPtr = Combat::MemberPtr;
    using EnemyPtr = Combat::EnemyPtr;

    Ref<PlayModuleCtrlObjectBase> ShotEffectMember(const std::vector<MemberPtr>& members) override {
        return ShotMemberEffect(&members);
    }
    Ref<PlayModuleCtrlObjectBase> ShotEffectEnemy(const std::vector<EnemyPtr>* enemies) override {
        return ShotEnemyEffect(enemies);
    }
    virtual void Init(BattleEffectCombinedController* manager) { Manager = manager; }

    /// None stands for the whole side.
    virtual Ref<PlayModuleCtrlObjectBase> ShotEnemyEffect(const std::vector<EnemyPtr>* enemies) = 0;
    virtual Ref<PlayModuleCtrlObjectBase> ShotMemberEffect(const std::vector<MemberPtr>* members) = 0;

    Ref<PlayModuleCtrlObjectBase> ShotEffectUnit(const std::shared_ptr<BattleUnit>& unit);

    BattleEffectCombinedController* Manager = nullptr;

protected:
    /// The listed members, or the whole party.
    static std::vector<MemberPtr> MembersOf(const std::vector<MemberPtr>* members);
    /// The listed enemies, or the whole wave.
    static std::vector<EnemyPtr> EnemiesOf(const std::vector<EnemyPtr>* enemies);
    Ref<PlayModuleCtrlObjectBase> Shot(const Ref<Node>& prefab, std::optional<Vec3> position, bool fix,
                                       float scale) const;
};

/// The definition of an effect that can be shown on either side; it makes a controller for each use.
class BothSidesSupportEffectCtrlMaker : public Asset {
    DESCRIBED(BothSidesSupportEffectCtrlMaker, Asset);

public:
    virtual std::shared_ptr<BothSidesSupportEffectCtrlBase> MakeEffCtrl() const = 0;
};

/// One part where the template stands, on either side.
class BothSidesSupportSimpleEffect final : public BothSidesSupportEffectCtrlMaker {
    DESCRIBED(BothSidesSupportSimpleEffect, BothSidesSupportEffectCtrlMaker);

public:
    class EffCtrkl;
    std::shared_ptr<BothSidesSupportEffectCtrlBase> MakeEffCtrl() const override;

    Ref<Node> _prefab;
    bool _fixDisplay = false;
};

/// One part on each unit: at each shown enemy's anchor, at each member's pop anchor.
class BothSidesSupportSingleEffect final : public BothSidesSupportEffectCtrlMaker {
    DESCRIBED(BothSidesSupportSingleEffect, BothSidesSupportEffectCtrlMaker);

public:
    class EffCtrkl;
    std::shared_ptr<BothSidesSupportEffectCtrlBase> MakeEffCtrl() const override;

    Ref<Node> _prefab;
    float _scaled4Enemy = 1;
    float _scaled4Member = 1;
};

/// One part over a whole side: at the enemies' centre, or at the party's common anchor.
class BothSidesSupportWideEffect final : public BothSidesSupportEffectCtrlMaker {
    DESCRIBED(BothSidesSupportWideEffect, BothSidesSupportEffectCtrlMaker);

public:
    class EffCtrkl;
    std::shared_ptr<BothSidesSupportEffectCtrlBase> MakeEffCtrl() const override;

    Ref<Node> _prefab;
    float _scaled4Enemy = 1;
    float _scaled4Member = 1;
};

/// A missile from the group's muzzle to each unit.
class BothSidesSupportMissileEffect final : public BothSidesSupportEffectCtrlMaker {
    DESCRIBED(BothSidesSupportMissileEffect, BothSidesSupportEffectCtrlMaker);

public:
    class EffCtrkl;
    std::shared_ptr<BothSidesSupportEffectCtrlBase> MakeEffCtrl() const override;

    Ref<Node> _prefab;
};

/// A skill's extra effect, where its template stands.
class BothSidesSupportSkillExEffect final : public BothSidesSupportEffectCtrlMaker {
    DESCRIBED(BothSidesSupportSkillExEffect, BothSidesSupportEffectCtrlMaker);

public:
    class SkillExEffectCtrl;
    std::shared_ptr<BothSidesSupportEffectCtrlBase> MakeEffCtrl() const override;

    Ref<Node> _prefab;
};

class BothSidesSupportSimpleEffect::EffCtrkl final : public BothSidesSupportEffectCtrlBase {
public:
    EffCtrkl(Ref<Node> prefab, bool fix) : _prefab(std::move(prefab)), _fixDisplay(fix) {}
    Ref<PlayModuleCtrlObjectBase> ShotEnemyEffect(const std::vector<EnemyPtr>*) override;
    Ref<PlayModuleCtrlObjectBase> ShotMemberEffect(const std::vector<MemberPtr>*) override;

private:
    Ref<Node> _prefab;
    bool _fixDisplay;
};

class BothSidesSupportSingleEffect::EffCtrkl final : public BothSidesSupportEffectCtrlBase {
public:
    explicit EffCtrkl(const BothSidesSupportSingleEffect& maker) : _maker(maker) {}
    Ref<PlayModuleCtrlObjectBase> ShotEnemyEffect(const std::vector<EnemyPtr>* enemies) override;
    Ref<PlayModuleCtrlObjectBase> ShotMemberEffect(const std::vector<MemberPtr>* members) override;

private:
    const BothSidesSupportSingleEffect& _maker;
};

class BothSidesSupportWideEffect::EffCtrkl final : public BothSidesSupportEffectCtrlBase {
public:
    explicit EffCtrkl(const BothSidesSupportWideEffect& owner) : Owner(owner) {}
    Ref<PlayModuleCtrlObjectBase> ShotEnemyEffect(const std::vector<EnemyPtr>*) override;
    Ref<PlayModuleCtrlObjectBase> ShotMemberEffect(const std::vector<MemberPtr>*) override;

    const BothSidesSupportWideEffect& Owner;
};

class BothSidesSupportMissileEffect::EffCtrkl final : public BothSidesSupportEffectCtrlBase {
public:
    explicit EffCtrkl(const BothSidesSupportMissileEffect& maker) : _maker(maker) {}
    Ref<PlayModuleCtrlObjectBase> ShotEnemyEffect(const std::vector<EnemyPtr>* enemies) override;
    Ref<PlayModuleCtrlObjectBase> ShotMemberEffect(const std::vector<MemberPtr>* members) override;
    Ref<PlayModuleCtrlObjectBase> ShotMissileEffect(Vec3 target, bool fix);
    Vec3 Muzzle() const;

private:
    const BothSidesSupportMissileEffect& _maker;
};

class BothSidesSupportSkillExEffect::SkillExEffectCtrl final : public BothSidesSupportEffectCtrlBase {
public:
    explicit SkillExEffectCtrl(Ref<Node> prefab) : _prefab(std::move(prefab)) {}
    Ref<PlayModuleCtrlObjectBase> ShotEnemyEffect(const std::vector<EnemyPtr>*) override { return ShotExEffect(); }
    Ref<PlayModuleCtrlObjectBase> ShotMemberEffect(const std::vector<MemberPtr>*) override { return ShotExEffect(); }
    Ref<PlayModuleCtrlObjectBase> ShotExEffect() { return Shot(_prefab, std::nullopt, false, 1); }

private:
    Ref<Node> _prefab;
};

} // namespace Tamsel::Battle::Presentation
