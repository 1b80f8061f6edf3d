#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Puts clips onto a tree of nodes, and remembers what the properties were without them.
///
/// That resting value is what tracks add to or multiply, and what a property returns to when no clip drives it any
/// more. Whenever something else (a layout, game code) has written the property, that becomes its resting value.
class Pose {
public:
    /// Adds the clip's values at `time` to the pose that is being put together.
    void Add(Node& root, const AnimationClip& clip, float time);

    /// Writes the pose, returns every other property to rest, and begins a new pose.
    void Apply(Node& root);

    /// Forgets which clips it has seen; for when they may be gone.
    void ForgetClips() { _clips.clear(); }

private:
    /// Described, so that a copy made in the middle of a motion knows where its rest is.
    struct Channel {
        std::string target;
        std::string name;
        float rest = 0;
        std::optional<float> written;

        std::optional<float> next;
        std::optional<AnimatedProperty> property;

        RECORD(Channel, target, name, rest, written);
    };

    struct BoundClip {
        const AnimationClip* clip;
        std::vector<size_t> channelOfTrack;
    };

    const BoundClip& Bind(const AnimationClip& clip);
    static bool Reach(Channel& channel, Node& root);

    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;

public:
    RECORD(Pose, _channels);
};

} // namespace Engine
