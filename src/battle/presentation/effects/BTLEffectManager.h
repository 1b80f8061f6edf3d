#pragma once

#include "Prelude.h"
#include "battle/core/settings/EffectSettings.h"
#include "battle/presentation/effects/BattleEffectCombinedController.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "util/instances/UniqueInstanceObject.h"

#include <memory>
#include <unordered_map>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Tamsel {
class IObjectGenerator;
class PrefabPooler;
class PlayModuleCtrlObjectBase;
class AutoDisableAnimatorCtrl;
class UILabelsLadder;
enum class AttackAddition : uint16_t;
} // namespace Tamsel

namespace Tamsel {
struct Dropper;
} // namespace Tamsel

namespace Tamsel::Battle {
class BattleUnit;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {
class EnemyMonster;
class BattleAttackInfo;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

class BattleUIAttackCounter;
class BattleUIPopAnchorBase;
class BuffTextEffect;
class DropTreasure;
class BothSidesSupportEffectCtrlBase;
class BothSidesSupportEffectCtrlMaker;
class PartyDamagedPopEffect;
class TamselEffectCtrl;

/// The one place where the battle makes its effects, number pops and banners: three pools (effects that may outlive a
/// turn, overlay objects, and temporary effects cleared at every turn start), two overlay canvases and the makers that
/// spawn, place and play a template, and give back a one-shot when it has played.
class BTLEffectManager final : public UniqueInstanceObject<BTLEffectManager> {
    DESCRIBED(BTLEffectManager, UniqueInstanceObjectBase);

public:
    /// A canvas on which effects are drawn, with the camera that converts positions for it.
    struct CanvasCtrl {
        Ref<Canvas> _canvas;
        Ref<Node> _anchor;
        Ref<Camera> _targetCamera;

        /// The anchor, or the canvas's own node when none is set.
        Ref<Node> Transform() const;
        /// The camera set, or the canvas's own.
        Ref<Camera> GetCamera() const;
        Vec3 ConvertScreenPoint(Vec3 world) const;
        Vec2 ConvertLocalPointInRect(Vec3 screen) const;

        RECORD(CanvasCtrl, _canvas, _anchor, _targetCamera);
    };

    class BtlCommonEffectCtrl;

    BtlCommonEffectCtrl& Common();

    float BuffTextSpan() const { return _buffTextSpan; }
    const CanvasCtrl& UICanvas() const { return _canvasUIEffect; }
    const CanvasCtrl& UpperUICanvas() const { return _canvasUpperUIEffect; }
    const Ref<PrefabPooler>& TempPooler() const { return _poolTemp; }
    const Ref<PrefabPooler>& EffectPooler() const { return _poolEffect; }
    const Ref<PrefabPooler>& UIPooler() const { return _poolUIEffect; }
    const std::shared_ptr<const Setting::Battle::BTLCommonEffectSetting>& CommonEffectSetting() const {
        return _commonEffectSetting;
    }
    /// Replaces the settings; the common controller is made again on its next use.
    void SetCommonEffectSetting(std::shared_ptr<const Setting::Battle::BTLCommonEffectSetting> setting) {
        _commonEffectSetting = std::move(setting);
        _common.reset();
    }

    Ref<Node> SpawnObject(const Ref<IObjectGenerator>& generator, const Ref<Node>& prefab, const Ref<Node>& parent);
    Ref<Node> SpawnObject(const Ref<IObjectGenerator>& generator, const Ref<Node>& prefab,
                          std::optional<Vec3> position = std::nullopt);

    /// A null generator instantiates without a pool. An object with nothing to play is destroyed.
    Ref<PlayModuleCtrlObjectBase> MakeEffect(const Ref<IObjectGenerator>& generator, const Ref<Node>& prefab,
                                             const Ref<Node>& parent);
    Ref<PlayModuleCtrlObjectBase> MakeEffect(const Ref<IObjectGenerator>& pool, const Ref<Node>& prefab, Vec3 position,
                                             bool fixLocation = false);
    template <class T> Ref<T> MakeEffect(const Ref<IObjectGenerator>& pool, const Ref<Node>& prefab, Vec3 position);

