/*
 * Samples a track's curve and folds the result into the value handed in, and lists the clip's
 * fields for reflection.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/reflect/Describe.h"

namespace Engine {

float ClipTrack::Apply(float base, float time) const {
    const float value = curve.Evaluate(time);
    return mode == TrackMode::Add ? base + value : mode == TrackMode::Multiply ? base * value : value;
}

DESCRIBE(AnimationClip) {
    FIELDS(length, loop, holdsPose, tracks, events);
}

} // namespace Engine
