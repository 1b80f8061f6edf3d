#pragma once

#include "Prelude.h"
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/core/party/PartyData.h"
#include "battle/presentation/effects/BattleEffectCombinedController.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Battle::Combat {

/// The definition of a board action's effect: its main effect, the effects on each caught and each erased panel, and
/// how long each board cell takes.
class SkillPanelActionEffect : public Presentation::BothSidesSupportEffectCtrlMaker {
    DESCRIBED(SkillPanelActionEffect, Presentation::BothSidesSupportEffectCtrlMaker);

public:
    Ref<Node> MainEffect;
    Ref<Node> PanelLockEffect;
    Ref<Node> PanelEraseEffect;
    float LockTimeSec = 0.5F;

    /// Seconds by board cell id (column + row x width).
    std::vector<float> Changes;

    std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> MakeEffCtrl() const override;
    std::shared_ptr<class SkillPanelActionEffectCtrl> MakePanelEffCtrl() const;
    static std::shared_ptr<SkillPanelActionEffectCtrl> MakeEmpty();
};

/// A board-action effect among the both-sides makers: the settings and the control of its definition.
class BothSidesSupportPanelEffect final : public SkillPanelActionEffect {
    DESCRIBED(BothSidesSupportPanelEffect, SkillPanelActionEffect);
};

/// The control of a board action's effect; without a definition it plays nothing and finishes at once. Its main
/// effect is counted by the group it was made for, which is playing while that effect plays.
class SkillPanelActionEffectCtrl final : public Presentation::BothSidesSupportEffectCtrlBase,
                                         public IPanelActionEffectCtrl,
                                         public std::enable_shared_from_this<SkillPanelActionEffectCtrl> {
public:
    explicit SkillPanelActionEffectCtrl(std::shared_ptr<const SkillPanelActionEffect> effect = nullptr)
        : Effect(std::move(effect)) {}

    const std::shared_ptr<const SkillPanelActionEffect> Effect;
    std::optional<float> OverrideLockTime;

    bool Empty() const { return Effect == nullptr; }
    bool LockEffectValid() const;
    float LockTime() const override;
    bool Playing() const override;
    void ShotMainEffect() override;
    void ShotLockEffect(Vec3 position) override;
    void ShotEraseEffect(Vec3 position) override;
    float Span(int cellId) const override;

    /// A board action has no effect on units.
    Ref<PlayModuleCtrlObjectBase> ShotEnemyEffect(const std::vector<EnemyPtr>*) override { return nullptr; }
    Ref<PlayModuleCtrlObjectBase> ShotMemberEffect(const std::vector<MemberPtr>*) override { return nullptr; }
};

/// An ability's effect, as the asset that holds its maker.
class AbilityEffectPack final : public Asset {
    DESCRIBED(AbilityEffectPack, Asset);

public:
    std::shared_ptr<const Presentation::BothSidesSupportEffectCtrlMaker> _effect;
};

/// Loads the effects of one member's abilities and gives them back in two batches: those of passives after the
/// passive phase, the others at the end of the member's rotation. The parts of the effects it makes are counted here.
class AbilityEffectManager final : public Trackable, public Presentation::BattleEffectCombinedController {
public:
    static constexpr const char* AbilityBundlePathFormat = "Assets/AssetBundles/Effects/{0}.asset";

    using Answer = Action<std::shared_ptr<ICombatBehaviorEffectInfo>>;

    void Ready();

    /// Answers null at once for an id without a row; a path loaded twice is given back twice.
    void LoadAbilityEffect(int effectId, Answer callback, bool temporary);

    void UnloadLoadedTemplateBundle();
    void UnloadLoadedBundle();

    const std::vector<std::string>& TmpLoadedBundles() const { return _tmpLoadedBundles; }
    const std::vector<std::string>& LoadedBundles() const { return _loadedBundles; }

private:
    std::vector<std::string> _tmpLoadedBundles;
    std::vector<std::string> _loadedBundles;
};

} // namespace Tamsel::Battle::Combat
