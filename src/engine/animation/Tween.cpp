/*
 * Glides values over time. Each public starter wraps its goal in an action that takes the eased
 * share, and Start stores that in a Running record, which both the list of the run and the
 * returned Subscription refer to. The list is stepped from Animated::BeforeAll in order of
 * creation, and a record leaves it after it was disposed or its node's life has ended. Cancel only
 * marks records, so callbacks may call it while the list is being walked.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Animated.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Engine::Tween {
namespace {

// Frame lengths are floats, so thirty steps of 1/30 s may fall a hair short of a second.
constexpr double Tolerance = 1e-5;

struct Running : SubscriptionState {
    Ref<Node> node;
    float seconds = 0;
    Action<float> update; ///< Takes the eased share of the way.
    Options options;
    double age = 0;

    bool IsAlive() const { return IsActive() && !node.GetLife().HasEnded(); }

    void Step() {
        age += options.realTime ? Time::UnscaledDelta() : Time::Delta();
        // With a delay of 0.5 and a length of 1, an age of 0.8 gives 0.3 elapsed and so a share of
        // 0.3 before easing.
        const double elapsed = age - options.delay;
        if (elapsed + Tolerance < 0) {
            return;
        }
        // A length of 0 counts as arrived on the first step after the delay, so the division below
        // is never reached with it.
        const bool arrived = !(elapsed + Tolerance < seconds);
        update(arrived ? 1 : Eased(options.ease, static_cast<float>(elapsed / seconds)));
        // The update may itself have cancelled the tween or ended its node, hence the second look.
        // Disposing comes before the callback, so that IsRunning no longer counts this tween
        // there.
        if (arrived && IsAlive()) {
            disposed = true;
            options.onComplete();
        }
    }
};

struct Tweens {
    Tweens() {
        Animated::BeforeAll().Add([this] { Step(); });
    }

    void Step() {
        // Those that a callback starts wait for the next frame.
        for (size_t index = 0, count = all.size(); index < count; ++index) {
            // Callbacks may append to the list and make it reallocate, which would invalidate
            // iterators. The record itself stays put, as it is held by a shared pointer.
            Running& tween = *all[index];
            try {
                if (tween.IsAlive()) {
                    tween.Step();
                }
            } catch (...) {
                // A callback that throws ends only its own tween; the others still get their step.
                tween.disposed = true;
                Log::CurrentException("tween");
            }
        }
        // Released only after the list is whole again: a captured object's destructor may start or cancel a tween.
        std::vector<std::shared_ptr<Running>> ended;
        std::erase_if(all, [&](const auto& tween) { return !tween->IsAlive() && (ended.push_back(tween), true); });
    }

    std::vector<std::shared_ptr<Running>> all;
};

PerRun<Tweens> tweens;

Subscription Start(const Ref<Node>& node, float seconds, Action<float> update, Options options) {
    const auto tween = std::make_shared<Running>();
    tween->node = node;
    tween->owner = node.GetLife();
    tween->seconds = seconds;
    tween->update = std::move(update);
    tween->options = std::move(options);
    tweens->all.push_back(tween);
    return Subscription(tween);
}

// The goal is returned as it is, because interpolating with a share of 1 may round to something
// close to it.
template <class T> T Between(T from, T to, float share) {
    return share == 1 ? to : Math::LerpUnclamped(from, to, share);
}

template <class T> Action<float> Interpolating(T from, T to, Action<T> update) {
    return [=](float share) { update(Between(from, to, share)); };
}

// The start is read on the first call, which Step makes only once the delay is over, and is then
// kept in the closure for the later calls.
template <class T> Action<float> Driving(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T to) {
    return [=, from = std::optional<T>()](float share) mutable {
        if (!from) {
            from = (*node.*get)();
        }
        (*node.*set)(Between(*from, to, share));
    };
}

} // namespace

Subscription Value(const Ref<Node>& node, float from, float to, float seconds, Action<float> update, Options options) {
    return Start(node, seconds, Interpolating(from, to, std::move(update)), std::move(options));
}

Subscription Value(const Ref<Node>& node, Vec2 from, Vec2 to, float seconds, Action<Vec2> update, Options options) {
    return Start(node, seconds, Interpolating(from, to, std::move(update)), std::move(options));
}

Subscription Value(const Ref<Node>& node, Vec3 from, Vec3 to, float seconds, Action<Vec3> update, Options options) {
    return Start(node, seconds, Interpolating(from, to, std::move(update)), std::move(options));
}

Subscription Position(const Ref<Node>& node, Vec3 to, float seconds, Options options) {
    return Start(node, seconds, Driving(node, &Node::Position, &Node::SetPosition, to), std::move(options));
}

Subscription LocalPosition(const Ref<Node>& node, Vec3 to, float seconds, Options options) {
    return Start(node, seconds, Driving(node, &Node::LocalPosition, &Node::SetLocalPosition, to), std::move(options));
}

Subscription AnchoredPosition(const Ref<Node>& node, Vec2 to, float seconds, Options options) {
    const auto update = Driving(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to);
    return Start(node, seconds, update, std::move(options));
}

Subscription LocalScale(const Ref<Node>& node, Vec3 to, float seconds, Options options) {
    return Start(node, seconds, Driving(node, &Node::LocalScale, &Node::SetLocalScale, to), std::move(options));
}

void Cancel(const Ref<Node>& node) {
    for (const auto& tween : tweens->all) {
        // A tween that was already disposed stays so. A null node matches nothing, so tweens
        // without a node are not cancelled through it.
        tween->disposed |= node && tween->node == node;
    }
}

bool IsRunning(const Ref<Node>& node) {
    // Cancelled records stay in the list until the next step, so being listed is not enough to be
    // running.
    return node &&
           std::ranges::any_of(tweens->all, [&](const auto& tween) { return tween->IsAlive() && tween->node == node; });
}

} // namespace Engine::Tween
