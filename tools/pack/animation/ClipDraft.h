#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "pack/core/Doc.h"

namespace Pack {

/// A clip while it is put together, with what its text says about the state that plays it.
struct ClipDraft {
    /// Plays `other` from `start`, taking `stretch` times as long.
    void Merge(const ClipDraft& other, float start, float stretch = 1);

    /// A track that begins where one on the same property has ended continues it, rather than piling on top.
    void Add(Engine::ClipTrack track);

    /// The fields of an AnimationClip.
    Doc ToFields() const;

    float length = 0;
    bool loop = false;
    bool holds = false;
    std::vector<Engine::ClipTrack> tracks;
    std::vector<Engine::ClipEvent> events;

    std::vector<Engine::StateTransition> exits;

    /// From any state; they do not know the state's name.
    std::vector<Engine::StateTransition> entries;
};

} // namespace Pack
