/*
 * Loads the effects bound to a skill's actions, makes controllers for them, and passes the hits
 * and the end of a played object on to whoever listens. The manager keeps a loader and a binding
 * per action id; both maps are filled by LoadSkillEffects and emptied by UnloadLoadedBundle, and
 * Ready tells when the loaders are done. A shot controller plays its effect through Played, which
 * connects the object's callbacks to HitFunction and FinishFunction. An extra effect also marks
 * its targets on anchors, which are cleared between uses because its object is pooled.
 */
#include "battle/combat/skill/SkillEffect.h"

#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/core/party/PartyDisplays.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "battle/presentation/effects/BothSidesSupportEffects.h"
#include "engine/effects/Effect.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(SkillExEffectCtrl) {
    // An extra effect that marks no targets needs no canvas.
    OPTIONAL_FIELDS(_canvasCtrl, _monsterAnchor, _anchors);
    METHODS(OnHitTiming);
}

DESCRIBE(SkillCutInEffect) {
    OPTIONAL_FIELDS(_spineAnchor);
}

DESCRIBE(SkillResourcePack) {
    FIELDS(Actions);
}

namespace {

Ref<Presentation::IEffectHitNotifier> HitNotifierOf(const Ref<PlayModuleCtrlObjectBase>& object) {
    if (!object) {
        return nullptr;
    }
    // A notifier on the object itself takes precedence over one further down its tree.
    if (const auto own = object->Owner().GetComponent<Presentation::IEffectHitNotifier>()) {
        return own;
    }
    return object->Owner().GetComponentInChildren<Presentation::IEffectHitNotifier>();
}

} // namespace

// Shot effects

Ref<PlayModuleCtrlObjectBase> SkillShotEffectCtrl::ShotEffectEnemy(const std::vector<EnemyPtr>* enemies) {
    return Played(Effect ? Effect->ShotEnemyEffect(enemies) : nullptr);
}

Ref<PlayModuleCtrlObjectBase> SkillShotEffectCtrl::ShotEffectMember(const std::vector<MemberPtr>& members) {
    return Played(Effect ? Effect->ShotMemberEffect(&members) : nullptr);
}

// FinishFunction can fire inside this call, when nothing was played or the object has already
// ended. A SkillEffectHitStepController therefore has to be bound before the shot is played:
// binding afterwards resets its count to 0, and it would wait for an end that has passed.
Ref<PlayModuleCtrlObjectBase> SkillShotEffectCtrl::Played(const Ref<PlayModuleCtrlObjectBase>& object) {
    if (object) {
        CheckHit(object);
    } else {
        FinishFunction();
    }
    return object;
}

void SkillShotEffectCtrl::CheckHit(const Ref<PlayModuleCtrlObjectBase>& object) {
    // Without an object a single hit is reported at once, which lets one waiting step go on; no
    // end is reported on this path.
    if (!object) {
        HitFunction();
        return;
    }
    // The hit callback holds the controller only weakly, so a notifier that outlives it does not
    // keep it alive, and later hits are dropped.
    const std::weak_ptr<SkillShotEffectCtrl> self = weak_from_this();
    if (const Ref<Presentation::IEffectHitNotifier> notifier = HitNotifierOf(object)) {
        notifier->SetOnHit([self] {
            if (const std::shared_ptr<SkillShotEffectCtrl> ctrl = self.lock()) {
                ctrl->HitFunction();
            }
        });
    }
    // The end holds the controller, so that whoever waits for it hears of it after the shot has let go.
    const auto finish = [ctrl = shared_from_this()] { ctrl->FinishFunction(); };
    if (object->IsPlaying()) {
        object->OnAnimationEnd().Add(finish);
    } else {
        // It has ended already, within its own play.
        finish();
    }
}

std::shared_ptr<SkillShotEffectCtrl>
SkillEffectFactory::MakeShotEffectCtrl(std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> effect) {
    return effect ? std::make_shared<SkillShotEffectCtrl>(std::move(effect)) : nullptr;
}

Ref<PlayModuleCtrlObjectBase> SkillExEffectManager::Play(int /*actionId*/,
                                                         const std::vector<std::shared_ptr<BattleUnit>>& targets) {
    if (!Effect) {
        return nullptr;
    }
    const Ref<PlayModuleCtrlObjectBase> object = Effect->ShotEffectEnemy(nullptr);
    // Marking comes after the play, because the object exists only then. An object of another type
    // still plays, without markers.
    if (const auto ex = Ref<SkillExEffectCtrl>(dynamic_cast<SkillExEffectCtrl*>(object.Get()))) {
        ex->SetTargets(targets);
    }
    return object;
}

