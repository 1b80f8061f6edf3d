#include "battle/presentation/enemy/EnemyDisplay.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/ScoreValues.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "sound/EnemySEPlayer.h"
#include "util/camera/CameraCtrl.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/playback/SpineCtrl.h"
#include "util/pooling/PrefabPoolNode.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Tamsel::Battle::Presentation {

DESCRIBE(MotionHitNotifier) {}

DESCRIBE(MotionHitAnimationKeyNotifier) {
    METHODS(OnReceveHit);
}

DESCRIBE(MotionHitSpineEventKeyNotifier) {
    // An enemy display gives its skeleton one.
    type.AddedByCode();
    OPTIONAL_FIELDS(_skelton);
}

DESCRIBE(EnemyDisplay) {
    FIELDS(_bigMonster, SoundId, _additionalCueSheets);
    OPTIONAL_FIELDS(_playModule, RageModes);
    METHODS(OnShakeEvent);
}

DESCRIBE(EnemysDisplayCtrl) {
    FIELDS(_sortingLayer);
    OPTIONAL_FIELDS(_displaySettings, _uiInfo);
}

DESCRIBE(EnemyMeshCombiner) {
    OPTIONAL_FIELDS(_trunk);
}

DESCRIBE(DropItemEffect) {
    OPTIONAL_FIELDS(_huta, _hako);
}

namespace {

Ref<CameraCtrl> MainCamera() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->MainCamera() : nullptr;
}

} // namespace

// Hit notifiers

void MotionHitAnimationKeyNotifier::OnReceveHit(const std::string& name) {
    _onHit(name.empty() ? nullptr : &name);
}

void MotionHitSpineEventKeyNotifier::WhenCreated() {
    if (_skelton) {
        return;
    }
    _skelton = GetComponent<Skeleton>();
    if (!_skelton) {
        if (const Ref<SpineCtrl> spine = GetComponent<SpineCtrl>()) {
            _skelton = spine->Skelton();
        }
    }
}

void MotionHitSpineEventKeyNotifier::WhenEnabled() {
    _onHit.Clear();
    if (_skelton) {
        _listening = _skelton->Signalled.Add(this, &MotionHitSpineEventKeyNotifier::OnReceveSpineEvent);
    }
}

void MotionHitSpineEventKeyNotifier::WhenDisabled() {
    _onHit.Clear();
    _listening.Dispose();
}

void MotionHitSpineEventKeyNotifier::OnReceveSpineEvent(const SkeletonEvent& event) {
    if (!IsActiveAndEnabled() || !_skelton) {
        return;
    }
    const std::string& name = event.name;
    const size_t split = name.find('_');
    if (name.substr(0, split) != "Hit") {
        return;
    }
    if (split == std::string::npos) {
        _onHit(nullptr);
        return;
    }
    const std::string part = name.substr(split + 1, name.find('_', split + 1) - split - 1);
    _onHit(&part);
}

// One enemy

void EnemyDisplay::RageMode::SetOn(bool on) const {
    for (const Ref<Node>& object : Objects) {
        if (object) {
            object->SetActive(on);
        }
    }
}

Ref<PlayMotionModuleCtrlObject> EnemyDisplay::PlayModule() {
    if (_playModule || _resolved) {
        return _playModule;
    }
    _resolved = true;
    const Ref<PlayModuleCtrlObjectBase> module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(Ref<Node>(&Owner()));
    _playModule = Ref<PlayMotionModuleCtrlObject>(dynamic_cast<PlayMotionModuleCtrlObject*>(module.Get()));
    if (!_playModule) {
        return nullptr;
    }
    Node& owner = _playModule->Owner();
    Ref<MotionHitNotifier> notifier = owner.GetComponent<MotionHitNotifier>();
    if (!notifier) {
        if (dynamic_cast<SpineCtrl*>(_playModule.Get())) {
            notifier = owner.AddComponent<MotionHitSpineEventKeyNotifier>();
        } else if (dynamic_cast<AnimatorCtrl*>(_playModule.Get())) {
            notifier = owner.AddComponent<MotionHitAnimationKeyNotifier>();
        } else {
            return _playModule;
        }
    }
    _hitReceiver = notifier->OnHit().Add(this, &EnemyDisplay::OnHitEventRecever);
    return _playModule;
}

