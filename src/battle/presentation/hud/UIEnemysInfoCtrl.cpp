/*
 * Manages the HP displays that belong to the enemies in battle, along with the one target reticle
 * they share. Joining takes a display, ties it to the enemy's score, buffs and taps, and then
 * fills in what depends on the enemy's present state; a mode change repeats only that last part.
 * Later calls find the display again by the enemy's unique id. Unjoining has to undo each tie
 * before the display goes back to the pool, since the next enemy may get the same object.
 */
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/hud/BattleUIBuffDisplay.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "util/playback/PlayModule.h"
#include "util/pooling/PrefabPoolNode.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(UIEnemyRageUI) {
    OPTIONAL_FIELDS(_rages);
}

DESCRIBE(UIEnemyHP) {
    FIELDS(_element, _buffDisp, _form, _chager, _rageAnchor, _numText, _detailButton, _focusButton);
    OPTIONAL_FIELDS(_name, _lifePlate);
}

DESCRIBE(UIEnemyHPCharge) {
    OPTIONAL_FIELDS(_base, _first, _charge, _size);
}

UIEnemysInfoCtrl::HPGaugeElementSetting::HPGaugeElementSetting() : Element(Tamsel::Element::None) {}

DESCRIBE(UIEnemysInfoCtrl) {
    FIELDS(_iconFactory, _lifeColors, _prefabHP, _prefabRage, _prefabReticle);
    OPTIONAL_FIELDS(_setting, _popDispSetting);
}

namespace {
// Indexed by UIEnemyHP::Size, so 1 plays "M".
constexpr std::array SizeMotions = {"S", "M", "L"};

std::shared_ptr<BattleScore> Score() {
    const auto manager = BattleManager::Instance();
    return manager ? manager->Score() : nullptr;
}

/// One of the effect manager's temporary objects, or a plain copy outside a battle.
template <class T> Ref<T> MakeTemporary(const Ref<T>& prefab, const Ref<Node>& parent) {
    if (!prefab) {
        return nullptr;
    }
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    if (!effects) {
        return Instantiate(prefab, parent);
    }
    const Ref<Node> made = effects->MakeTemporaryObject(Ref<Node>(&prefab->Owner()), parent);
    return made ? made->GetComponent<T>() : nullptr;
}
} // namespace

const PopDamageDisplaySettings::PopDamageSetting* PopDamageDisplaySettings::Find(Relation key) const {
    // The result points into Rows and is null when no row has the key.
    const auto found = std::ranges::find(Rows, key, &PopDamageSetting::Key);
    return found == Rows.end() ? nullptr : &*found;
}

// The rage gauge.

void UIEnemyRageUI::Update(const RageMode& mode, float rate) {
    // A decreasing mode empties as the rate grows: a rate of 0.3 fills 0.7 of it.
    const float ratio = mode.decrease ? 1 - rate : rate;
    if (mode.obj) {
        mode.obj->SetGaugeRatio(ratio);
    }
    if (mode.scaledEff) {
        mode.scaledEff->SetLocalScale({ratio, 1, 1});
    }
}

void UIEnemyRageUI::Apply(MultiBattleStatus status, float rate) {
    if (_now && _now->status == status) {
        Update(*_now, rate);
        return;
    }
    if (_now && _now->obj) {
        _now->obj->Owner().SetActive(false);
    }
    const auto found = std::ranges::find(_rages, status, &RageMode::status);
    // _now points into _rages, so that list must not be changed while a mode is in use. A status
    // without an entry leaves no mode current.
    _now = found == _rages.end() ? nullptr : &*found;
    if (!_now) {
        return;
    }
    if (_now->obj) {
        _now->obj->Owner().SetActive(true);
    }
    Update(*_now, rate);
}

// One display.

void UIEnemyHP::WhenCreated() {
    _detailButton.SetListener(Bind(this, [this] { Click(UITappableObject::TapEvent::LongTap); }));
    _focusButton.SetListener(Bind(this, [this] { Click(UITappableObject::TapEvent::Tap); }));
    Resized = false;
    DispRebarth = false;
}

