#pragma once

#include "Prelude.h"
#include "ui/text/UITextCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <memory>
#include <vector>

namespace Tamsel {
struct Dropper;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// A treasure chest that falls where an enemy stood; its missile starts from `_missileAnchor`.
class DropTreasure final : public AnimatorCtrl {
    DESCRIBED(DropTreasure, AnimatorCtrl);

public:
    const Ref<Node>& MissileAnchor() const { return _missileAnchor; }
    /// Heard at the chest's hit moment.
    void SetOnHit(Action<> onHit);

private:
    Ref<Node> _missileAnchor;
};

/// The counter of one kind of chest.
class EnemyDropDisp final : public Component {
    DESCRIBED(EnemyDropDisp, Component);

public:
    int TreasureId() const { return _chestId; }
    void SetTreasureId(int chestId);
    /// Below 1 shows the chests of this kind collected in the battle; otherwise that number.
    void Retaken(int num);

private:
    Ref<Node> _iconAnchor;
    UITextCtrl _num;
    std::string _format = "{0}";
    Ref<Node> _icon;
    int _chestId = 0;
};

/// One counter for each kind of chest of the battle's tuning.
class EnemyDropsDispUI final : public Component {
    DESCRIBED(EnemyDropsDispUI, Component);

public:
    void UpdateDrop(bool refresh);
    Ref<EnemyDropDisp> operator[](int chestId) const;
    const std::vector<Ref<EnemyDropDisp>>& Disps() const { return _disps; }

private:
    void WhenEnabled() override { UpdateDrop(false); }
    void WhenDisabled() override;
    void DestroyAll();

    Ref<EnemyDropDisp> _node;
    Ref<Node> _dispAnchor;
    std::vector<Ref<EnemyDropDisp>> _disps;
};

/// Drops of dying enemies, one after another: a chest falls, a missile flies to its counter and the counter goes
/// up. The win waits while this is busy.
class DropTreasureDirection final : public Component {
    DESCRIBED(DropTreasureDirection, Component);

public:
    void ShotEffect(const std::shared_ptr<const Dropper>& drop, Vec3 position);
    bool Busy() const { return static_cast<bool>(thread); }
    /// Keeps the module until its animation ends, then destroys it.
    void Join(const Ref<PlayModuleCtrlObjectBase>& module);
    void IncrimentChest(int chestId);
    /// At a chest's hit: a missile from the chest to its kind's counter, which counts the chest when it hits; without
    /// a missile the chest counts at once.
    void ShotMissile(const Ref<DropTreasure>& chest, const std::shared_ptr<const Dropper>& drop);

private:
    Routine Direction();
    void Shot(std::shared_ptr<const Dropper> drop, Vec3 position);

    Ref<AnimatorCtrl> _animator;
    Ref<EnemyDropsDispUI> _disp;
    RoutineHandle thread;
    std::vector<Action<>> buff;
    std::vector<Ref<PlayModuleCtrlObjectBase>> effects;
};

} // namespace Tamsel::Battle::Presentation