void EnemyDisplay::Play(const std::string& motion) {
    if (const Ref<PlayMotionModuleCtrlObject> module = PlayModule()) {
        module->Play(motion, 0.0f);
    }
    if (!_sePlayer) {
        _sePlayer = std::make_shared<EnemySEPlayer>(SoundId, _additionalCueSheets);
        _sePlayer->Init();
    }
    _sePlayer->Play(motion);
}

void EnemyDisplay::PlayIn() {
    Owner().SetActive(true);
    Play("Start");
}

void EnemyDisplay::PlayIdle() {
    Owner().SetActive(true);
    Play("Idle");
}

void EnemyDisplay::PlayDeath(Action<> end, bool effect) {
    if (!Owner().ActiveInHierarchy()) {
        // Nothing to watch: whoever waits for the death goes on at once.
        if (end) {
            end();
        }
        return;
    }
    Play("Death");
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    if (_bigMonster && effects) {
        effects->Common().ShotEnemyDeathEffectBefor(Owner().Position());
    }
    const Ref<PlayMotionModuleCtrlObject> module = PlayModule();
    const auto finish = [this, end = std::move(end), effect] {
        Owner().SetActive(false);
        if (const Ref<BTLEffectManager> manager = BTLEffectManager::Instance(); manager && effect) {
            PlayEffect = manager->Common().ShotEnemyDeathEffect(Owner().Position(), _bigMonster);
            if (PlayEffect) {
                // The effect may outlive the display, which a change of model destroys.
                PlayEffect->OnAnimationEnd().Add(Bind(this, [this] { PlayEffect = nullptr; }));
            }
        }
        if (end) {
            end();
        }
    };
    if (!module || !module->IsPlaying()) {
        finish();
        return;
    }
    module->OnAnimationEnd().Add(finish);
}

bool EnemyDisplay::IsPlaying() {
    const Ref<PlayMotionModuleCtrlObject> module = PlayModule();
    return (module && module->IsPlaying()) || (PlayEffect && PlayEffect->IsPlaying());
}

Vec3 EnemyDisplay::GetPartsPosition(const std::string& name) {
    const Ref<PlayMotionModuleCtrlObject> module = PlayModule();
    IHadPartsModule* parts = module ? dynamic_cast<IHadPartsModule*>(module.Get()) : nullptr;
    if (!name.empty() && parts) {
        return parts->GetPartsPosition(name);
    }
    return Owner().Position() - Vec3(0, 1.4f, 0);
}

void EnemyDisplay::OnHPMove(const ScoreIntRange& hp, int amount) {
    if (amount >= 0) {
        return;
    }
    PlayDamaged(amount);
    if (hp.Value() <= 0 && OnHP0Moment) {
        OnHP0Moment();
    }
}

void EnemyDisplay::OnRageSetting(MultiBattleStatus status, float /*ratio*/) {
    if (NowMode && RageModes[*NowMode].Status == status) {
        return;
    }
    if (NowMode) {
        RageModes[*NowMode].SetOn(false);
    }
    NowMode.reset();
    for (size_t index = 0; index < RageModes.size(); ++index) {
        if (RageModes[index].Status == status) {
            Play(RageModes[index].AnimationName);
            RageModes[index].SetOn(true);
            NowMode = index;
            return;
        }
    }
}

void EnemyDisplay::OnShakeEvent(const std::string& name) {
    if (const Ref<CameraCtrl> camera = MainCamera()) {
        camera->Shake(name);
    }
}

void EnemyDisplay::WhenDisabled() {
    _hitReceiver.Dispose();
}

