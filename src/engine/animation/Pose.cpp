/*
 * Combines the tracks of several clips into one value for each animated property and writes it to
 * the nodes. Add collects values in channels, which clips share when target and property match,
 * and Apply writes them and puts back what is no longer animated. Add must run for all layers
 * before Apply, which empties the collected values.
 */
#include "engine/animation/Pose.h"

#include "engine/core/Log.h"

namespace Engine {

void Pose::Add(Node& root, const AnimationClip& clip, float time) {
    const BoundClip& bound = Bind(clip);
    for (size_t index = 0; index < clip.tracks.size(); ++index) {
        Channel& channel = _channels[bound.channelOfTrack[index]];
        if (!channel.next) {
            if (!Reach(channel, root)) {
                continue;
            }
            // A value other than the one last written was set from outside, so it becomes the new
            // rest value that tracks build on.
            if (const float now = channel.property->Get(); channel.written != now) {
                channel.rest = now;
            }
            channel.next = channel.rest;
        }
        channel.next = clip.tracks[index].Apply(*channel.next, time);
    }
}

void Pose::Apply(Node& root) {
    for (Channel& channel : _channels) {
        const std::optional<float> next = std::exchange(channel.next, std::nullopt);
        const std::optional<float> written = std::exchange(channel.written, std::nullopt);
        if ((!next && !written) || !Reach(channel, root)) {
            continue;
        }
        const AnimatedProperty& property = *channel.property;
        if (next) {
            if (*next != property.Get()) {
                property.Set(*next);
            }
            // Read back because the property may keep something else than it was given; comparing
            // with the requested value would then look like a change from outside.
            channel.written = property.Get();
        } else if (written == property.Get()) {
            property.Set(channel.rest);
        }
    }
}

const Pose::BoundClip& Pose::Bind(const AnimationClip& clip) {
    if (const auto known = std::ranges::find(_clips, &clip, &BoundClip::clip); known != _clips.end()) {
        return *known;
    }
    BoundClip& bound = _clips.emplace_back(BoundClip{&clip});
    for (const ClipTrack& track : clip.tracks) {
        const auto found = std::ranges::find_if(_channels, [&](const Channel& channel) {
            return channel.target == track.target && channel.name == track.property;
        });
        // For a new channel, found is the end, so the difference is the index that push_back is
        // about to fill. Indices stay valid when the vector grows.
        bound.channelOfTrack.push_back(found - _channels.begin());
        if (found == _channels.end()) {
            _channels.push_back({.target = track.target, .name = track.property});
        }
    }
    return bound;
}

bool Pose::Reach(Channel& channel, Node& root) {
    // A missing node is looked for again on each use, but a node without the property leaves an
    // empty one stored here, so that error is logged once.
    if (!channel.property) {
        // A missing node is no fault: game code may have lent it out or destroyed it.
        const Ref<Node> node = channel.target.empty() ? Ref(&root) : root.Find(channel.target);
        if (!node) {
            return false;
        }
        if (!channel.property.emplace(*node, channel.name)) {
            Log::Error("a clip animates {}, which {} does not have", channel.name, node->Path());
        }
    }
    return static_cast<bool>(*channel.property);
}

} // namespace Engine
