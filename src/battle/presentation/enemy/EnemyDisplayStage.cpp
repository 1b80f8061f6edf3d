/*
 * Keeps the list that ties each enemy to its display, and routes score changes, damage and camera
 * movement through it. SetPatternSetting has to choose a formation before AddEnemyDisp, which
 * fills that formation's anchors in order and subscribes the display to its enemy's score. From
 * then on HP and rage changes reach the display directly, and its zero-HP callback comes back here
 * to clear the HUD's target. SwapEnemyDisp replaces a model within its entry, while ClearEnemyDisp
 * ends the subscriptions and empties the formation. Damage goes to a separate strategy object, and
 * UpdateDisplay places the HUD's widgets as the camera's height changes.
 */
#include "battle/presentation/enemy/EnemyDisplay.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "util/camera/CameraCtrl.h"
#include "util/containers/ScoreValues.h"
#include "util/extensions/ComponentEx.h"
#include "util/pooling/PrefabPoolNode.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Tamsel::Battle::Presentation {

DESCRIBE(EnemysDisplayCtrl) {
    FIELDS(_sortingLayer);
    OPTIONAL_FIELDS(_displaySettings, _uiInfo);
}

namespace {

Ref<CameraCtrl> MainCamera() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->MainCamera() : nullptr;
}

} // namespace

EnemysDisplayCtrl::EnemysDisplayCtrl() {
    // Puts a strategy in force from the start, so damage can be added before anyone chooses a
    // type.
    SetDamageDispNormal();
}

void EnemysDisplayCtrl::SetDamageDispType(Combat::DamageDisplayPattern pattern) {
    if (_damageDispModule) {
        _damageDispModule->Dispose();
    }
    switch (pattern) {
    case Combat::DamageDisplayPattern::Normal:
        _damageDispModule = std::make_shared<Combat::EnemyDamageShingleDisplayCtrl>();
        break;
    case Combat::DamageDisplayPattern::ForSecond:
        _damageDispModule = std::make_shared<Combat::EnemyDamageActDisplayCtrl>(Ref<Component>(this));
        break;
    default:
        throw std::out_of_range(fmt::format("種別[{}]は未対応です！", static_cast<int>(pattern)));
    }
}

void EnemysDisplayCtrl::SetDamageDispForSec(float sec, float span) {
    SetDamageDispType(Combat::DamageDisplayPattern::ForSecond);
    // The cast holds because the call above has just created this very type. Sec and Span belong
    // to that new object, so another change of type discards them.
    const auto module = std::static_pointer_cast<Combat::EnemyDamageActDisplayCtrl>(_damageDispModule);
    module->Sec = sec;
    module->Span = span;
}

void EnemysDisplayCtrl::AddDamage(const EnemyPtr& target, const Combat::BattleAttackInfo& atk) {
    if (_damageDispModule) {
        _damageDispModule->AddDamage(target, atk);
    }
}

bool EnemysDisplayCtrl::Busy() const {
    return _damageDispModule && _damageDispModule->Busy();
}

Ref<Node> EnemysDisplayCtrl::DisplaySetting::Item(int index) const {
    // An index outside the anchors gives null, which AddEnemyDisp reads as a full formation.
    return index >= 0 && index < static_cast<int>(_anchor.size()) ? _anchor[index] : nullptr;
}

// Matches by pointer identity, not by the enemy's content. The result points into _disps, so it
// must not be kept across an add or a clear.
const EnemysDisplayCtrl::Entry* EnemysDisplayCtrl::Find(const EnemyPtr& enemy) const {
    if (!enemy) {
        return nullptr;
    }
    const auto found = std::ranges::find(_disps, enemy, &Entry::enemy);
    return found == _disps.end() ? nullptr : &*found;
}

Ref<EnemyDisplay> EnemysDisplayCtrl::Item(const EnemyPtr& enemy) const {
    const Entry* entry = Find(enemy);
    return entry ? entry->display : nullptr;
}

Ref<Node> EnemysDisplayCtrl::Center() const {
    // Takes the first anchor of the first setting, whichever formation is selected.
    return _displaySettings.empty() ? nullptr : _displaySettings.front().Item(0);
}