void UIEnemyHP::Click(UITappableObject::TapEvent tap) {
    if (OnClickCallBack) {
        OnClickCallBack(tap);
    }
}

void UIEnemyHP::ReadyCharge(int charge) {
    _chager->Owner().SetActive(true);
    // The limit is the full charge count; SetCharge then hands over plain counts, not fractions.
    _chager->SetLimit(charge);
    _chager->SetGaugeRatio(0);
}

void UIEnemyHP::SetCharge(int charge) {
    _chager->SetGaugeRatio(static_cast<float>(charge));
}

void UIEnemyHP::RemoveCharge() {
    _chager->SetLimit(0);
    _chager->Owner().SetActive(false);
}

void UIEnemyHP::SetElement(std::shared_ptr<const Sprite> sprite) {
    _element->SetSprite(std::move(sprite));
}

void UIEnemyHP::SetLifeColor(Color color) {
    if (!_lifePlate) {
        return;
    }
    // A fully transparent colour, as RemainColor gives when no life is left to show, turns the
    // plate off.
    _lifePlate->SetEnabled(color.a > 0);
    _lifePlate->SetColor(color);
}

void UIEnemyHP::SetMonsterName(std::string_view name) {
    if (_name) {
        _name->SetText(name);
    }
}

void UIEnemyHP::SetRemain(int remain) {
    // A single life shows no number: 1 hides the text and 3 shows "x3".
    if (remain > 1) {
        _numText.SetText(Format("x{0}", remain));
    }
    if (const auto& text = _numText.TextObject()) {
        text->SetActive(remain >= 2);
    }
}

void UIEnemyHP::ReForm() {
    Resized = false;
    // A form that is not active gets no motion now, and Resized stays false so that a later
    // ApplyResize can still play it.
    if (_form->Owner().ActiveInHierarchy()) {
        ApplyResize();
    }
}

void UIEnemyHP::ApplyResize() {
    if (Resized) {
        return;
    }
    // A size beyond the table falls back to "S".
    _form->Play(Size < SizeMotions.size() ? SizeMotions[Size] : SizeMotions[0]);
    // With no motion running there would be no end to wait for, so the resize counts as done at
    // once.
    if (!_form->IsPlaying()) {
        Resized = true;
        return;
    }
    _form->OnAnimationEnd().Add(this, [this] { Resized = true; });
}

void UIEnemyHP::ResetHP() {
    if (const auto* hp = HPScore()) {
        SetHP(*hp);
    }
}

void UIEnemyHP::UpdateBuffDisplay() {
    _buffDisp->UpdateDisplay();
}

// The simple charge frame.

void UIEnemyHPCharge::Ready(int num) {
    if (!_charge || !_base) {
        return;
    }
    // The frame is as wide as num charges side by side: three take 3 * _size.x.
    _base->SetSize({static_cast<float>(num) * _size.x, _size.y});
    _charge->Owner().SetActive(false);
}

void UIEnemyHPCharge::On(int num) {
    if (_charge && _base && num > 0) {
        _charge->Owner().SetActive(true);
    }
}

// All displays.

Color UIEnemysInfoCtrl::RemainColor(int lives) const {
    if (lives < 1 || _lifeColors.empty()) {
        return Color::Clear;
    }
    if (lives == 1 || _lifeColors.size() < 2) {
        return _lifeColors[0];
    }
    // The first colour is kept for the last life and the others repeat: with four colours, lives
    // 2, 3 and 4 take indexes 1, 2 and 3, and 5 takes 1 again.
    const int cycle = static_cast<int>(_lifeColors.size()) - 1;
    return _lifeColors[((lives - 2) % cycle) + 1];
}

