/*
 * Turns effect definitions into parts fired at party members or enemies. Each use gets its own
 * controller from MakeEffCtrl; its enemy or member shot works out the places and hands them to the
 * base's Shot, which passes them to the combined controller. Init must set that controller before
 * the first shot, since without it nothing is fired and the answer is null. The single, wide and
 * missile controllers hold a reference to their definition, not a copy, so the definition has to
 * outlive them.
 */
#include "battle/presentation/effects/BothSidesSupportEffects.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/BattleEffectCombinedController.h"
#include "battle/presentation/effects/TamselEffectCtrl.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BothSidesSupportEffectCtrlMaker) {}

DESCRIBE(BothSidesSupportSimpleEffect) {
    FIELDS(_prefab, _fixDisplay);
}

DESCRIBE(BothSidesSupportSingleEffect) {
    FIELDS(_prefab, _scaled4Enemy, _scaled4Member);
}

DESCRIBE(BothSidesSupportWideEffect) {
    FIELDS(_prefab, _scaled4Enemy, _scaled4Member);
}

DESCRIBE(BothSidesSupportMissileEffect) {
    FIELDS(_prefab);
}

DESCRIBE(BothSidesSupportSkillExEffect) {
    FIELDS(_prefab);
}

namespace {

Ref<BattleSceneFacade> Facade() {
    return BattleSceneFacade::Instance();
}

/// A member's anchor is on the HUD; its parts play in the world where it shows.
Vec3 WorldOf(const Ref<Node>& memberAnchor) {
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    // Without the effect manager there is no conversion, and the anchor's own position is used as
    // it stands.
    return effects ? effects->WorldOfUIAnchor(memberAnchor) : memberAnchor->Position();
}

/// Fires at each member where its HUD shows; gives the last part fired, for the caller to await.
template <class Fire>
Ref<PlayModuleCtrlObjectBase> ShotAtMembers(const std::vector<std::shared_ptr<Party::PartyMember>>& members,
                                            Fire fire) {
    const Ref<BattleSceneFacade> facade = Facade();
    Ref<PlayModuleCtrlObjectBase> last;
    for (const auto& member : members) {
        // A member without a pop anchor is passed over and the rest still fire; without the facade
        // this holds for the whole list, and the answer is null.
        const Ref<Node> anchor = facade ? facade->GetPopAnchor(member) : nullptr;
        if (!anchor) {
            continue;
        }
        // A null shot leaves `last` alone: if the third of three members gets no part, the caller
        // awaits the second's.
        if (const Ref<PlayModuleCtrlObjectBase> part = fire(WorldOf(anchor))) {
            last = part;
        }
    }
    return last;
}

} // namespace

// The base

Ref<PlayModuleCtrlObjectBase> BothSidesSupportEffectCtrlBase::ShotEffectUnit(const std::shared_ptr<BattleUnit>& unit) {
    if (!unit) {
        return nullptr;
    }
    // The unit is wrapped in a list of one because a null list would mean the whole side. The list
    // lives only for this call, so a shot must not keep the pointer.
    if (unit->IsPlayerSide()) {
        const std::vector<MemberPtr> members{std::dynamic_pointer_cast<Party::PartyMember>(unit)};
        return ShotMemberEffect(&members);
    }
    const std::vector<EnemyPtr> enemies{std::dynamic_pointer_cast<Combat::EnemyMonster>(unit)};
    return ShotEnemyEffect(&enemies);
}