void EnemysDisplayCtrl::SetPatternSetting(EnemyDisplayPattern pattern) {
    // Reset first, so an unknown pattern selects nothing and AddEnemyDisp then refuses every
    // enemy. If two settings share a pattern, the first is used.
    _selectedPattern.reset();
    for (size_t index = 0; index < _displaySettings.size(); ++index) {
        if (_displaySettings[index]._pattern == pattern) {
            _selectedPattern = index;
            return;
        }
    }
}

const EnemysDisplayCtrl::DisplaySetting* EnemysDisplayCtrl::SelectedPattern() const {
    return _selectedPattern ? &_displaySettings[*_selectedPattern] : nullptr;
}

void EnemysDisplayCtrl::SetTarget(const EnemyPtr& enemy) {
    if (_uiInfo) {
        _uiInfo->SetTarget(enemy);
    }
}

void EnemysDisplayCtrl::SetDispHp(bool show) {
    if (_uiInfo) {
        _uiInfo->SetVisibleAll(show);
    }
}

void EnemysDisplayCtrl::Ready() {
    if (const Ref<CameraCtrl> camera = MainCamera()) {
        _cameraWatch = UntilDestroyed(camera->OnCameraMotionUpdated().Add([this] { UpdateDisplayRequest = true; }));
    }
}

Ref<Node> EnemysDisplayCtrl::GetAnchor(const EnemyPtr& enemy) const {
    if (!enemy) {
        return Center();
    }
    const Ref<EnemyDisplay> display = Item(enemy);
    // Displays are made as children of their anchor, so the parent is the slot. An enemy without a
    // display gives null here, not the centre.
    return display ? Ref<Node>(display->Owner().Parent()) : nullptr;
}

Ref<EnemyDisplay> EnemysDisplayCtrl::MakeEnemyDisplay(const Ref<EnemyDisplay>& prefab, const Ref<Node>& anchor) {
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    if (!prefab || !anchor) {
        return nullptr;
    }
    const Ref<Node> model(&prefab->Owner());
    // Spawns through the effect manager when there is one and instantiates the prefab directly
    // otherwise, so displays can be made without it.
    const Ref<Node> made = effects ? effects->SpawnObject(effects->TempGenerator(), model, anchor)
                                   : ComponentEx::InstantiatePregfab(model, anchor);
    if (!made) {
        return nullptr;
    }
    // The copy takes over this node's layer in place of its prefab's.
    ComponentEx::SyncLayer(made, Owner().Layer());
    return made->GetOrAddComponent<EnemyDisplay>();
}

Ref<EnemyDisplay> EnemysDisplayCtrl::MakeEnemyDisplay(const EnemyPtr& enemy, const Ref<Node>& anchor) {
    const Ref<EnemyDisplay> display = enemy ? MakeEnemyDisplay(enemy->Prefab, anchor) : nullptr;
    if (display) {
        // The display's callback holds the enemy weakly, so a display does not keep its enemy
        // alive. Once the enemy is gone, lock gives null and OnHP0Moment finds no entry for it.
        const std::weak_ptr<Combat::EnemyMonster> weak = enemy;
        display->OnHP0Moment = [this, weak] { OnHP0Moment(weak.lock()); };
    }
    return display;
}

void EnemysDisplayCtrl::Subscribe(Entry& entry) {
    const std::shared_ptr<UnitScore> score = entry.enemy->Score();
    if (!score) {
        return;
    }
    // The callbacks capture the display and not the entry, because entries move when _disps grows.
    // They test it on each call, since the display may be destroyed before the subscription ends.
    const Ref<EnemyDisplay> display = entry.display;
    entry.hp = score->HP->OnChangeCallBack.Add([display](const ScoreIntRange& hp, int amount) {
        if (display) {
            display->OnHPMove(hp, amount);
        }
    });
    const auto enemyScore = std::dynamic_pointer_cast<EnemyScore>(score);
    // Rage is followed only for an enemy with a rage gauge whose score is an EnemyScore; otherwise
    // entry.rage stays as it was.
    if (entry.enemy->EnableRageGauge() && enemyScore) {
        entry.rage = enemyScore->OnRageStatusSet.Add([display](MultiBattleStatus status, float ratio) {
            if (display) {
                display->OnRageSetting(status, ratio);
            }
        });
    }
}

