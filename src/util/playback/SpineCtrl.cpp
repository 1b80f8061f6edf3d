/*
 * Plays a named motion on a skeleton and reports its first completion. The shorter Play forms lead
 * to the one with loop flag and delay, which starts the motion at once or from a timer. Starting
 * it subscribes to the skeleton's completion.
 */
#include "util/playback/SpineCtrl.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"

namespace Tamsel {

DESCRIBE(SpineCtrl) {
    // The play modules give a skeleton one.
    type.AddedByCode();
    OPTIONAL_FIELDS(_skelton);
    FIELDS(_defAnimeName);
}

Ref<Skeleton> SpineCtrl::Skelton() const {
    return _skelton ? _skelton : GetComponent<Skeleton>();
}

void SpineCtrl::Play(float delay) {
    Play(_defAnimeName, delay);
}

void SpineCtrl::Play(const std::string& name, float delay) {
    Play(name, false, delay);
}

void SpineCtrl::Play(const std::string& name, bool loop, float delay) {
    _playing = true;
    Owner().SetActive(true);
    if (delay <= 0) {
        PlaySpineAnimation(name, loop);
    } else {
        // A delay of 500 becomes 0.5 seconds. The name is copied into the callback, since the
        // caller's string may be gone by then.
        UntilDestroyed(AfterSeconds(delay * SecondsPerMillisecond, [=, this] { PlaySpineAnimation(name, loop); }));
    }
}

Vec3 SpineCtrl::GetPartsPosition(const std::string& name) {
    const auto skeleton = Skelton();
    const Ref<const Bone> bone = skeleton ? skeleton->FindBone(name) : nullptr;
    // The bone's position is two-dimensional and relative to the skeleton's node, so it gets a z
    // of 0 before the conversion to world space.
    return bone ? skeleton->Owner().LocalToWorld(Vec3(bone->Position(), 0)) : Owner().Position();
}

void SpineCtrl::PlaySpineAnimation(const std::string& name, bool loop) {
    const auto skeleton = Skelton();
    if (!skeleton || !skeleton->IsReady()) {
        return;
    }
    skeleton->SetMotion(name, loop);
    // The cell lets the handler reach its own subscription, which exists only after Add has
    // returned.
    const Cell<Subscription> subscription;
    subscription.Set(skeleton->Completed.Add(this, [this, subscription] {
        subscription->Dispose();
        OnComplete();
    }));
}

void SpineCtrl::OnComplete() {
    // Lowered before the handlers run, so a play started by one of them still counts as playing
    // afterwards.
    _playing = false;
    _onAnimationEnd();

    // This also drops what the handlers have just attached.
    _onAnimationEnd.Clear();
}

} // namespace Tamsel
