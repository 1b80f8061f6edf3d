/*
 * Builds animator states and animators in code, so that a test can animate a node without packed
 * clips. States from ClipState go into layers, which AddAnimator puts on a node.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace Testing {

/// A state whose clip lasts `seconds`.
inline Engine::AnimatorState ClipState(std::string name, float seconds, std::vector<Engine::ClipTrack> tracks = {},
                                       std::vector<Engine::ClipEvent> events = {}, bool loop = false) {
    const auto clip = std::make_shared<Engine::AnimationClip>();
    clip->length = seconds;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    clip->events = std::move(events);
    return {.name = std::move(name), .clip = clip};
}

/// Gives the node an animator with those layers.
inline Engine::Ref<Engine::Animator> AddAnimator(Engine::Node& node, std::vector<Engine::AnimatorLayer> layers) {
    // Each call makes a graph of its own, filled before SetGraph hands it to the animator.
    const auto graph = std::make_shared<Engine::AnimatorGraph>();
    graph->layers = std::move(layers);
    const auto animator = node.AddComponent<Engine::Animator>();
    animator->SetGraph(graph);
    return animator;
}

} // namespace Testing
