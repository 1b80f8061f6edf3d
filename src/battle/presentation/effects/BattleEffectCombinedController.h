#pragma once

#include "Prelude.h"
#include "util/playback/PlayModule.h"

#include <memory>
#include <optional>

namespace Tamsel {
class BishamonCtrl;
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::Battle {
class BattleUnit;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

/// Where the missiles of an effect group start.
class IBattleEffectMissileControlModule {
public:
    virtual ~IBattleEffectMissileControlModule() = default;

    virtual Vec3 EffectMuzzle() const = 0;
};

/// An effect manager that plays for one unit.
class IBattleEffectHasOwnerUnitModule {
public:
    virtual ~IBattleEffectHasOwnerUnitModule() = default;

    virtual std::shared_ptr<BattleUnit> OwnerUnit() const = 0;
};

/// Keeps count of the parts of a group of effects that are still running: each part is spawned, scaled, played and
/// given back when it ends, so that the group is done when the count is back at 0.
class BattleEffectCombinedController : public IBattleEffectMissileControlModule {
public:
    ~BattleEffectCombinedController() override = default;

    Vec3 EffectMuzzle() const override { return _effectMuzzle; }
    void SetEffectMuzzle(Vec3 muzzle) { _effectMuzzle = muzzle; }
    const Ref<PrefabPooler>& Pooler() const { return _pooler; }
    void SetPooler(Ref<PrefabPooler> pooler) { _pooler = std::move(pooler); }

    /// Plays a part once; a standalone one is not counted. Without a position it stands at its template's local
    /// position, taken as a place in the world.
    virtual Ref<PlayModuleCtrlObjectBase> Shot3DEffect(const Ref<Node>& prefab, std::optional<Vec3> position, bool fix,
                                                       float scale, bool standalone);
    /// Makes a part, scaled, without playing it.
    virtual Ref<PlayModuleCtrlObjectBase> Make3DEffect(const Ref<PrefabPooler>& pooler, const Ref<Node>& prefab,
                                                       std::optional<Vec3> position, float scale, bool fix);

    bool Playing() const { return _counter > 0; }
    void Reset() { _counter = 0; }
    int Counter() const { return _counter; }

private:
    /// Shared with the end handlers of the parts, which may outlive the controller.
    std::shared_ptr<int> _count = std::make_shared<int>(0);
    int& _counter = *_count;
    Vec3 _effectMuzzle{0};
    Ref<PrefabPooler> _pooler;
};

/// Loops an effect without a seam: two looping copies of it, the second started a little after the first. Switching
/// the loop off removes the second and lets the first end after its cycle, which ends this module.
class BishamonPseudoLoopEffectCtrl final : public PlayModuleCtrlObjectBase, public IPlayModuleLoopable {
    DESCRIBED(BishamonPseudoLoopEffectCtrl, PlayModuleCtrlObjectBase);

public:
    bool IsPlaying() const override;
    void Play(float delay = 0) override;
    void SetLoop(bool loop) override;
    bool Loop() const override;

    const Ref<BishamonCtrl>& Main() const { return _main; }
    const Ref<BishamonCtrl>& Sub() const { return _sub; }

protected:
    void WhenDisabled() override;

private:
    Ref<Node> Anchor();
    Ref<BishamonCtrl> MakeInstance();

    Ref<Node> _prefab;
    float _span = 0.4f;
    Ref<Node> _anchor;
    Ref<BishamonCtrl> _main;
    Ref<BishamonCtrl> _sub;
    Subscription _subStart;
};

} // namespace Tamsel::Battle::Presentation