void UIEnemysInfoCtrl::JoinEnemy(const EnemyPtr& enemy, TapCallback callback) {
    // An enemy that already has a display is not given a second one.
    if (!enemy || Item(enemy)) {
        return;
    }
    const auto display = MakeTemporary(_prefabHP, Ref<Node>(Owner()));
    if (!display) {
        return;
    }
    _infos.push_back(display);
    display->JointUnitId = enemy->UniqueID;
    const auto scoreOwner = Score();
    // Without a battle there is no score; the display is still made, but gets no HP values and no
    // rage gauge.
    const auto score = scoreOwner ? scoreOwner->GetScore(enemy) : nullptr;
    if (score) {
        display->JointHPScore(*score->HP);
        // A display taken again from the pool still shows its last enemy's bar.
        display->SetHP(*score->HP);
    }
    display->BuffDisp()->Init(score, _iconFactory);
    // The callback holds the enemy weakly, so a display does not keep it alive, and a tap after it
    // is gone does nothing.
    const std::weak_ptr<Combat::EnemyMonster> weak = enemy;
    display->OnClickCallBack = [weak, callback](UITappableObject::TapEvent tap) {
        if (const auto held = weak.lock(); held && callback) {
            callback(held, tap);
        }
    };
    // The pool copies a display as it stands, so a copy of a raging enemy's display brings that gauge along.
    for (const Ref<UIEnemyRageUI>& stale :
         display->RageAnchor()->GetComponentsInChildren<UIEnemyRageUI>(Inactive::Include)) {
        if (stale != display->Rage) {
            Destroy(stale->Owner());
        }
    }
    // Both the enemy's flag and a score are needed, as the gauge is driven by the score's rage
    // event. The subscription is kept on the display so that UnjoinEnemy can end it.
    if (enemy->EnableRageGauge() && score) {
        display->Rage = MakeTemporary(_prefabRage, display->RageAnchor());
        display->RageSubscription = score->OnRageStatusSet.Add(display->Rage.Get(), &UIEnemyRageUI::Apply);
    }
    // The order matters: the details set Size, and the display has to be active before ReForm,
    // which plays the size motion only on an active form.
    SetDispDetail(display, enemy);
    display->Owner().SetActive(true);
    display->ReForm();
}

void UIEnemysInfoCtrl::SetDispDetail(const Ref<UIEnemyHP>& display, const EnemyPtr& enemy) const {
    const auto setting = std::ranges::find(_setting, enemy->Element(), &HPGaugeElementSetting::Element);
    if (setting != _setting.end()) {
        display->SetElement(setting->Frame);
    }
    const int lives = enemy->RemainLife();
    // The plate takes the colour of the next life and the main colour that of the present one:
    // with 3 lives left they are those of 2 and 3, and on the last life the plate is off.
    display->SetLifeColor(RemainColor(lives - 1));
    display->SetMainColor(RemainColor(lives));
    display->SetMonsterName(enemy->Name());
    if (const auto focus = display->FocusArea()) {
        focus->SetName(Format("enemy{0}focus", enemy->Position));
    }
    if (const auto detail = display->DetailArea()) {
        detail->SetName(Format("enemy{0}detail", enemy->Position));
    }
    display->SetRemain(lives);
    display->Size = enemy->Size();
    display->Ready();
}

Ref<UIEnemyHP> UIEnemysInfoCtrl::Item(const EnemyPtr& enemy) const {
    if (!enemy) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        _infos, [id = enemy->UniqueID](const Ref<UIEnemyHP>& info) { return info && info->JointUnitId == id; });
    return found == _infos.end() ? nullptr : *found;
}

void UIEnemysInfoCtrl::UnjoinEnemy(const Ref<UIEnemyHP>& display) {
    if (!display) {
        return;
    }
    const auto found = std::ranges::find_if(
        _infos, [id = display->JointUnitId](const Ref<UIEnemyHP>& info) { return info && info->JointUnitId == id; });
    if (found != _infos.end()) {
        _infos.erase(found);
    }
    display->UnjointHPScore();
    display->BuffDisp()->RemoveAll();
    // A pooled display must not keep listening to its old enemy, nor carry its rage gauge to the next one.
    display->BuffDisp()->Unjoin();
    display->RageSubscription.Dispose();
    if (display->Rage) {
        Destroy(display->Rage->Owner());
    }
    display->Rage = nullptr;
    // The reticle is a child of the targeted display, so it is taken back and hidden before that
    // display goes to the pool with its children.
    if (_reticle && _reticle->Owner().Parent() == Ref<Node>(display->Owner())) {
        _reticle->Owner().SetParent(Owner());
        _reticle->Owner().SetActive(false);
    }
    PrefabPoolNode::Despawn(display->Owner());
}