Ref<EnemyDisplay> EnemysDisplayCtrl::AddEnemyDisp(const EnemyPtr& enemy) {
    const DisplaySetting* pattern = SelectedPattern();
    if (!enemy || Item(enemy) || !pattern) {
        return nullptr;
    }
    // The number of displays so far is the next slot: with two displayed, the third enemy asks for
    // index 2, and a formation of two anchors answers null.
    const Ref<Node> anchor = pattern->Item(static_cast<int>(_disps.size()));
    if (!anchor) {
        return nullptr;
    }
    const Ref<EnemyDisplay> display = MakeEnemyDisplay(enemy, anchor);
    if (!display) {
        return nullptr;
    }
    Entry& entry = _disps.emplace_back(Entry{enemy, display, {}, {}});
    // Stays hidden until PlayIn or PlayIdle switches the node on.
    display->Owner().SetActive(false);
    Subscribe(entry);
    return display;
}

void EnemysDisplayCtrl::ClearEnemyDisp() {
    // The list is emptied before anything is torn down, so code that runs during the teardown
    // already finds no displays. The next enemy added starts again at slot 0.
    for (Entry& entry : std::exchange(_disps, {})) {
        // Subscriptions end before the despawn, so a late score change cannot reach a display that
        // is already put away.
        entry.hp.Dispose();
        entry.rage.Dispose();
        if (entry.display) {
            PrefabPoolNode::Despawn(Ref<Node>(&entry.display->Owner()));
        }
    }
}

Ref<EnemyDisplay> EnemysDisplayCtrl::SwapEnemyDisp(const EnemyPtr& enemy) {
    const auto found = std::ranges::find(_disps, enemy, &Entry::enemy);
    if (!enemy || found == _disps.end() || !found->display) {
        return nullptr;
    }
    const Ref<EnemyDisplay> old = found->display;
    // The new display is made first, under the same anchor. If that fails, the old display keeps
    // its entry and its subscriptions.
    const Ref<EnemyDisplay> made = MakeEnemyDisplay(enemy, Ref<Node>(old->Owner().Parent()));
    if (!made) {
        return nullptr;
    }
    // Both are ended here because Subscribe may leave either one unset, and the old display would
    // then go on reacting. The entry keeps its position, so the slots of later enemies do not
    // shift.
    found->hp.Dispose();
    found->rage.Dispose();
    found->display = made;
    Subscribe(*found);
    return old;
}

void EnemysDisplayCtrl::DoEnemys(const Action<const Ref<EnemyDisplay>&>& action) const {
    if (!action) {
        return;
    }
    for (const Entry& entry : _disps) {
        // The action runs while _disps is being walked, so it must not add or clear displays. It
        // may be handed an empty reference if a display has been destroyed.
        action(entry.display);
    }
}

bool EnemysDisplayCtrl::IsPlaying() const {
    return std::ranges::any_of(_disps, [](const Entry& entry) { return entry.display && entry.display->IsPlaying(); });
}

void EnemysDisplayCtrl::UpdateDisplay(bool force) {
    const Ref<CameraCtrl> main = MainCamera();
    Ref<Camera> camera = main ? main->GetCamera() : nullptr;
    if (!camera) {
        // Without the camera work, the world's camera of the effect canvas sees the stage.
        const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
        camera = effects ? effects->UICanvas().GetCamera() : nullptr;
    }
    if (!camera) {
        return;
    }
    const float height = camera->Owner().Position().y;
    // EachFrame calls this unforced, so the work is done only when the camera's y has changed: a
    // move from 5 to 6 updates the widgets once, and further frames at 6 return here. After
    // displays change under a resting camera, a forced call is what places their widgets.
    if (!force && height == mem) {
        return;
    }
    mem = height;
    if (!_uiInfo) {
        return;
    }
    for (const Entry& entry : _disps) {
        if (entry.display) {
            // The widget sits over the model's HPAnchor part, or over GetPartsPosition's fallback
            // point when the model has no parts.
            const Vec3 screen = camera->WorldToScreen(entry.display->GetPartsPosition(HPAnchorKey));
            _uiInfo->UpdateDisplayPoint(entry.enemy, screen, camera);
        }
    }
}

void EnemysDisplayCtrl::OnHP0Moment(const EnemyPtr& enemy) {
    // Any displayed enemy reaching zero HP clears the target, whether or not it was the one
    // targeted. An enemy that is null or no longer listed changes nothing.
    if (Item(enemy)) {
        SetTarget(nullptr);
    }
}

} // namespace Tamsel::Battle::Presentation