    /// Plays once and then gives the object back to its pool, or destroys it.
    static Ref<PlayModuleCtrlObjectBase> PlayOneShot(const Ref<PlayModuleCtrlObjectBase>& module, bool pool);

    Ref<PlayModuleCtrlObjectBase> MakeOneShotEffect(const Ref<Node>& prefab, Vec3 position, bool pool = true);
    Ref<PlayModuleCtrlObjectBase> MakeOneShotEffect(const Ref<Node>& prefab, const Ref<Node>& parent, bool pool = true);
    Ref<PlayModuleCtrlObjectBase> MakeOneShotEffect(const Ref<Node>& prefab,
                                                    const std::shared_ptr<Party::PartyMember>& member);
    Ref<PlayModuleCtrlObjectBase> MakeOneShotEffect(const Ref<Node>& prefab,
                                                    const std::shared_ptr<Combat::EnemyMonster>& enemy);
    Ref<PlayModuleCtrlObjectBase> MakeTemporaryEffect(const Ref<Node>& prefab, Vec3 position);
    Ref<PlayModuleCtrlObjectBase> MakeTemporaryEffect(const Ref<Node>& prefab, const Ref<Node>& parent);
    Ref<PlayModuleCtrlObjectBase> MakeeOneShotTemporaryEffect(const Ref<Node>& prefab, Vec3 position);
    Ref<PlayModuleCtrlObjectBase> MakeeOneShotTemporaryEffect(const Ref<Node>& prefab, const Ref<Node>& parent);
    template <class T> Ref<T> MakeeOneShotTemporaryEffect(const Ref<Node>& prefab, Vec3 position);
    Ref<Node> MakeTemporaryObject(const Ref<Node>& prefab, const Ref<Node>& parent);
    Ref<Node> MakeTemporaryObject(const Ref<Node>& prefab, Vec3 position);
    template <class T> Ref<T> MakeTemporaryObject(const Ref<T>& prefab, Vec3 position, bool fix);
    Ref<Node> MakeUIObject(const Ref<Node>& prefab);
    Ref<PlayModuleCtrlObjectBase> MakeUpperUIEffect(const Ref<Node>& prefab);
    /// No pool; keeps the template's local position and scale.
    static Ref<Node> CreateObject(const Ref<Node>& prefab, const Ref<Node>& parent);

    void ReleaseTemporaryPool();
    /// The temporary, effect and overlay pools, in this order.
    void ReleaseAll();

    /// Sets the upper-canvas object's local position over where uiAnchor shows on the effect canvas.
    void SyncBetweenCanvas(const Ref<Node>& uiAnchor, const Ref<Node>& upperUIObject) const;
    Vec3 ConvertWorldToUpperUIPosition(Vec3 world) const;
    /// Where a node of the HUD shows, as a point of the world on the plane z = 0 seen through the effect canvas's
    /// camera; a node outside any canvas answers its own position.
    Vec3 WorldOfUIAnchor(const Ref<Node>& uiAnchor) const;

    Ref<BattleUIPopAnchorBase> GetUpperUIAnchor(const std::shared_ptr<Party::PartyMember>& member) const;
    /// The pools as generators.
    Ref<IObjectGenerator> TempGenerator() const;
    Ref<IObjectGenerator> EffectGenerator() const;
    Ref<IObjectGenerator> UIGenerator() const;
    Ref<BattleUIPopAnchorBase> GetUpperUIAnchor(const std::shared_ptr<Combat::EnemyMonster>& enemy) const;

private:
    void DestoryObject() override;

