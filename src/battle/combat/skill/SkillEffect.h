#pragma once

#include "Prelude.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/skill/SkillAction.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/resources/BattleResources.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/BattleEffectCombinedController.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/util/BtlAssetBundleResourceCtrl.h"
#include "engine/core/OrderedMap.h"
#include "masterdata/skill/SkillRows.h"
#include "masterdata/table/Rows.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/EffectHitNotifier.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Battle {
class BattleUnit;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Party {
class PartyMember;
class PartyMemberSpineAnchor;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {
class BothSidesSupportEffectCtrlBase;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class IPanelActionEffectCtrl;
class SkillOwnerUnitParam;

/// An effect that a skill's shot can play.
class ISkillShotEffect {
public:
    virtual ~ISkillShotEffect() = default;
};

/// An effect object that wants to know whose skill it shows.
class IUserOwnerParamSkill {
public:
    virtual ~IUserOwnerParamSkill() = default;
    virtual void SetOwnerUnit(std::shared_ptr<BattleUnit> unit) = 0;
};

/// A both-sides effect played by a skill's shot: each object it plays reports its hits as HitFunction and its end as
/// FinishFunction; a play that makes no object finishes at once, so that no shot waits for it.
class SkillShotEffectCtrl final : public ISkillEffectCtrl,
                                  public ISkillShotEffect,
                                  public ICombatBehaviorEffectInfo,
                                  public std::enable_shared_from_this<SkillShotEffectCtrl> {
public:
    explicit SkillShotEffectCtrl(std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> effect)
        : Effect(std::move(effect)) {}

    const std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> Effect;

    Ref<PlayModuleCtrlObjectBase> ShotEffectEnemy(const std::vector<EnemyPtr>* enemies) override;
    Ref<PlayModuleCtrlObjectBase> ShotEffectMember(const std::vector<MemberPtr>& members) override;

    /// Follows the object's hit notifier, if it has one, and its end; without an object the hit comes at once.
    void CheckHit(const Ref<PlayModuleCtrlObjectBase>& object);

private:
    Ref<PlayModuleCtrlObjectBase> Played(const Ref<PlayModuleCtrlObjectBase>& object);
};

namespace SkillEffectFactory {

/// Null for no controller.
std::shared_ptr<SkillShotEffectCtrl>
MakeShotEffectCtrl(std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> effect);

} // namespace SkillEffectFactory

/// A skill's full-screen extra effect, which marks the targets it is played for.
class SkillExEffectManager final {
public:
    explicit SkillExEffectManager(std::shared_ptr<SkillShotEffectCtrl> effect) : Effect(std::move(effect)) {}

    const std::shared_ptr<SkillShotEffectCtrl> Effect;

    /// Plays the effect where it stands and marks the targets on it. The action id is not used.
    Ref<PlayModuleCtrlObjectBase> Play(int actionId, const std::vector<std::shared_ptr<BattleUnit>>& targets);
};

/// Loads the effects bound to a skill's actions, and makes their controllers for shots, board actions and extra
/// effects. Every part it plays is counted, so that the skill can wait for its effects to end.
class SkillEffectManager final : public Presentation::BattleEffectCombinedController,
                                 public Presentation::IBattleEffectHasOwnerUnitModule {
public:
    static constexpr const char* EffectPathFormat = "Effects/{0}.asset";

    ~SkillEffectManager() override;

    void Init(std::shared_ptr<SkillOwnerUnitParam> owner) { _owner = std::move(owner); }
    const std::shared_ptr<SkillOwnerUnitParam>& Owner() const { return _owner; }
    std::shared_ptr<BattleUnit> OwnerUnit() const override;

    /// Unloads what was loaded before, then starts loading the effect of every binding that names one.
    void LoadSkillEffects(const OrderedMap<int, Row<RefSkillEffectBindMaster>>& bindings);
    void UnloadLoadedBundle();

    /// No effect is loading any more.
    bool Ready() const;

    template <class T> bool CheckEffect(int actionId) const {
        return std::dynamic_pointer_cast<const T>(Loaded(actionId)) != nullptr;
    }

    /// The loaded asset of the action, or null.
    std::shared_ptr<Asset> Loaded(int actionId) const;

    std::shared_ptr<SkillShotEffectCtrl> MakeSkillShotEffectCtrl(int actionId);
    /// Never null: an action without a board-action effect gets an empty one.
    std::shared_ptr<IPanelActionEffectCtrl> MakePanelEffectCtrl(int actionId);
    std::shared_ptr<SkillExEffectManager> TryCreateExEffect(int actionId);
    bool IsOverlapEffect(int actionId) const;

    Ref<PlayModuleCtrlObjectBase> Make3DEffect(const Ref<PrefabPooler>& pooler, const Ref<Node>& prefab,
                                               std::optional<Vec3> position, float scale, bool fix) override;

    using Loader = Presentation::BtlAssetBundleResourceCtrl<Asset>;
    const std::map<int, std::unique_ptr<Loader>>& Effects() const { return _effects; }
    const std::map<int, Row<RefSkillEffectBindMaster>>& Infos() const { return _infos; }

private:
    std::map<int, std::unique_ptr<Loader>> _effects;
    std::map<int, Row<RefSkillEffectBindMaster>> _infos;
    std::shared_ptr<SkillOwnerUnitParam> _owner;
};

/// The scene object of a skill's extra effect: it plays once, raises its hit where its animation calls OnHitTiming,
/// and marks its targets at the anchors of the set made for their number.
class SkillExEffectCtrl final : public AnimatorCtrl,
                                public IUserOwnerParamSkill,
                                public Presentation::IEffectHitNotifier {
    DESCRIBED(SkillExEffectCtrl, AnimatorCtrl);

public:
    void SetOwnerUnit(std::shared_ptr<BattleUnit>) override {}
    const Action<>& OnHit() const override { return _onHit; }
    void SetOnHit(Action<> onHit) override { _onHit = std::move(onHit); }

    /// Marks the units, each at the next anchor of the set for their number that has a marker.
    void SetTargets(const std::vector<std::shared_ptr<BattleUnit>>& units);
    void ClearAllAnchor();
    void OnHitTiming();

    /// At the end of its play it gives the borrowed models back, while they are still active: switched off inside the
    /// effect as it goes back to its pool, their routines would stop.
    void Dispose() override;

protected:
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    Presentation::BTLEffectManager::CanvasCtrl _canvasCtrl;
    Ref<Node> _monsterAnchor;
    std::vector<Presentation::EnemysDisplayCtrl::DisplaySetting> _anchors;
    Action<> _onHit;
};

/// The cut-in of a main skill: the member's figure in front of its own animation.
class SkillCutInEffect final : public AnimatorCtrl {
    DESCRIBED(SkillCutInEffect, AnimatorCtrl);

public:
    void SetMember(const std::shared_ptr<Party::PartyMember>& member);

    using AnimatorCtrl::Play;
    void Play(float delay = 0) override;

private:
    Ref<Party::PartyMemberSpineAnchor> _spineAnchor;
};

/// The effects of a skill by action, as one asset. Nothing in the battle reads it.
class SkillResourcePack final : public Asset {
    DESCRIBED(SkillResourcePack, Asset);

public:
    struct SkillActionEffects {
        int ActionId = 0;
        std::shared_ptr<const Asset> Effects;

        RECORD(SkillActionEffects, ActionId, Effects);
    };

    std::vector<SkillActionEffects> Actions;

    /// The effects of the first entry for the action, or null.
    std::shared_ptr<const Asset> GetActionEffect(int actionId) const;
};

} // namespace Tamsel::Battle::Combat