void UIEnemysInfoCtrl::Clear() {
    while (!_infos.empty()) {
        UnjoinEnemy(_infos.back());
        // UnjoinEnemy returns at once for an empty reference, so such an entry is dropped here;
        // otherwise the loop would not end.
        if (!_infos.empty() && !_infos.back()) {
            _infos.pop_back();
        }
    }
}

void UIEnemysInfoCtrl::ModeChangeEnemy(const EnemyPtr& enemy) {
    const auto display = Item(enemy);
    if (!display) {
        return;
    }
    // Kept from before SetDispDetail overwrites it, so the size motion plays only when the size
    // has really changed.
    const uint8_t size = display->Size;
    SetDispDetail(display, enemy);
    if (size != display->Size) {
        display->ReForm();
    }
}

void UIEnemysInfoCtrl::ResetHPDisp(const EnemyPtr& enemy) {
    if (const auto display = Item(enemy)) {
        display->ResetHP();
    }
}

void UIEnemysInfoCtrl::SetTarget(const EnemyPtr& enemy) {
    if (!_reticle) {
        if (!_prefabReticle) {
            return;
        }
        _reticle = Instantiate(_prefabReticle, Ref<Node>(Owner()));
        _reticle->Owner().SetActive(false);
    }
    const auto display = Item(enemy);
    // With no display for the enemy, a null enemy included, the reticle waits hidden under this
    // controller.
    _reticle->Owner().SetParent(display ? Ref<Node>(display->Owner()) : Ref<Node>(Owner()));
    // Place and scale are taken from the prefab again after each change of parent, so that nothing
    // carries over from the display before.
    _reticle->Owner().SetLocalPosition(_prefabReticle->Owner().LocalPosition());
    _reticle->Owner().SetLocalScale(_prefabReticle->Owner().LocalScale());
    _reticle->Owner().SetActive(static_cast<bool>(display));
    if (display) {
        _reticle->Play("On");
    }
}

void UIEnemysInfoCtrl::UpdateDisplayPoint(const EnemyPtr& enemy, Vec3 screen, const Ref<Camera>& /*camera*/) {
    const auto display = Item(enemy);
    if (!display) {
        return;
    }
    // The point was seen by the stage's camera; the HUD's own canvas turns it into a place among its widgets.
    if (const auto local = UiSpace::ScreenToLocal(Owner(), {screen.x, screen.y}, UiSpace::CameraOf(Owner()))) {
        // When the point cannot be converted, this is skipped and the display stays where it was.
        display->Owner().SetLocalPosition({local->x, local->y, 0});
    }
}

void UIEnemysInfoCtrl::SetVisibleAll(bool visible) {
    for (const auto& info : _infos) {
        if (info) {
            info->SetVisible(visible);
        }
    }
}

bool UIEnemysInfoCtrl::Busy() const {
    return std::ranges::any_of(_infos, [](const Ref<UIEnemyHP>& info) { return info && info->IsPlaying(); });
}

bool UIEnemysInfoCtrl::HPLock() const {
    // The first display speaks for the rest, because SetHPLock gives them the same value; with no
    // displays the answer is false.
    return !_infos.empty() && _infos.front() && _infos.front()->LockMoving;
}

void UIEnemysInfoCtrl::SetHPLock(bool lock) {
    for (const auto& info : _infos) {
        if (info) {
            info->SetLock(lock);
        }
    }
}

void UIEnemysInfoCtrl::UpdateDisp(float) {
    for (const auto& info : _infos) {
        if (info) {
            info->UpdateMove();
            info->UpdateBuffDisplay();
        }
    }
}

} // namespace Tamsel::Battle::Presentation
