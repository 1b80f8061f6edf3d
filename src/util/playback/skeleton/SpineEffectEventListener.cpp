/*
 * Binds a list of effects to one skeleton at creation, keeps them in step with it in each late
 * frame and switches them from its events. The subscription is made on enabling and ends on
 * disabling, which also switches every effect off. Without a skeleton nothing is bound or
 * subscribed.
 */
#include "util/playback/skeleton/SpineEffectEventListener.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(SpineEffectEventListener) {
    FIELDS(_effects);
    OPTIONAL_FIELDS(_spine);
}

void SpineEffectEventListener::WhenCreated() {
    _spine = _spine ? _spine : GetComponent<Skeleton>();
    if (_spine) {
        for (BoneAttachEffect& effect : _effects) {
            effect.Init(*_spine);
        }
    }
}

void SpineEffectEventListener::WhenEnabled() {
    if (_spine) {
        UntilDisabled(_spine->Signalled.Add(this, &SpineEffectEventListener::HandleEvent));
    }
}

void SpineEffectEventListener::WhenDisabled() {
    for (BoneAttachEffect& effect : _effects) {
        effect.SetON(false);
    }
}

void SpineEffectEventListener::WhenDestroyed() {
    std::ranges::for_each(_effects, &BoneAttachEffect::Dispose);
}

void SpineEffectEventListener::EachLateFrame() {
    std::ranges::for_each(_effects, &BoneAttachEffect::Sync);
}

void SpineEffectEventListener::HandleEvent(const SkeletonEvent& event) {
    // Takes the first effect with that key, so a second one with the same key never reacts. An
    // unknown number or another event name changes nothing.
    const auto effect = std::ranges::find(_effects, event.integer, &BoneAttachEffect::Key);
    if (effect != _effects.end() && (event.name == "EffectOn" || event.name == "EffectOff")) {
        effect->SetON(event.name == "EffectOn");
    }
}

} // namespace Tamsel
