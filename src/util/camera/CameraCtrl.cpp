/*
 * Passes the battle's camera requests on to the components that carry them out: shakes to _shaker,
 * swings to _motion and anchor moves to a tween on _anchor. These three are used without a null
 * check and must be set, while the effect and culling switches do nothing without a camera.
 */
#include "util/camera/CameraCtrl.h"

#include "engine/animation/Tween.h"
#include "engine/effects/Effect.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "util/playback/PositioningCtrl.h"

namespace Tamsel {
namespace {

void SetDrawsEffects(const Ref<Camera>& camera, bool draws) {
    if (const Ref<EffectCamera> effects = camera ? camera->GetComponent<EffectCamera>() : nullptr) {
        effects->SetDrawsEffects(draws);
    }
}

} // namespace

DESCRIBE(CameraCtrl) {
    FIELDS(DamagedShakeName, _camera, _shaker, _motion, _atkEffectShotAnchor, _anchorPositions, _anchor);
}

void CameraCtrl::SetEnableBishamon(bool enable) {
    SetDrawsEffects(_camera, enable);
}

Event<>& CameraCtrl::OnCameraMotionUpdated() {
    return _motion->OnMotionUpdated;
}

void CameraCtrl::Shake(const std::string& name) {
    _shaker->Play(name);
}

void CameraCtrl::Builbord(const Ref<Node>& node) const {
    if (node) {
        // The direction runs from the camera to the node, so the node looks away from the camera,
        // along its line of sight.
        node->SetRotation(Math::LookRotation(node->Position() - _camera->Owner().Position()));
    }
}

void CameraCtrl::SetPositionIndex(int id, float sec) {
    // An index outside the list throws std::out_of_range here, before the anchor moves.
    const Vec3 position = _anchorPositions.at(id);
    if (sec <= 0) {
        _anchor->SetLocalPosition(position);
        return;
    }
    // Ends an earlier move first, so that two tweens do not drive the same position.
    Tween::Cancel(_anchor);
    Tween::LocalPosition(_anchor, position, sec, {.ease = Ease::InQuad});
}

void CameraCtrl::Motion(const std::string& name, float sec) {
    if (sec > 0) {
        _motion->SetSeconds(sec);
    }
    if (name.empty()) {
        _motion->Play();
    } else {
        _motion->Play(name);
    }
}

void CameraCtrl::ResetMotion(const std::string& name) {
    _motion->ResetPosition(name);
}

bool CameraCtrl::IsMotionPlaying() const {
    return _motion->IsPlaying();
}

void CameraCtrl::SetCullingMask(uint32_t mask, bool on) {
    if (_camera) {
        // With a current mask of 0101, switching 0011 on gives 0111 and switching it off gives
        // 0100; other bits keep their state.
        _camera->SetCullingMask(on ? _camera->CullingMask() | mask : _camera->CullingMask() & ~mask);
    }
}

void CameraCtrl::WhenDestroyed() {
    // Inactive cameras are included, so their effect drawing is switched off as well.
    for (const Ref<Camera>& camera : Owner().GetComponentsInChildren<Camera>(Inactive::Include)) {
        SetDrawsEffects(camera, false);
        camera->Owner().SetActive(false);
    }
}

} // namespace Tamsel
