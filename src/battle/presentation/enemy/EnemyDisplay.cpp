/*
 * Turns motion names into model motions and sounds, and a model's own events into hits. Play is
 * the path shared by entrance, damage, rage and death: it asks PlayModule for the motion player,
 * then hands the same name to the sound player. The first lookup in PlayModule may also attach a
 * hit notifier, whose reports pass through OnHitEventRecever to OnHitEvent. HP and rage changes
 * come in as calls and lead to Play. The death of a visible display goes in order: motion, hiding
 * the node, effect, then the caller's callback.
 */
#include "battle/presentation/enemy/EnemyDisplay.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "sound/EnemySEPlayer.h"
#include "util/camera/CameraCtrl.h"
#include "util/containers/ScoreValues.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/playback/SpineCtrl.h"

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

DESCRIBE(EnemyMeshCombiner) {
    OPTIONAL_FIELDS(_trunk);
}

DESCRIBE(DropItemEffect) {
    OPTIONAL_FIELDS(_huta, _hako);
}

namespace {

// Null while no battle manager exists, so callers test the result.
Ref<CameraCtrl> MainCamera() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->MainCamera() : nullptr;
}

} // namespace

// Hit notifiers

void MotionHitAnimationKeyNotifier::OnReceveHit(const std::string& name) {
    // An empty key name means a hit on no particular part, which listeners receive as null.
    _onHit(name.empty() ? nullptr : &name);
}

void MotionHitSpineEventKeyNotifier::WhenCreated() {
    if (_skelton) {
        return;
    }
    // Without an assigned skeleton, one on this node is taken first, then the one its SpineCtrl
    // holds. If neither exists the notifier stays silent, since WhenEnabled has nothing to listen
    // to.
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
    // Compares the whole text before the first underscore, so "Hit" and "Hit_Head" pass while
    // "Hitter" does not. Without an underscore, substr takes the full name.
    if (name.substr(0, split) != "Hit") {
        return;
    }
    if (split == std::string::npos) {
        _onHit(nullptr);
        return;
    }
    // Takes only the text between the first and second underscore. For "Hit_Head_2" split is 3 and
    // the next underscore is at 8, so 4 characters from index 4 give "Head"; for "Hit_Head" the
    // count is huge and substr cuts it at the end of the name.
    const std::string part = name.substr(split + 1, name.find('_', split + 1) - split - 1);
    // The pointer is to a local string, so a listener that needs the part's name later must copy
    // it.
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
    // Set before the lookup, so a model without a motion module is searched once and later calls
    // return null at once.
    _resolved = true;
    const Ref<PlayModuleCtrlObjectBase> module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(Ref<Node>(&Owner()));
    _playModule = Ref<PlayMotionModuleCtrlObject>(dynamic_cast<PlayMotionModuleCtrlObject*>(module.Get()));
    if (!_playModule) {
        return nullptr;
    }
    Node& owner = _playModule->Owner();
    // A notifier already on the module's node wins. Otherwise the kind of module decides: skeleton
    // events for a SpineCtrl, animator keys for an AnimatorCtrl, and no hit reports for other
    // modules.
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
    // The sound player is built at the first motion from the SoundId of that moment, so SoundId
    // has to be set before then. The sound plays even when the model has no motion module.
    if (!_sePlayer) {
        _sePlayer = std::make_shared<EnemySEPlayer>(SoundId, _additionalCueSheets);
        _sePlayer->Init();
    }
    _sePlayer->Play(motion);
}

void EnemyDisplay::PlayIn() {
    // AddEnemyDisp leaves new displays inactive, so the node is switched on before its motion
    // starts.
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
    // This early effect depends only on the monster's size; the `effect` argument governs just the
    // one after the motion.
    if (_bigMonster && effects) {
        effects->Common().ShotEnemyDeathEffectBefor(Owner().Position());
    }
    const Ref<PlayMotionModuleCtrlObject> module = PlayModule();
    // Hides the model first, then starts the effect at its place, and calls `end` last, so the
    // caller already finds the node inactive and PlayEffect set.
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
    // Without a running motion there is no animation end to wait for, so the death finishes within
    // this call and `end` still runs.
    if (!module || !module->IsPlaying()) {
        finish();
        return;
    }
    module->OnAnimationEnd().Add(finish);
}

bool EnemyDisplay::IsPlaying() {
    const Ref<PlayMotionModuleCtrlObject> module = PlayModule();
    // Counts the death effect too, so the display still reports playing after its node has been
    // hidden.
    return (module && module->IsPlaying()) || (PlayEffect && PlayEffect->IsPlaying());
}

Vec3 EnemyDisplay::GetPartsPosition(const std::string& name) {
    const Ref<PlayMotionModuleCtrlObject> module = PlayModule();
    IHadPartsModule* parts = module ? dynamic_cast<IHadPartsModule*>(module.Get()) : nullptr;
    if (!name.empty() && parts) {
        return parts->GetPartsPosition(name);
    }
    // Used when no name is given or the module knows no parts: an owner at height 2 gives a point
    // at height 0.6.
    return Owner().Position() - Vec3(0, 1.4f, 0);
}

void EnemyDisplay::OnHPMove(const ScoreIntRange& hp, int amount) {
    // Only losses count; healing and a zero change play nothing. With 30 HP left, an amount of -30
    // plays "Damage" and then, as the value is 0, raises OnHP0Moment.
    if (amount >= 0) {
        return;
    }
    PlayDamaged(amount);
    if (hp.Value() <= 0 && OnHP0Moment) {
        OnHP0Moment();
    }
}

void EnemyDisplay::OnRageSetting(MultiBattleStatus status, float /*ratio*/) {
    // Setting the same status again must not restart the rage motion.
    if (NowMode && RageModes[*NowMode].Status == status) {
        return;
    }
    // The old mode's objects go off before the new mode's go on, so an object listed in both stays
    // visible at the end.
    if (NowMode) {
        RageModes[*NowMode].SetOn(false);
    }
    // A status that matches no mode leaves the display without one. NowMode is an index into
    // RageModes, so that list must not be reordered or shortened while a mode is on.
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
    // Drops the callbacks others have registered here, along with whatever they captured.
    OnHitEvent.Clear();
    OnHP0Moment = nullptr;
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
    // The lid image is optional; without it the sprite is simply dropped.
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
