#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Pose.h"

namespace Engine {

struct PlaySpan;

/// Where one layer of an animator stands. A layer at rest has the hash 0 and a length of one second.
struct AnimatorStateInfo {
    int hash = 0;
    std::string name;

    /// Time in the state over its length. It counts on past 1, whether or not the state loops.
    float normalizedTime = 0;
    float length = 1;
    bool loop = false;

    bool IsName(AnimatorName state) const { return hash == state.hash; }
};

/// Plays the states of a graph on its node and those below it.
///
/// Disabled, it keeps its pose and its place. When its node is deactivated it forgets states and parameters, and so
/// begins again on the next activation.
class Animator final : public Animated {
    DESCRIBED(Animator, Animated);

public:
    static constexpr int Hash(std::string_view name) { return AnimatorName::Hash(name); }

    const std::shared_ptr<const AnimatorGraph>& Graph() const { return _graph; }
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);

    /// From now on this animator alone plays `clip` in place of the clip, or in the state, of that name.
    void OverrideClip(const std::string& name, std::shared_ptr<const AnimationClip> clip);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool HasState(AnimatorName state, int layer = 0) const;
    AnimatorStateInfo CurrentState(int layer = 0) const;

    /// Makes the state current; its pose and behaviours follow at the next Update. An unknown state changes nothing.
    void Play(AnimatorName state, int layer = 0, float normalizedTime = 0);

    /// Sends every layer back to its starting state.
    void Restart();

    /// Shows the state's first frame at once, and ends when it has run once or has given way to another.
    Routine PlayToEnd(std::string state, int layer = 0);

    /// Moves on at once, as each frame does; also while disabled. Events fire only as time passes, so not for 0.
    void Update(float seconds);

    // Parameters need no declaration and start as 0. A trigger stays set until a transition uses it.

    void SetBool(AnimatorName parameter, bool value) { Set(parameter, value); }
    void SetInteger(AnimatorName parameter, int value) { Set(parameter, value); }
    void SetFloat(AnimatorName parameter, float value) { Set(parameter, value); }
    void SetTrigger(AnimatorName parameter) { Set(parameter, 1).isTrigger = true; }
    void ResetTrigger(AnimatorName parameter) { Set(parameter, 0); }
    bool GetBool(AnimatorName parameter) const { return Get(parameter).value != 0; }
    int GetInteger(AnimatorName parameter) const { return Math::ToInt(Get(parameter).value); }
    float GetFloat(AnimatorName parameter) const { return static_cast<float>(Get(parameter).value); }

private:
    struct Parameter {
        int hash = 0;
        double value = 0;
        bool isTrigger = false;
    };

    struct Playhead {
        const AnimatorState* state = nullptr;
        double time = 0;

        /// Rises with each play, so that a step notices when a callback has overtaken it.
        int plays = 0;

        /// The state whose behaviours were last entered, and the play that did it.
        const AnimatorState* entered = nullptr;
        int enteredAtPlay = 0;

        /// What the layer shows, which under a holding clip is still the state before.
        const AnimatorState* shown = nullptr;
        float shownTime = 0;
    };

    void WhenDisabled() override;
    void Animate(float seconds) override { Update(seconds); }

    Parameter& Set(AnimatorName parameter, double value);
    Parameter Get(AnimatorName parameter) const;
    const AnimationClip& ClipOf(const AnimatorState* state) const;
    void PreparePlayheads();
    void Jump(Playhead& playhead, const AnimatorState* state, float normalizedTime);
    void Advance(size_t layer, float seconds);
    void RunBehaviours(size_t layer);
    void Show(Playhead& playhead);
    void FireEvents(size_t layer, const PlaySpan& span);
    bool IsOpen(const StateTransition& transition, const Playhead& playhead) const;
    void TakeOpenTransition(size_t layer);
    void ApplyPose();

    std::shared_ptr<const AnimatorGraph> _graph;
    float _speed = 1;
    std::map<std::string, std::shared_ptr<const AnimationClip>> _overrides;
    Pose _pose;

    /// One for each layer, or none before the first play or step since activation.
    std::vector<Playhead> _playheads;
    std::vector<Parameter> _parameters;
    int _plays = 0;
    bool _poseIsStale = true;
    bool _isPosing = false;
};

} // namespace Engine
