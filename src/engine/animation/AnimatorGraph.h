#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Animator;

/// Names a state or a parameter, by its text (case counts) or by the hash of that text. For arguments only.
struct AnimatorName {
    constexpr AnimatorName(int knownHash) : hash(knownHash) {}
    constexpr AnimatorName(std::string_view name) : hash(Hash(name)), text(name) {}
    constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    /// 0 for the empty name.
    static constexpr int Hash(std::string_view name) {
        constexpr uint32_t Basis = 2166136261;
        constexpr uint32_t Prime = 16777619;
        uint32_t sum = Basis;
        for (const char letter : name) {
            sum = (sum ^ static_cast<uint8_t>(letter)) * Prime;
        }
        return name.empty() ? 0 : static_cast<int>(sum);
    }

    int hash;
    std::string_view text;
};

/// Code attached to a state. All animators of a graph share it, so it keeps nothing about any one of them.
class StateBehaviour : public Object {
    DESCRIBED(StateBehaviour, Object);

public:
    virtual void WhenEntered(Animator&) {}
    virtual void WhenLeft(Animator&) {}
};

/// `IsSet` holds for a true bool, and for a trigger, which the transition then uses up.
ENUM(ParameterTest, int32_t, IsSet, Equal, NotEqual, Greater, Less);

struct TransitionCondition {
    std::string parameter;
    ParameterTest test = ParameterTest::IsSet;
    float value = 0;

    RECORD(TransitionCondition, parameter, test, value);
};

/// A way out of a state, taken once its exit time is reached and all its conditions hold.
struct StateTransition {
    std::string to;

    /// In lengths of the state.
    float exitTime = 0;
    std::vector<TransitionCondition> conditions;

    RECORD(StateTransition, to, exitTime, conditions);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;

    /// The first that is open wins.
    std::vector<StateTransition> transitions;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    RECORD(AnimatorState, name, clip, transitions, behaviours);
};

/// States of which one plays at a time.
struct AnimatorLayer {
    /// The state that plays on activation; with none the layer rests until it is told what to play.
    std::string start;
    std::vector<AnimatorState> states;

    /// Open from every state, and ahead of that state's own. Only a trigger restarts the state that is playing.
    std::vector<StateTransition> fromAnyState;

    const AnimatorState* Find(AnimatorName name) const;

    RECORD(AnimatorLayer, start, states, fromAnyState);
};

/// What an animator can play. Later layers are applied on top of earlier ones.
class AnimatorGraph final : public Asset {
    DESCRIBED(AnimatorGraph, Asset);

public:
    std::vector<AnimatorLayer> layers;
};

} // namespace Engine
