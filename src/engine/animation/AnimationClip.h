#pragma once

#include "engine/animation/Curve.h"
#include "engine/reflect/Object.h"

#include <vector>

namespace Engine {

/// How a track's value meets the value that the property has without animation, or has from earlier tracks.
ENUM(TrackMode, int32_t, Set, Add, Multiply);

/// One number of one node over time.
struct ClipTrack {
    /// The path from the animator's node; empty for that node.
    std::string target;

    /// See AnimatedProperty.
    std::string property;
    TrackMode mode = TrackMode::Set;
    Curve curve;

    /// A property that is either on or off is on from this value.
    static constexpr float OnFrom = 0.5f;

    /// What becomes of the value `base` at `time`.
    float Apply(float base, float time) const;

    RECORD(ClipTrack, target, property, mode, curve);
};

/// A call, at a moment of a clip, of a method that components of the target node list under METHODS.
struct ClipEvent {
    float time = 0;
    std::string target;
    std::string method;
    std::string text;
    float number = 0;

    RECORD(ClipEvent, time, target, method, text, number);
};

/// A motion of a node and those below it.
class AnimationClip final : public Asset {
    DESCRIBED(AnimationClip, Asset);

public:
    float length = 1;
    bool loop = false;

    /// Leaves everything as the state before it left it, and has no use for tracks.
    bool holdsPose = false;
    std::vector<ClipTrack> tracks;

    /// In order of time.
    std::vector<ClipEvent> events;
};

} // namespace Engine
