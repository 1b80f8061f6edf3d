#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/buttons/UITappableObject.h"
#include "ui/gauges/UIHPBar.h"
#include "ui/text/UITextCtrl.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class AnimationClip;
class Camera;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {
class PlayMotionModuleCtrlObject;
class UIGaugeCtrlBase;
class UIUnitGaugeCtrlBase;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

class BattleUIBuffDisplay;
class BattleUIBuffIconFactory;

/// The rage or break gauge of an enemy that has one: at most one of its modes shows at a time.
class UIEnemyRageUI final : public Component {
    DESCRIBED(UIEnemyRageUI, Component);

public:
    struct RageMode {
        MultiBattleStatus status{};
        Ref<UIGaugeCtrlBase> obj;
        /// The gauge shows what is left rather than what is filled.
        bool decrease = false;
        Ref<Node> scaledEff;
        RECORD(RageMode, status, obj, decrease, scaledEff);
    };

    void Apply(MultiBattleStatus status, float rate);
    const RageMode* Now() const { return _now; }

private:
    static void Update(const RageMode& mode, float rate);

    std::vector<RageMode> _rages;
    const RageMode* _now = nullptr;
};

/// An enemy's HP over its model: name, element frame, a bar coloured by the lives it has left, a life counter, its
/// buffs, charge boxes while it charges an attack, and its rage gauge.
class UIEnemyHP final : public UIHPBar {
    DESCRIBED(UIEnemyHP, UIHPBar);

public:
    void ReadyCharge(int charge);
    void SetCharge(int charge);
    void RemoveCharge();
    void Ready() { ReadyCharge(0); }

    void SetElement(std::shared_ptr<const Sprite> sprite);
    void SetLifeColor(Color color);
    void SetMonsterName(std::string_view name);
    void SetRemain(int remain);

    void ReForm();
    void ResetHP();
    void SetVisible(bool visible) { Owner().SetActive(visible); }
    void UpdateBuffDisplay();
    void SyncDmgPopPosition() {}

    const Ref<BattleUIBuffDisplay>& BuffDisp() const { return _buffDisp; }
    const Ref<Node>& RageAnchor() const { return _rageAnchor; }
    Ref<Node> DetailArea() const { return _detailButton.Transform(); }
    Ref<Node> FocusArea() const { return _focusButton.Transform(); }
    const Ref<UIUnitGaugeCtrlBase>& Charger() const { return _chager; }

    int JointUnitId = 0;
    uint8_t Size = 0;
    Ref<UIEnemyRageUI> Rage;
    Subscription RageSubscription;
    Action<UITappableObject::TapEvent> OnClickCallBack;
    bool Resized = false;

private:
    friend class UIEnemysInfoCtrl;

    void OnUpdateHPDisplay() override {}
    void WhenCreated() override;
    void WhenEnabled() override { ApplyResize(); }
    /// Its animator lets go of the size's pose once hidden, as the whole HUD is through a fever: shown again, the
    /// display takes its size again.
    void WhenDisabled() override { Resized = false; }
    void WhenDestroyed() override { OnClickCallBack = {}; }
    void ApplyResize();
    void Click(UITappableObject::TapEvent tap);

    Ref<Text> _name;
    Ref<Image> _element;
    Ref<BattleUIBuffDisplay> _buffDisp;
    Ref<Image> _lifePlate;
    Ref<PlayMotionModuleCtrlObject> _form;
    Ref<UIUnitGaugeCtrlBase> _chager;
    Ref<Node> _rageAnchor;
    UITextCtrl _numText;
    UIButtonCtrl _detailButton;
    UIButtonCtrl _focusButton;
};

/// A simpler frame of charge boxes.
class UIEnemyHPCharge final : public Component {
    DESCRIBED(UIEnemyHPCharge, Component);

public:
    void Ready(int num);
    void On(int num);
    void Clear() { Ready(0); }

private:
    Ref<Node> _base;
    Ref<Image> _first;
    Ref<Image> _charge;
    Vec3 _size{20, 10, 0};
};

/// The clips of a damage pop, by how the element of the hit met the target's.
struct PopDamageDisplaySettings {
    NESTED_ENUM(Relation, int32_t, None, Weak, Strong);
    struct PopDamageSetting {
        Relation Key = Relation::None;
        std::shared_ptr<const AnimationClip> PopClip;
        std::shared_ptr<const AnimationClip> FlashClip;
        RECORD(PopDamageSetting, Key, PopClip, FlashClip);
    };
    /// The first row of that key; null without one.
    const PopDamageSetting* Find(Relation key) const;
    std::vector<PopDamageSetting> Rows;
    RECORD(PopDamageDisplaySettings, Rows);
};

/// The HP displays of the wave's enemies, each kept at its enemy's HP anchor on the screen, and the focus reticle.
class UIEnemysInfoCtrl final : public Component {
    DESCRIBED(UIEnemysInfoCtrl, Component);

public:
    struct HPGaugeElementSetting {
        /// Of no element.
        HPGaugeElementSetting();

        Tamsel::Element Element;
        std::shared_ptr<const Sprite> Frame;
        RECORD(HPGaugeElementSetting, Element, Frame);
    };

    using EnemyPtr = std::shared_ptr<Combat::EnemyMonster>;
    using TapCallback = Action<EnemyPtr, UITappableObject::TapEvent>;

    void JoinEnemy(const EnemyPtr& enemy, TapCallback callback);
    Ref<UIEnemyHP> Item(const EnemyPtr& enemy) const;
    void UnjoinEnemy(const Ref<UIEnemyHP>& display);
    void Clear();
    void ModeChangeEnemy(const EnemyPtr& enemy);
    void ResetHPDisp(const EnemyPtr& enemy);
    void SetTarget(const EnemyPtr& enemy);
    void UpdateDisplayPoint(const EnemyPtr& enemy, Vec3 screen, const Ref<Camera>& camera);
    void SetVisibleAll(bool visible);
    bool Busy() const;
    bool HPLock() const;
    void SetHPLock(bool lock);
    bool DamagePoping() const { return false; }
    void SetDamagePopFinish() {}
    void UpdateDisp(float delta);

    /// The colour of a bar with that many lives left.
    Color RemainColor(int lives) const;
    const std::vector<Ref<UIEnemyHP>>& Infos() const { return _infos; }
    const Ref<Animator>& Reticle() const { return _reticle; }

private:
    void SetDispDetail(const Ref<UIEnemyHP>& display, const EnemyPtr& enemy) const;

    std::vector<HPGaugeElementSetting> _setting;
    Ref<BattleUIBuffIconFactory> _iconFactory;
    std::vector<Color> _lifeColors;
    Ref<UIEnemyHP> _prefabHP;
    Ref<UIEnemyRageUI> _prefabRage;
    PopDamageDisplaySettings _popDispSetting;
    Ref<Animator> _prefabReticle;
    Ref<Animator> _reticle;
    std::vector<Ref<UIEnemyHP>> _infos;
};

} // namespace Tamsel::Battle::Presentation