// The manager

SkillEffectManager::~SkillEffectManager() {
    // Covers a manager that is dropped without an explicit unload.
    UnloadLoadedBundle();
}

std::shared_ptr<BattleUnit> SkillEffectManager::OwnerUnit() const {
    // Asked anew on each call, since an enemy skill's owner package can pass to another unit
    // between attacks.
    return _owner ? _owner->Unit() : nullptr;
}

void SkillEffectManager::LoadSkillEffects(const OrderedMap<int, Row<RefSkillEffectBindMaster>>& bindings) {
    // Loading again replaces the earlier set, so its loaders are unloaded first.
    UnloadLoadedBundle();
    for (const auto& [actionId, binding] : bindings) {
        // An action without a named effect gets no entry in either map; Loaded then gives null for
        // it, and it does not hold up Ready.
        if (!binding || binding->Name.empty()) {
            continue;
        }
        auto& loader = _effects[actionId];
        loader = std::make_unique<Loader>();
        loader->Load(Format(EffectPathFormat, binding->Name));
        _infos[actionId] = binding;
    }
}

void SkillEffectManager::UnloadLoadedBundle() {
    for (const auto& [actionId, loader] : _effects) {
        loader->Unload();
    }
    // Both maps are emptied together, so IsOverlapEffect cannot answer from bindings whose effects
    // are gone.
    _effects.clear();
    _infos.clear();
}

bool SkillEffectManager::Ready() const {
    // With no loaders this is true, so a skill without effects is ready at once.
    return std::ranges::all_of(_effects, [](const auto& entry) { return entry.second->IsLoaded(); });
}

std::shared_ptr<Asset> SkillEffectManager::Loaded(int actionId) const {
    const auto found = _effects.find(actionId);
    return found != _effects.end() ? found->second->Resource() : nullptr;
}

std::shared_ptr<SkillShotEffectCtrl> SkillEffectManager::MakeSkillShotEffectCtrl(int actionId) {
    const auto maker = std::dynamic_pointer_cast<const Presentation::BothSidesSupportEffectCtrlMaker>(Loaded(actionId));
    // A missing effect and an asset of another kind both end here, as the cast gives null for
    // either.
    if (!maker) {
        return nullptr;
    }
    std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> ctrl = maker->MakeEffCtrl();
    if (ctrl) {
        // The controller receives a bare pointer, which does not keep this manager alive.
        ctrl->Init(this);
    }
    return SkillEffectFactory::MakeShotEffectCtrl(std::move(ctrl));
}

std::shared_ptr<IPanelActionEffectCtrl> SkillEffectManager::MakePanelEffectCtrl(int actionId) {
    const auto definition = std::dynamic_pointer_cast<const SkillPanelActionEffect>(Loaded(actionId));
    // Unlike a shot, a board action without an effect of its kind gets the empty controller
    // instead of null.
    const std::shared_ptr<SkillPanelActionEffectCtrl> ctrl =
        definition ? definition->MakePanelEffCtrl() : SkillPanelActionEffect::MakeEmpty();
    ctrl->Init(this);
    return ctrl;
}

std::shared_ptr<SkillExEffectManager> SkillEffectManager::TryCreateExEffect(int actionId) {
    // The kind is checked first, because MakeSkillShotEffectCtrl would also make a controller from
    // an ordinary shot effect.
    if (!CheckEffect<Presentation::BothSidesSupportSkillExEffect>(actionId)) {
        return nullptr;
    }
    std::shared_ptr<SkillShotEffectCtrl> effect = MakeSkillShotEffectCtrl(actionId);
    return effect ? std::make_shared<SkillExEffectManager>(std::move(effect)) : nullptr;
}

bool SkillEffectManager::IsOverlapEffect(int actionId) const {
    const auto found = _infos.find(actionId);
    // An action without a binding does not overlap; otherwise any OverShot other than 0 counts as
    // yes.
    return found != _infos.end() && found->second && found->second->OverShot != 0;
}

Ref<PlayModuleCtrlObjectBase> SkillEffectManager::Make3DEffect(const Ref<PrefabPooler>& pooler, const Ref<Node>& prefab,
                                                               std::optional<Vec3> position, float scale, bool fix) {
    const Ref<PlayModuleCtrlObjectBase> made =
        BattleEffectCombinedController::Make3DEffect(pooler, prefab, position, scale, fix);
    if (made) {
        // Set on every make, as a pooled object can come back from another use. Only components on
        // the object's own node are told, not those on its children.
        for (const Ref<IUserOwnerParamSkill>& owned : made->Owner().GetComponents<IUserOwnerParamSkill>()) {
            owned->SetOwnerUnit(OwnerUnit());
        }
    }
    return made;
}

