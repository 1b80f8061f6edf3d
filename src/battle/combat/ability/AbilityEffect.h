#pragma once

#include "Prelude.h"
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/core/party/PartyData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Battle::Combat {

/// The definition of a board action's effect: its main effect, the effects on each caught and each erased panel, and
/// how long each board cell takes.
class SkillPanelActionEffect final : public Asset {
    DESCRIBED(SkillPanelActionEffect, Asset);

public:
    Ref<Node> MainEffect;
    Ref<Node> PanelLockEffect;
    Ref<Node> PanelEraseEffect;
    float LockTimeSec = 0.5F;

    /// Seconds by board cell id (column + row x width).
    std::vector<float> Changes;

    std::shared_ptr<class SkillPanelActionEffectCtrl> MakeEffCtrl() const;
    static std::shared_ptr<SkillPanelActionEffectCtrl> MakeEmpty();
};

/// The control of a board action's effect; without a definition it plays nothing and finishes at once.
class SkillPanelActionEffectCtrl final : public IPanelActionEffectCtrl,
                                         public ICombatBehaviorEffectInfo,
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
    Ref<PlayModuleCtrlObjectBase> ShotEffectMember(const std::vector<MemberPtr>&) override { return nullptr; }
    Ref<PlayModuleCtrlObjectBase> ShotEffectEnemy(const std::vector<EnemyPtr>*) override { return nullptr; }

private:
    Ref<PlayModuleCtrlObjectBase> _playing;
};

/// Loads the effects of one member's abilities and gives them back in two batches: those of passives after the
/// passive phase, the others at the end of the member's rotation.
class AbilityEffectManager final : public Trackable {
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