void EnemyDisplay::WhenDestroyed() {
    if (_sePlayer) {
        _sePlayer->Dispose();
        _sePlayer.reset();
    }
    OnHitEvent.Clear();
    OnHP0Moment = nullptr;
}

// The stage

EnemysDisplayCtrl::EnemysDisplayCtrl() {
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
    return index >= 0 && index < static_cast<int>(_anchor.size()) ? _anchor[index] : nullptr;
}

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
    return _displaySettings.empty() ? nullptr : _displaySettings.front().Item(0);
}

void EnemysDisplayCtrl::SetPatternSetting(EnemyDisplayPattern pattern) {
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
    return display ? Ref<Node>(display->Owner().Parent()) : nullptr;
}

Ref<EnemyDisplay> EnemysDisplayCtrl::MakeEnemyDisplay(const Ref<EnemyDisplay>& prefab, const Ref<Node>& anchor) {
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    if (!prefab || !anchor) {
        return nullptr;
    }
    const Ref<Node> model(&prefab->Owner());
    const Ref<Node> made = effects ? effects->SpawnObject(effects->TempGenerator(), model, anchor)
                                   : ComponentEx::InstantiatePregfab(model, anchor);
    if (!made) {
        return nullptr;
    }
    ComponentEx::SyncLayer(made, Owner().Layer());
    return made->GetOrAddComponent<EnemyDisplay>();
}

Ref<EnemyDisplay> EnemysDisplayCtrl::MakeEnemyDisplay(const EnemyPtr& enemy, const Ref<Node>& anchor) {
    const Ref<EnemyDisplay> display = enemy ? MakeEnemyDisplay(enemy->Prefab, anchor) : nullptr;
    if (display) {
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
    const Ref<EnemyDisplay> display = entry.display;
    entry.hp = score->HP->OnChangeCallBack.Add([display](const ScoreIntRange& hp, int amount) {
        if (display) {
            display->OnHPMove(hp, amount);
        }
    });
    const auto enemyScore = std::dynamic_pointer_cast<EnemyScore>(score);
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
    const Ref<Node> anchor = pattern->Item(static_cast<int>(_disps.size()));
    if (!anchor) {
        return nullptr;
    }
    const Ref<EnemyDisplay> display = MakeEnemyDisplay(enemy, anchor);
    if (!display) {
        return nullptr;
    }
    Entry& entry = _disps.emplace_back(Entry{enemy, display, {}, {}});
    display->Owner().SetActive(false);
    Subscribe(entry);
    return display;
}

void EnemysDisplayCtrl::ClearEnemyDisp() {
    for (Entry& entry : std::exchange(_disps, {})) {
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
    const Ref<EnemyDisplay> made = MakeEnemyDisplay(enemy, Ref<Node>(old->Owner().Parent()));
    if (!made) {
        return nullptr;
    }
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
    if (!force && height == mem) {
        return;
    }
    mem = height;
    if (!_uiInfo) {
        return;
    }
    for (const Entry& entry : _disps) {
        if (entry.display) {
            const Vec3 screen = camera->WorldToScreen(entry.display->GetPartsPosition(HPAnchorKey));
            _uiInfo->UpdateDisplayPoint(entry.enemy, screen, camera);
        }
    }
}

void EnemysDisplayCtrl::OnHP0Moment(const EnemyPtr& enemy) {
    if (Item(enemy)) {
        SetTarget(nullptr);
    }
}

// Sprite models

void EnemyMeshCombiner::WhenCreated() {
    if (!_trunk) {
        _trunk = Owner().GetComponentInParent<EnemyDisplay>();
    }
    CollectMeshes();
}

// The treasure box

void DropItemEffect::SetHuta(std::shared_ptr<const Sprite> sprite) {
    if (_huta) {
        _huta->SetSprite(std::move(sprite));
    }
}

void DropItemEffect::SetHako(std::shared_ptr<const Sprite> sprite) {
    if (_hako) {
        _hako->SetSprite(std::move(sprite));
    }
}

} // namespace Tamsel::Battle::Presentation
