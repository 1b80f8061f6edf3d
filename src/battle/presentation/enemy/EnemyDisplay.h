#pragma once

#include "Prelude.h"
#include "battle/combat/enemy/EnemyDamageDisplay.h"
#include "engine/render/SpriteMeshCombiner.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/PlayModule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Sprite;
class Skeleton;
struct SkeletonEvent;
} // namespace Engine

namespace Tamsel {
class EnemySEPlayer;
} // namespace Tamsel

namespace Tamsel::Battle {
class ScoreIntRange;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Combat {
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

class UIEnemysInfoCtrl;

/// The formation of a wave, by its number of enemies.
ENUM(EnemyDisplayPattern, int32_t, None, Solo, Duo, Trio, Max);

/// What turns a model's own events into hits, with the name of the part that hits (or none).
class IMotionHitNotifier {
public:
    virtual ~IMotionHitNotifier() = default;

    virtual Event<const std::string*>& OnHit() = 0;
};

class MotionHitNotifier : public Component, public IMotionHitNotifier {
    DESCRIBED(MotionHitNotifier, Component);

public:
    Event<const std::string*>& OnHit() override { return _onHit; }

protected:
    void WhenDestroyed() override { _onHit.Clear(); }

    Event<const std::string*> _onHit;
};

/// Hits from the keys of an animator: each key calls OnReceveHit with the part's name.
class MotionHitAnimationKeyNotifier final : public MotionHitNotifier {
    DESCRIBED(MotionHitAnimationKeyNotifier, MotionHitNotifier);

public:
    void OnReceveHit(const std::string& name);

protected:
    void WhenDisabled() override { _onHit.Clear(); }
};

/// Hits from a skeleton's events named "Hit" or "Hit_PART".
class MotionHitSpineEventKeyNotifier final : public MotionHitNotifier {
    DESCRIBED(MotionHitSpineEventKeyNotifier, MotionHitNotifier);

public:
    void OnReceveSpineEvent(const SkeletonEvent& event);
    const Ref<Skeleton>& Skelton() const { return _skelton; }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Ref<Skeleton> _skelton;
    Subscription _listening;
};

/// An enemy on the stage: plays its named motions with their sounds, reports its model's hits, reacts to its HP and
/// to a raid boss's rage, and plays its death.
class EnemyDisplay final : public Component {
    DESCRIBED(EnemyDisplay, Component);

public:
    struct RageMode {
        MultiBattleStatus Status{};
        std::vector<Ref<Node>> Objects;
        std::string AnimationName;

        void SetOn(bool on) const;

        RECORD(RageMode, Status, Objects, AnimationName);
    };

    /// The model's motion player, found or given on first use; with it comes the hit notifier that reports to
    /// OnHitEvent.
    Ref<PlayMotionModuleCtrlObject> PlayModule();

    void Play(const std::string& motion);
    void PlayIn();
    void PlayIdle();
    void PlayAttack() { Play("Attack"); }
    void PlayDamaged(int /*damage*/) { Play("Damage"); }
    /// The death motion and, with `effect`, the death effect after it; `end` runs when the motion ends, or at once
    /// when the display is not shown.
    void PlayDeath(Action<> end, bool effect);
    bool IsPlaying();
    bool BigMonster() const { return _bigMonster; }
    /// The part's place in the world; without the part, a little below the display's anchor.
    Vec3 GetPartsPosition(const std::string& name);

    void OnHPMove(const ScoreIntRange& hp, int amount);
    void OnRageSetting(MultiBattleStatus status, float ratio);
    void OnHitEventRecever(const std::string* part) { OnHitEvent(part); }
    void OnShakeEvent(const std::string& name);

    std::vector<RageMode> RageModes;
    std::optional<size_t> NowMode;
    Event<const std::string*> OnHitEvent;
    Action<> OnHP0Moment;
    Ref<PlayModuleCtrlObjectBase> PlayEffect;
    int SoundId = 0;

protected:
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    Ref<PlayMotionModuleCtrlObject> _playModule;
    bool _bigMonster = false;
    std::vector<std::string> _additionalCueSheets;
    std::shared_ptr<EnemySEPlayer> _sePlayer;
    bool _resolved = false;
    Subscription _hitReceiver;
};

/// The enemies of a wave on the stage: their formation, their displays, and the HUD's widgets kept over them.
class EnemysDisplayCtrl final : public Component {
    DESCRIBED(EnemysDisplayCtrl, Component);

public:
    EnemysDisplayCtrl();

    using EnemyPtr = std::shared_ptr<Combat::EnemyMonster>;

    static constexpr const char* HPAnchorKey = "HPAnchor";

