/*
 * Builds a skill's cut-in and camera from templates, plays the cut-in and takes both down at its
 * end. GoNext is what a waiting skill reads: Ready lowers it, and the hit or Close raises it,
 * whichever comes first. Close can run inside Ready, either from an animation that ends at once or
 * because nothing plays.
 */
#include "battle/combat/attack/PlayerSkillStudioCtrl.h"

#include "battle/combat/skill/SkillEffect.h"
#include "engine/reflect/Describe.h"
#include "util/playback/EffectHitNotifier.h"
#include "util/playback/PlayModule.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(PlayerSkillStudioCtrl) {
    OPTIONAL_FIELDS(_prefab, _camera, _anchor);
}

void PlayerSkillStudioCtrl::Ready(std::shared_ptr<Party::PartyMember> member, const Ref<Node>& cutIn) {
    Owner().SetActive(true);
    const Ref<Node> prefab = cutIn ? cutIn : _prefab;
    // Lowered before anything plays; doing it later would overwrite the true that a hit or an
    // immediate end has set.
    GoNext = false;
    if (prefab) {
        _cutIn = Instantiate(prefab, _anchor ? _anchor : Ref<Node>(&Owner()));
        if (_prefab) {
            _cutIn->SetLocalPosition(_prefab->LocalPosition());
            _cutIn->SetLocalScale(_prefab->LocalScale());
        }
        _cutIn->SetActive(true);
        if (const Ref<SkillCutInEffect> effect = _cutIn->GetComponent<SkillCutInEffect>()) {
            effect->SetMember(member);
        }
    }
    const Ref<PlayModuleCtrlObjectBase> play = _cutIn ? _cutIn->GetComponent<PlayModuleCtrlObjectBase>() : nullptr;
    if (play) {
        // Registered before Play, so that an end raised within Play still reaches Close.
        play->OnAnimationEnd().Add(this, [this] { Close(); });
        play->Play();
        if (const Ref<Presentation::IEffectHitNotifier> notifier =
                _cutIn ? _cutIn->GetComponentInChildren<Presentation::IEffectHitNotifier>() : nullptr) {
            notifier->SetOnHit(Bind(this, &PlayerSkillStudioCtrl::NotifyHit));
        }
        // Going on would make a camera after Close has already run, and no animation end would be
        // left to remove it.
        if (!_cutIn) {
            // It ended within its own play.
            return;
        }
    }
    if (_camera) {
        _camera->SetActive(false);
        if (!_cameraEntity) {
            _cameraEntity = Instantiate(_camera, Ref<Node>(&Owner()));
        }
        _cameraEntity->SetActive(true);
    }
    if (!play) {
        // Nothing plays that could end it.
        Close();
    }
}

// Each pointer is tested and then nulled, so a second call destroys nothing twice.
void PlayerSkillStudioCtrl::Close() {
    GoNext = true;
    if (_cutIn) {
        if (const Ref<SkillCutInEffect> effect = _cutIn->GetComponent<SkillCutInEffect>()) {
            effect->SetMember(nullptr);
        }
        Destroy(_cutIn);
        _cutIn = nullptr;
    }
    if (_cameraEntity) {
        Destroy(_cameraEntity);
        _cameraEntity = nullptr;
    }
    Owner().SetActive(false);
}

} // namespace Tamsel::Battle::Combat