// The extra effect

void SkillExEffectCtrl::SetTargets(const std::vector<std::shared_ptr<BattleUnit>>& units) {
    // Cleared before the checks below, so that an empty list or a count without a matching set
    // also removes the old markers.
    ClearAllAnchor();
    if (units.empty()) {
        return;
    }
    // The set has to match the number of targets exactly: three targets take the set whose pattern
    // is 3, and if there is none, nothing is marked.
    const auto set = std::ranges::find_if(_anchors, [&](const Presentation::EnemysDisplayCtrl::DisplaySetting& each) {
        return static_cast<size_t>(each.Pattern()) == units.size();
    });
    if (set == _anchors.end()) {
        return;
    }
    const std::vector<Ref<Node>>& anchors = set->GetAnchors();
    size_t slot = 0;
    for (const std::shared_ptr<BattleUnit>& unit : units) {
        const Ref<Node> anchor = slot < anchors.size() ? anchors[slot] : nullptr;
        const Ref<Presentation::BattleUIExEffectTargetPopAnchor> marker =
            anchor ? anchor->GetComponent<Presentation::BattleUIExEffectTargetPopAnchor>() : nullptr;
        if (!marker) {
            continue;
        }
        // The marker gets its canvas and unit while its anchor is still off from the clearing, so
        // it is filled in before it appears.
        marker->Ready(_canvasCtrl, unit);
        anchor->SetActive(true);
        ++slot;
    }
}

void SkillExEffectCtrl::ClearAllAnchor() {
    // Goes through every set, because nothing records which one the last use took.
    for (const Presentation::EnemysDisplayCtrl::DisplaySetting& set : _anchors) {
        for (const Ref<Node>& anchor : set.GetAnchors()) {
            if (const auto marker =
                    anchor ? anchor->GetComponent<Presentation::BattleUIExEffectTargetPopAnchor>() : nullptr) {
                marker->Dispose();
                // Switched off too, so that the next targets' marking switches it on again and borrows their model:
                // a pooled effect comes back with the markers of its last use.
                anchor->SetActive(false);
            }
        }
    }
}

void SkillExEffectCtrl::OnHitTiming() {
    // Without a callback the hit is dropped; this is also the case once the object is destroyed.
    if (_onHit) {
        _onHit();
    }
}

void SkillExEffectCtrl::Dispose() {
    AnimatorCtrl::Dispose();
    ClearAllAnchor();
}

void SkillExEffectCtrl::WhenDisabled() {
    // Covers an object that is switched off without a Dispose.
    ClearAllAnchor();
}

void SkillExEffectCtrl::WhenDestroyed() {
    AnimatorCtrl::WhenDestroyed();
    // Releases whatever the callback holds, and keeps a late hit from reaching it.
    _onHit = nullptr;
    // Its cameras no longer draw effects, and no longer draw at all.
    for (const Ref<Camera>& camera : Owner().GetComponentsInChildren<Camera>(Inactive::Include)) {
        // The effect part is optional; the camera's node is switched off either way.
        if (const Ref<EffectCamera> effects = camera->Owner().GetComponent<EffectCamera>()) {
            effects->SetDrawsEffects(false);
        }
        camera->Owner().SetActive(false);
    }
}

// The cut-in

void SkillCutInEffect::SetMember(const std::shared_ptr<Party::PartyMember>& member) {
    if (!_spineAnchor) {
        return;
    }
    // A null member is passed on as well, but only a real one makes the anchor ready.
    _spineAnchor->SetMember(member);
    if (member) {
        _spineAnchor->Ready(true);
    }
}

void SkillCutInEffect::Play(float delay) {
    // The anchor is started without the delay, which goes to the animator alone.
    if (_spineAnchor) {
        _spineAnchor->Play();
    }
    AnimatorCtrl::Play(delay);
}

// The pack

std::shared_ptr<const Asset> SkillResourcePack::GetActionEffect(int actionId) const {
    // If an action id is listed twice, the first entry wins; an unlisted id gives null.
    const auto found =
        std::ranges::find_if(Actions, [actionId](const SkillActionEffects& each) { return each.ActionId == actionId; });
    return found != Actions.end() ? found->Effects : nullptr;
}

} // namespace Tamsel::Battle::Combat