    struct DisplaySetting {
        EnemyDisplayPattern _pattern = EnemyDisplayPattern::Solo;
        std::vector<Ref<Node>> _anchor;

        Ref<Node> Item(int index) const;
        EnemyDisplayPattern Pattern() const { return _pattern; }
        const std::vector<Ref<Node>>& GetAnchors() const { return _anchor; }

        RECORD(DisplaySetting, _pattern, _anchor);
    };

    Ref<EnemyDisplay> Item(const EnemyPtr& enemy) const;
    Ref<Node> Center() const;
    const Ref<UIEnemysInfoCtrl>& UIInfo() const { return _uiInfo; }
    void JointUIInfo(Ref<UIEnemysInfoCtrl> info) { _uiInfo = std::move(info); }
    void SetPatternSetting(EnemyDisplayPattern pattern);
    const DisplaySetting* SelectedPattern() const;
    void SetTarget(const EnemyPtr& enemy);
    void SetDispHp(bool show);
    void Ready();

    /// The node that holds the enemy's display; without an enemy, the centre.
    Ref<Node> GetAnchor(const EnemyPtr& enemy) const;
    Ref<Node> GetPopAnchor(const EnemyPtr& enemy) const { return GetAnchor(enemy); }

    /// The enemy's display in the next free slot of the formation; none when it has one, or no slot is left.
    Ref<EnemyDisplay> AddEnemyDisp(const EnemyPtr& enemy);
    void ClearEnemyDisp();
    /// A display of the enemy's new model in its old one's place; answers the old one, for the caller to destroy.
    Ref<EnemyDisplay> SwapEnemyDisp(const EnemyPtr& enemy);
    Ref<EnemyDisplay> MakeEnemyDisplay(const EnemyPtr& enemy, const Ref<Node>& anchor);
    Ref<EnemyDisplay> MakeEnemyDisplay(const Ref<EnemyDisplay>& prefab, const Ref<Node>& anchor);

    void DoEnemys(const Action<const Ref<EnemyDisplay>&>& action) const;
    bool IsPlaying() const;
    void UpdateDisplay(bool force);
    void OnHP0Moment(const EnemyPtr& enemy);

    /// How the party's hits reach the enemies: Normal at once, ForSecond drained over a window. Changing it disposes
    /// the strategy in force first, which applies whatever damage it still held.
    const std::shared_ptr<Combat::IEnemyDamageDisplayCtrl>& DamageDispModule() const { return _damageDispModule; }
    void SetDamageDispType(Combat::DamageDisplayPattern pattern);
    void SetDamageDispNormal() { SetDamageDispType(Combat::DamageDisplayPattern::Normal); }
    void SetDamageDispForSec(float sec, float span);
    void AddDamage(const EnemyPtr& target, const Combat::BattleAttackInfo& atk);
    /// Damage is pending or a number is still popping.
    bool Busy() const;

    bool UpdateDisplayRequest = true;
    float mem = -1;

protected:
    void EachFrame() override { UpdateDisplay(false); }

private:
    struct Entry {
        EnemyPtr enemy;
        Ref<EnemyDisplay> display;
        Subscription hp;
        Subscription rage;
    };

    void Subscribe(Entry& entry);
    const Entry* Find(const EnemyPtr& enemy) const;

    std::vector<DisplaySetting> _displaySettings;
    std::string _sortingLayer;
    std::vector<Entry> _disps;
    Ref<UIEnemysInfoCtrl> _uiInfo;
    std::optional<size_t> _selectedPattern;
    Subscription _cameraWatch;
    std::shared_ptr<Combat::IEnemyDamageDisplayCtrl> _damageDispModule;
};

/// An enemy model of several sprites, put together as one under the display it belongs to, its trunk.
class EnemyMeshCombiner final : public SpriteMeshCombiner {
    DESCRIBED(EnemyMeshCombiner, SpriteMeshCombiner);

public:
    const Ref<EnemyDisplay>& Trunk() const { return _trunk; }

protected:
    /// Finds the trunk, when none is set, from this node up; then gathers the sprites below.
    void WhenCreated() override;

private:
    Ref<EnemyDisplay> _trunk;
};

/// The treasure box of a drop: its lid and its box.
class DropItemEffect final : public AnimatorCtrl {
    DESCRIBED(DropItemEffect, AnimatorCtrl);

public:
    void SetHuta(std::shared_ptr<const Sprite> sprite);
    void SetHako(std::shared_ptr<const Sprite> sprite);

private:
    Ref<Image> _huta;
    Ref<Image> _hako;
};

} // namespace Tamsel::Battle::Presentation
