/*
 * Shows a copy of a skeleton prefab with this component's layer and sorting, and starts its
 * looping motion as soon as the skeleton is ready. Readiness is polled by a timer that stops
 * itself after the start.
 */
#include "util/playback/skeleton/SpineAnchorBase.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Timers.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

constexpr int FramesToSettle = 2;

} // namespace

DESCRIBE(SpineAnchorBase) {
    OPTIONAL_FIELDS(_anchor);
    FIELDS(_motionName, _sortingLayer, _sortingOrder);
}

void SpineAnchorBase::SetMotion(const std::string& name) {
    if (!name.empty()) {
        _motionName = name;
    }
}

void SpineAnchorBase::ShowCopy(const Ref<Node>& prefab, Action<Engine::Skeleton&> settle) {
    const Ref<Node> copy = ComponentEx::InstantiatePregfab(prefab, _anchor ? _anchor : Owner());
    // The prefab needs a skeleton on its top node, since the timer below is tied to it.
    _skeleton = copy->GetComponent<Engine::Skeleton>();
    copy->SetLayer(Owner().Layer());
    if (const auto renderer = copy->GetComponent<Renderer>()) {
        renderer->SetSortingLayer(_sortingLayer);
        renderer->SetSortingOrder(_sortingOrder);
    }

    const Cell<Subscription> timer;
    const auto tryToStart = [this, timer, settle, skeleton = _skeleton] {
        // Runs at each try, before readiness is known, so it may be called several times and on a
        // skeleton that is not ready.
        settle(*skeleton);
        if (skeleton->IsReady()) {
            skeleton->SetMotion(_motionName, true);
            timer->Dispose();
        }
    };
    timer.Set(EveryFrames(FramesToSettle, Bind(this, tryToStart)).UntilDestroyed(*_skeleton));
}

void SpineAnchorBase::DestroyCopy() {
    // The field is emptied first, so a second call finds nothing to destroy.
    if (const auto shown = std::exchange(_skeleton, nullptr)) {
        Destroy(shown->Owner());
    }
}

} // namespace Tamsel