    Ref<PrefabPooler> _poolEffect;
    Ref<PrefabPooler> _poolUIEffect;
    Ref<PrefabPooler> _poolTemp;
    CanvasCtrl _canvasUIEffect;
    CanvasCtrl _canvasUpperUIEffect;
    std::shared_ptr<const Setting::Battle::BTLCommonEffectSetting> _commonEffectSetting;
    float _buffTextSpan = 0.1f;
    Ref<Node> _fixLocationAnchor;
    std::unique_ptr<BtlCommonEffectCtrl> _common;
};

/// Plays the battle's common effects, each chosen by its kind from the settings.
class BTLEffectManager::BtlCommonEffectCtrl {
public:
    using BtlCommonEffect = Setting::Battle::BtlCommonEffect;

    BtlCommonEffectCtrl(BTLEffectManager& manager,
                        std::shared_ptr<const Setting::Battle::BTLCommonEffectSetting> setting)
        : MGR(manager), Setting(std::move(setting)) {}

    /// The template of the kind; null without settings or without a row.
    Ref<Node> Template(BtlCommonEffect kind) const;

    /// The group shared by every both-sides support effect: busy while any of their parts plays.
    /// A new controller of the maker's effect, tied to the shared group.
    std::shared_ptr<BothSidesSupportEffectCtrlBase> MakeCommonSideEffect(const BothSidesSupportEffectCtrlMaker& maker);
    BattleEffectCombinedController& CommonSideEffectManager() { return _CommonSideEffectManager; }
    bool BusyCommonSideEffect() const { return _CommonSideEffectManager.Playing(); }
    void ResetCommonSideEffect() { _CommonSideEffectManager.Reset(); }
    void SetCommonSideEffectMuzzle(Vec3 muzzle) { _CommonSideEffectManager.SetEffectMuzzle(muzzle); }

    Ref<TamselEffectCtrl> MakeTamselEffect(Vec3 position, Tamsel::Element elm, int mana, bool big);
    Ref<TamselEffectCtrl> MakeTamselEffect(Vec3 dst, Vec3 src, Tamsel::Element elm, int mana, bool big);

    Ref<PartyDamagedPopEffect> PopSingleDamage(const std::shared_ptr<Party::PartyMember>& member,
                                               const Combat::BattleAttackInfo& atk);
    Ref<PartyDamagedPopEffect> PopSingleDamage(const std::shared_ptr<Combat::EnemyMonster>& enemy,
                                               const Combat::BattleAttackInfo& atk);
    Ref<PartyDamagedPopEffect> PopSingleDamage(const Ref<BattleUIPopAnchorBase>& anchor,
                                               const Combat::BattleAttackInfo& atk, bool isPc);
    /// The instant-death pop comes instead for a hit that killed outright; the answer is then null.
    Ref<PartyDamagedPopEffect> PopSingleNumber(const Ref<BattleUIPopAnchorBase>& anchor, int num, bool isPc,
                                               AttackAddition add);
    Ref<PlayModuleCtrlObjectBase> PopInstantDeath(const Ref<BattleUIPopAnchorBase>& anchor);
    Ref<PartyDamagedPopEffect> PopTotalNumber(const Ref<BattleUIPopAnchorBase>& anchor, int num, bool isPc);
    Ref<PartyDamagedPopEffect> PopTotalNumber(const Ref<BattleUIPopAnchorBase>& anchor, const Ref<Node>& prefab,
                                              int num, bool isPc, bool pool);

    /// A buff text queued at the unit's anchor, which pops its texts one after another; null when none was made.
    Ref<BuffTextEffect> MakeBuffEffect(const std::shared_ptr<BattleUnit>& owner, std::string_view icon,
                                       std::string_view name, Color color, BuffCategory category);
    /// A buff text at the anchor, hidden until the anchor pops it; it goes back to its pool when it has played.
    Ref<BuffTextEffect> MakeBuffEffect(const Ref<BattleUIPopAnchorBase>& anchor, std::string_view icon,
                                       std::string_view name, Color color, BuffCategory category);
    /// The text that a blocked buff pops, in the block colour.
    Ref<BuffTextEffect> MakeBuffBlockEffect(const std::shared_ptr<BattleUnit>& owner, std::string_view icon);

