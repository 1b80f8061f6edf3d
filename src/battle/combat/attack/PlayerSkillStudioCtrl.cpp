#include "battle/combat/attack/PlayerSkillStudioCtrl.h"

#include "engine/reflect/Describe.h"
#include "util/playback/PlayModule.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(PlayerSkillStudioCtrl) {
    OPTIONAL_FIELDS(_prefab, _camera, _anchor);
}

void PlayerSkillStudioCtrl::Ready(std::shared_ptr<Party::PartyMember> member, const Ref<Node>& cutIn) {
    Owner().SetActive(true);
    const Ref<Node> prefab = cutIn ? cutIn : _prefab;
    GoNext = false;
    if (prefab) {
        _cutIn = Instantiate(prefab, _anchor ? _anchor : Ref<Node>(&Owner()));
        if (_prefab) {
            _cutIn->SetLocalPosition(_prefab->LocalPosition());
            _cutIn->SetLocalScale(_prefab->LocalScale());
        }
        _cutIn->SetActive(true);
        // TODO(battle/combat): the cut-in's SkillCutInEffect shows the member.
        static_cast<void>(member);
        // TODO(battle/presentation): a hit of the cut-in's EffectHitNotifier calls NotifyHit.
    }
    const Ref<PlayModuleCtrlObjectBase> play = _cutIn ? _cutIn->GetComponent<PlayModuleCtrlObjectBase>() : nullptr;
    if (play) {
        play->OnAnimationEnd().Add(this, [this] { Close(); });
        play->Play();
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

void PlayerSkillStudioCtrl::Close() {
    GoNext = true;
    if (_cutIn) {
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