// The answer is a vector of its own, so a shot made while looping over it can't disturb the loop
// by changing the party's list.
std::vector<BothSidesSupportEffectCtrlBase::MemberPtr>
BothSidesSupportEffectCtrlBase::MembersOf(const std::vector<MemberPtr>* members) {
    // Null and empty differ: null asks for the whole party, while an empty list stays empty and
    // fires at nobody.
    if (members) {
        return *members;
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager && manager->Party() ? manager->Party()->GetMembers() : std::vector<MemberPtr>{};
}

std::vector<BothSidesSupportEffectCtrlBase::EnemyPtr>
BothSidesSupportEffectCtrlBase::EnemiesOf(const std::vector<EnemyPtr>* enemies) {
    if (enemies) {
        return *enemies;
    }
    // Reached only for a null list. Without a manager or a wave the result is empty, so the loops
    // over it simply do nothing.
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager && manager->Enemys() ? manager->Enemys()->GetMonsters() : std::vector<EnemyPtr>{};
}

// The common way out for the parts of all controllers here. An absent position is passed on as
// absent, not as the origin, so a zero vector must not be used in its place.
Ref<PlayModuleCtrlObjectBase> BothSidesSupportEffectCtrlBase::Shot(const Ref<Node>& prefab,
                                                                   std::optional<Vec3> position, bool fix,
                                                                   float scale) const {
    return Manager ? Manager->Shot3DEffect(prefab, position, fix, scale, false) : nullptr;
}

// The makers

std::shared_ptr<BothSidesSupportEffectCtrlBase> BothSidesSupportSimpleEffect::MakeEffCtrl() const {
    // The prefab and the flag are copied, so this controller doesn't need its definition
    // afterwards, unlike those made from `*this`.
    return std::make_shared<EffCtrkl>(_prefab, _fixDisplay);
}

std::shared_ptr<BothSidesSupportEffectCtrlBase> BothSidesSupportSingleEffect::MakeEffCtrl() const {
    return std::make_shared<EffCtrkl>(*this);
}

std::shared_ptr<BothSidesSupportEffectCtrlBase> BothSidesSupportWideEffect::MakeEffCtrl() const {
    return std::make_shared<EffCtrkl>(*this);
}

std::shared_ptr<BothSidesSupportEffectCtrlBase> BothSidesSupportMissileEffect::MakeEffCtrl() const {
    return std::make_shared<EffCtrkl>(*this);
}

std::shared_ptr<BothSidesSupportEffectCtrlBase> BothSidesSupportSkillExEffect::MakeEffCtrl() const {
    return std::make_shared<SkillExEffectCtrl>(_prefab);
}

// Simple

Ref<PlayModuleCtrlObjectBase> BothSidesSupportSimpleEffect::EffCtrkl::ShotEnemyEffect(const std::vector<EnemyPtr>*) {
    // The list is ignored: three targets still give one part, not three.
    return Shot(_prefab, std::nullopt, _fixDisplay, 1);
}

Ref<PlayModuleCtrlObjectBase> BothSidesSupportSimpleEffect::EffCtrkl::ShotMemberEffect(const std::vector<MemberPtr>*) {
    return Shot(_prefab, std::nullopt, _fixDisplay, 1);
}

// Single

Ref<PlayModuleCtrlObjectBase>
BothSidesSupportSingleEffect::EffCtrkl::ShotEnemyEffect(const std::vector<EnemyPtr>* enemies) {
    const Ref<BattleSceneFacade> facade = Facade();
    Ref<PlayModuleCtrlObjectBase> last;
    for (const EnemyPtr& enemy : EnemiesOf(enemies)) {
        const Ref<EnemyDisplay> display = facade ? facade->GetEnemyDisplay(enemy) : nullptr;
        const Ref<Node> anchor = facade ? facade->GetAnchor(enemy) : nullptr;
        // An enemy whose display is hidden gets no part, even if the caller named it in the list.
        if (!display || !display->Owner().ActiveInHierarchy() || !anchor) {
            continue;
        }
        // Enemy parts are shot with `fix` off and the enemy scale; the member version uses `fix`
        // on and its own scale.
        if (const auto part = Shot(_maker._prefab, anchor->Position(), false, _maker._scaled4Enemy)) {
            last = part;
        }
    }
    return last;
}

Ref<PlayModuleCtrlObjectBase>
BothSidesSupportSingleEffect::EffCtrkl::ShotMemberEffect(const std::vector<MemberPtr>* members) {
    // The null list is resolved here, because ShotAtMembers takes only a real list.
    return ShotAtMembers(MembersOf(members),
                         [this](Vec3 at) { return Shot(_maker._prefab, at, true, _maker._scaled4Member); });
}

// Wide

Ref<PlayModuleCtrlObjectBase> BothSidesSupportWideEffect::EffCtrkl::ShotEnemyEffect(const std::vector<EnemyPtr>*) {
    const Ref<BattleSceneFacade> facade = Facade();
    // A null enemy asks for the anchor of the whole side, so the caller's list plays no part.
    const Ref<Node> anchor = facade ? facade->GetAnchor(EnemyPtr()) : nullptr;
    return anchor ? Shot(Owner._prefab, anchor->Position(), false, Owner._scaled4Enemy) : nullptr;
}

Ref<PlayModuleCtrlObjectBase> BothSidesSupportWideEffect::EffCtrkl::ShotMemberEffect(const std::vector<MemberPtr>*) {
    const Ref<BattleSceneFacade> facade = Facade();
    // The type of the null pointer tells the sides apart: this one asks for the party's common
    // anchor. That anchor is on the HUD, hence WorldOf below, which the enemies' anchor doesn't
    // need.
    const Ref<Node> anchor = facade ? facade->GetAnchor(MemberPtr()) : nullptr;
    return anchor ? Shot(Owner._prefab, WorldOf(anchor), true, Owner._scaled4Member) : nullptr;
}

// Missile

Vec3 BothSidesSupportMissileEffect::EffCtrkl::Muzzle() const {
    // The zero only fills in: without a Manager, Shot gives null as well, so no part ever starts
    // from it.
    return Manager ? Manager->EffectMuzzle() : Vec3(0);
}

Ref<PlayModuleCtrlObjectBase> BothSidesSupportMissileEffect::EffCtrkl::ShotMissileEffect(Vec3 target, bool fix) {
    const Ref<PlayModuleCtrlObjectBase> part = Shot(_maker._prefab, Muzzle(), fix, 1);
    // Two kinds of part can take a target. Another kind is still fired and returned, but flies
    // nowhere on its own account; a null part fails both casts and is returned as null.
    if (const auto missile = Ref<MissileEffectCtrl>(dynamic_cast<MissileEffectCtrl*>(part.Get()))) {
        missile->SetTarget(target);
    } else if (const auto enemys = Ref<EnemyAttackMissilePart>(dynamic_cast<EnemyAttackMissilePart*>(part.Get()))) {
        enemys->SetTarget(target);
    }
    return part;
}

Ref<PlayModuleCtrlObjectBase>
BothSidesSupportMissileEffect::EffCtrkl::ShotEnemyEffect(const std::vector<EnemyPtr>* enemies) {
    const Ref<BattleSceneFacade> facade = Facade();
    Ref<PlayModuleCtrlObjectBase> last;
    for (const EnemyPtr& enemy : EnemiesOf(enemies)) {
        const Ref<Node> anchor = facade ? facade->GetAnchor(enemy) : nullptr;
        if (!anchor) {
            continue;
        }
        Vec3 target = anchor->Position();
        // A listed enemy is aimed at on its anchor, shown or not. For the whole wave, hidden
        // anchors are skipped and the aim is the anchor's parent: if the anchor sits 2 units above
        // its parent, the missile goes 2 units lower than it would for a listed enemy.
        if (!enemies) {
            if (!anchor->ActiveInHierarchy()) {
                continue;
            }
            target = anchor->Parent() ? anchor->Parent()->Position() : target;
        }
        if (const auto part = ShotMissileEffect(target, false)) {
            last = part;
        }
    }
    return last;
}

Ref<PlayModuleCtrlObjectBase>
BothSidesSupportMissileEffect::EffCtrkl::ShotMemberEffect(const std::vector<MemberPtr>* members) {
    return ShotAtMembers(MembersOf(members), [this](Vec3 at) { return ShotMissileEffect(at, true); });
}

} // namespace Tamsel::Battle::Presentation