    Ref<PlayModuleCtrlObjectBase> ShotWaveEffect(const Ref<Node>& parent);
    Ref<PlayModuleCtrlObjectBase> MakeLoseEffect();
    Ref<PlayModuleCtrlObjectBase> MakeWinEffect();

    Ref<PlayModuleCtrlObjectBase> ShotEffect(BtlCommonEffect kind, Vec3 position,
                                             const Ref<IObjectGenerator>& generator);
    Ref<PlayModuleCtrlObjectBase> ShotEffect(BtlCommonEffect kind, Vec3 position);
    Ref<PlayModuleCtrlObjectBase> ShotTempEffect(BtlCommonEffect kind, Vec3 position);
    Ref<PlayModuleCtrlObjectBase> ShotCriticalEffect(Vec3 position) {
        return ShotTempEffect(BtlCommonEffect::Critical, position);
    }
    Ref<PlayModuleCtrlObjectBase> ShotEnemyDeathEffect(Vec3 position, bool boss) {
        return ShotEffect(boss ? BtlCommonEffect::EnemyDeathEffectL : BtlCommonEffect::EnemyDeathEffectS, position,
                          nullptr);
    }
    Ref<PlayModuleCtrlObjectBase> ShotEnemyDeathEffectBefor(Vec3 position) {
        return ShotEffect(BtlCommonEffect::EnemyDeathEffectBefore, position, nullptr);
    }
    Ref<PlayModuleCtrlObjectBase> ShotLockEffect(Vec3 position);
    Ref<AutoDisableAnimatorCtrl> MakeFocusPanelEffect(Tamsel::Element elem, const Ref<Node>& tr);
    Ref<Node> MakeFocusPanelLingEffect(const Ref<Node>& tr);
    Ref<BattleUIAttackCounter> MakeLinkCounter(int link, Vec3 position);
    Ref<UILabelsLadder> MakeAbilityLabels(Vec3 position);
    /// The falling chest of a drop, played at the position; none for no drop, no item or a chest without settings.
    Ref<DropTreasure> MakeItemDropEff(const std::shared_ptr<const Dropper>& drop, Vec3 position);

    /// The last single-number pop still showing at each anchor.
    const std::unordered_map<Ref<BattleUIPopAnchorBase>, Ref<PartyDamagedPopEffect>>& LastPops() const {
        return _lastPops;
    }

    BTLEffectManager& MGR;
    std::shared_ptr<const Setting::Battle::BTLCommonEffectSetting> Setting;

private:
    /// Places an upper-canvas object over a world position.
    void PlaceOverWorld(const Ref<Node>& object, Vec3 world) const;

    std::unordered_map<Ref<BattleUIPopAnchorBase>, Ref<PartyDamagedPopEffect>> _lastPops;
    BattleEffectCombinedController _CommonSideEffectManager;
};

template <class T>
Ref<T> BTLEffectManager::MakeEffect(const Ref<IObjectGenerator>& pool, const Ref<Node>& prefab, Vec3 position) {
    const Ref<Node> made = SpawnObject(pool, prefab, std::optional<Vec3>(position));
    if (!made) {
        return nullptr;
    }
    Ref<T> module = made->GetOrAddComponent<T>();
    if (!module) {
        Destroy(made);
    }
    return module;
}

template <class T> Ref<T> BTLEffectManager::MakeeOneShotTemporaryEffect(const Ref<Node>& prefab, Vec3 position) {
    Ref<T> module = MakeEffect<T>(TempGenerator(), prefab, position);
    PlayOneShot(module, true);
    return module;
}

template <class T> Ref<T> BTLEffectManager::MakeTemporaryObject(const Ref<T>& prefab, Vec3 position, bool fix) {
    if (!prefab) {
        return nullptr;
    }
    const Ref<Node> made =
        SpawnObject(TempGenerator(), Ref<Node>(&prefab->Owner()), fix ? _fixLocationAnchor : Ref<Node>());
    if (!made) {
        return nullptr;
    }
    made->SetPosition(position);
    return made->GetComponent<T>();
}

} // namespace Tamsel::Battle::Presentation
