#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

/// Values that glide to a goal:
///     Tween::Value(Owner(), 0, 1, 0.3f, Bind(this, &Gauge::SetRatio), {.ease = Ease::OutQuad});
/// A tween belongs to a node and dies with it, but goes on while the node is inactive; with a null node it belongs to
/// nobody. Tweens step in the order of their creation and never inside the call that makes them, even for 0 seconds.
/// One that is disposed or cancelled calls nothing more.
namespace Engine::Tween {

struct Options {
    Ease ease = Ease::Linear;
    float delay = 0;

    /// Ignores the time scale.
    bool realTime = false;

    /// Runs after the last update, which gives exactly the goal. The tween has ended by then.
    Action<> onComplete;
};

Subscription Value(const Ref<Node>& node, float from, float to, float seconds, Action<float> update, Options = {});
Subscription Value(const Ref<Node>& node, Vec2 from, Vec2 to, float seconds, Action<Vec2> update, Options = {});
Subscription Value(const Ref<Node>& node, Vec3 from, Vec3 to, float seconds, Action<Vec3> update, Options = {});

// These start from wherever the node is when the delay is over.

Subscription Position(const Ref<Node>& node, Vec3 to, float seconds, Options = {});
Subscription LocalPosition(const Ref<Node>& node, Vec3 to, float seconds, Options = {});
Subscription AnchoredPosition(const Ref<Node>& node, Vec2 to, float seconds, Options = {});
Subscription LocalScale(const Ref<Node>& node, Vec3 to, float seconds, Options = {});

/// Ends every tween of the node.
void Cancel(const Ref<Node>& node);
bool IsRunning(const Ref<Node>& node);

} // namespace Engine::Tween
