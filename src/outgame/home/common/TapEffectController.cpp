/*
 * Spawns a pooled effect where the pointer goes down and gives it back to the pool when it has
 * played. The base class watches the input each frame and fetches the node, and its subclasses
 * supply the position through PlaceOfTouch and the playback through Run. One subclass works with
 * particles in the world, the other with an animation in screen coordinates.
 */
#include "outgame/home/common/TapEffectController.h"

#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "outgame/home/common/HomeCommon.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/ParticleCtrl.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {
namespace {

Action<> ReturnToPool(const Ref<Node>& effect) {
    return [effect] { PrefabPoolNode::Despawn(effect); };
}

} // namespace

DESCRIBE(TapEffectSpawner) {
    FIELDS(_template, _tapEffectParent, _pooler);
}

DESCRIBE(TapEffectController) {
    FIELDS(_camera2EffectDistance);
}

DESCRIBE(TapEffectUIController) {}

void TapEffectSpawner::EachFrame() {
    if (!Input::PointerWentDown()) {
        return;
    }
    // The effects stand in front of the common camera; without the common layer there is nowhere to show them.
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (const Ref<Camera> camera = common ? common->CommonCamera() : nullptr) {
        CreateEffect(PlaceOfTouch(Input::PointerPosition(), *camera));
    }
}

void TapEffectSpawner::CreateEffect(Vec3 position) {
    if (const Ref<Node> effect = _pooler ? _pooler->Spawn(_template, _tapEffectParent) : nullptr) {
        // Placed before it is activated, so that it does not show at another spot first.
        effect->SetPosition(position);
        effect->SetActive(true);
        Run(effect);
    }
}

Vec3 TapEffectController::PlaceOfTouch(Vec2 screenPoint, const Camera& camera) const {
    // With a forward of (0, 0, 1) and the default distance of 15, a touch at (300, 200) is
    // converted from (300, 200, 15).
    return camera.ScreenToWorld(Vec3(screenPoint, 0) + camera.Owner().Forward() * _camera2EffectDistance);
}

void TapEffectController::Run(const Ref<Node>& effect) {
    if (const auto particles = effect->GetComponent<ParticleSystemController>()) {
        particles->OnParticleStop = ReturnToPool(effect);
    }
}

Vec3 TapEffectUIController::PlaceOfTouch(Vec2 screenPoint, const Camera& camera) const {
    // The screen point serves as the position without conversion: with a forward of (0, 0, 1), a
    // touch at (300, 200) gives (300, 200, 1).
    return Vec3(screenPoint, 0) + camera.Owner().Forward();
}

void TapEffectUIController::Run(const Ref<Node>& effect) {
    if (const auto animator = effect->GetComponent<AnimatorCtrl>()) {
        animator->Play("In");
        animator->OnAnimationEnd().Set(ReturnToPool(effect));
    }
}

} // namespace Tamsel
