/*
 * Steps each layer of a graph through time and poses the owner and the nodes below it. Update
 * drives this: Advance runs a layer's behaviours, moves its playhead, fires clip events and takes
 * at most one transition, and ApplyPose then combines what the layers show. Every play starts in
 * Jump, whose fresh number from _plays tells a running step that a callback has moved the layer
 * on. Playheads point into the graph's states, so they are emptied before the graph is replaced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/FirstPoses.h"
#include "engine/animation/PlaySpan.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

namespace Engine {
namespace {

/// Behaviours and hooks may answer a change with another; this many in a row are followed within one step.
constexpr int MostChangesInOneStep = 8;

// Widening a float to double loses nothing, so a parameter set to 0.1f equals a condition value of
// 0.1f. A parameter that was never set arrives here as 0.
bool Holds(const TransitionCondition& condition, double value) {
    switch (condition.test) {
    case ParameterTest::IsSet:
        return value != 0;
    case ParameterTest::Equal:
        return value == condition.value;
    case ParameterTest::NotEqual:
        return value != condition.value;
    case ParameterTest::Greater:
        return value > condition.value;
    case ParameterTest::Less:
        return value < condition.value;
    }
    return false;
}

// A method that throws still counts as heard, and the exception is logged here so that the
// remaining components get the event too. A target that is not found leaves the list empty and
// ends in the error below.
void Send(const ClipEvent& event, Node& root) {
    const Ref<Node> receiver = event.target.empty() ? Ref(&root) : root.Find(event.target);
    const MethodArgument argument{Math::ToInt(event.number), event.number, event.text};
    bool heard = false;
    const auto components = receiver ? receiver->GetComponents<Component>() : std::vector<Ref<Component>>();
    for (const Ref<Component>& component : components) {
        if (const MethodInfo* method = component->GetTypeInfo().FindMethod(event.method)) {
            heard = true;
            try {
                method->call(*component, argument);
            } catch (...) {
                Log::CurrentException(fmt::format("the clip event {} on {}", event.method, root.Path()));
            }
        }
    }
    if (!heard) {
        Log::Error("no component hears the clip event {} of {}", event.method, root.Path());
    }
}

Action<const Animator&, const std::string&>& FirstPoseListener() {
    static Action<const Animator&, const std::string&> listener;
    return listener;
}

} // namespace

void HearFirstPoses(Action<const Animator&, const std::string&> listener) {
    FirstPoseListener() = std::move(listener);
}

// Listing SetTrigger under METHODS lets a clip event set a trigger by name.
DESCRIBE(Animator) {
    type.Field("graph", &Animator::_graph);
    type.Field("speed", &Animator::_speed);
    OPTIONAL_FIELDS(_overrides, _pose);
    METHODS(SetTrigger);
}

// The playheads go first because they point into the old graph. The pose knows clips by address,
// and a new clip could get the address of a freed one. Parameters survive the change.
void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
    _playheads.clear();
    _pose.ForgetClips();
    _graph = std::move(graph);
}

// A null clip leaves an entry that ClipOf skips, which brings back the graph's own clip. Marking
// the pose stale makes the change visible even on a layer that stands still.
void Animator::OverrideClip(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    _pose.ForgetClips();
    _overrides[name] = std::move(clip);
    _poseIsStale = true;
}

bool Animator::HasState(AnimatorName state, int layer) const {
    return _graph && layer >= 0 && layer < std::ssize(_graph->layers) && _graph->layers[layer].Find(state);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!_graph || layer < 0 || layer >= std::ssize(_graph->layers)) {
        // Nothing can play here, so whoever waits for an end may go on.
        return {.normalizedTime = 1};
    }
    const AnimatorLayer& states = _graph->layers[layer];
    // Before the first step there are no playheads, so the answer describes the starting state at
    // time 0, which is what PreparePlayheads would set up.
    const Playhead playhead = _playheads.empty() ? Playhead{states.Find(states.start)} : _playheads[layer];
    const AnimationClip& clip = ClipOf(playhead.state);
    // A step of 0 seconds moves nothing; it is made for its length, which is never 0, so the
    // division below holds for a clip of length 0.
    const PlaySpan now = PlaySpan::Step(playhead.time, 0, clip.length, clip.loop);
    const std::string name = playhead.state ? playhead.state->name : "";
    return {Hash(name), name, static_cast<float>(now.to / now.length), clip.length, clip.loop};
}

void Animator::Play(AnimatorName state, int layer, float normalizedTime) {
    if (HasState(state, layer)) {
        // Creates the playheads of all layers, so the other layers begin in their starting states
        // while this one jumps.
        PreparePlayheads();
        Jump(_playheads[layer], _graph->layers[layer].Find(state), normalizedTime);
    } else if (state.hash != 0) {
        Log::Warning("the animator of {} has no state {} on layer {}", Owner().Path(),
                     state.text.empty() ? std::to_string(state.hash) : state.text, layer);
    }
}

// Each layer gets a new play even if it is already in its starting state, so that state's
// behaviours are left and entered again. Without playheads there is nothing to do, as the next
// step begins at the start anyway.
void Animator::Restart() {
    for (size_t layer = 0; layer < _playheads.size(); ++layer) {
        Jump(_playheads[layer], _graph->layers[layer].Find(_graph->layers[layer].start), 0);
    }
}

// The name is taken by value because the coroutine reads it long after the call. A looping state
// ends the wait after one round too, since normalizedTime counts on past 1; an unknown state ends
// it at once unless the layer is already in a state of that name.
Routine Animator::PlayToEnd(std::string state, int layer) {
    SetEnabled(true);
    Play(state, layer);
    Update(0);
    co_await While([&] {
        const AnimatorStateInfo current = CurrentState(layer);
        return IsActiveAndEnabled() && current.IsName(state) && current.normalizedTime < 1;
    });
}

void Animator::Update(float seconds) {
    // Callbacks run from here on. They may play, update, deactivate or change the graph, which empties the playheads.
    const auto graph = _graph;
    PreparePlayheads();
    for (size_t layer = 0; layer < _playheads.size(); ++layer) {
        // With an infinite speed, 0 * speed would be NaN, so a step of 0 is passed on as it is.
        Advance(layer, seconds == 0 ? 0 : seconds * _speed);
    }
    ApplyPose();
}

void Animator::WhenDisabled() {
    if (!Owner().ActiveInHierarchy()) {
        _playheads.clear();
        _parameters.clear();
    }
}

// Replaces the whole record, which also clears isTrigger; SetTrigger sets it again on the returned
// reference. That reference holds only until the next new parameter, which may move the vector's
// contents.
Animator::Parameter& Animator::Set(AnimatorName parameter, double value) {
    const auto found = std::ranges::find(_parameters, parameter.hash, &Parameter::hash);
    Parameter& stored = found == _parameters.end() ? _parameters.emplace_back() : *found;
    return stored = {parameter.hash, value};
}

Animator::Parameter Animator::Get(AnimatorName parameter) const {
    const auto found = std::ranges::find(_parameters, parameter.hash, &Parameter::hash);
    return found == _parameters.end() ? Parameter() : *found;
}

// Never fails: without a state or clip it gives an empty clip of one second. Overrides are tried
// in the order of their names, so for a state "run" with a clip "hop", an override of "hop" wins
// over one of "run".
const AnimationClip& Animator::ClipOf(const AnimatorState* state) const {
    static const AnimationClip rest;
    if (!state || !state->clip) {
        return rest;
    }
    for (const auto& [name, clip] : _overrides) {
        if (clip && (name == state->name || name == state->clip->AssetName())) {
            return *clip;
        }
    }
    return *state->clip;
}

void Animator::PreparePlayheads() {
    if (_graph && _playheads.empty()) {
        for (const AnimatorLayer& layer : _graph->layers) {
            Jump(_playheads.emplace_back(), layer.Find(layer.start), 0);
        }
    }
}

// Starts a play without running any callback; behaviours notice it later by the changed number. A
// place of 0.5 in a clip of 2 seconds gives the time 1, while a negative or non-finite place gives
// 0. Numbers are never reused within an animator, so playheads that were cleared and rebuilt are
// not mistaken for the old ones.
void Animator::Jump(Playhead& playhead, const AnimatorState* state, float normalizedTime) {
    const float length = PlaySpan::Step(0, 0, ClipOf(state).length, false).length;
    playhead.state = state;
    playhead.time = std::isfinite(normalizedTime) ? std::max(0.0, double{normalizedTime} * length) : 0;
    playhead.plays = ++_plays;
    _poseIsStale = true;
}

void Animator::Advance(size_t layer, float seconds) {
    // Enters a state chosen since the last step before its time moves. The hooks may empty the
    // playheads, hence the check that follows.
    RunBehaviours(layer);
    if (layer >= _playheads.size()) {
        return;
    }
    Playhead& playhead = _playheads[layer];
    const int play = playhead.plays;
    const AnimationClip& clip = ClipOf(playhead.state);
    const PlaySpan span = PlaySpan::Step(playhead.time, seconds, clip.length, clip.loop);
    playhead.time = span.to;
    // A clip that has played to its end and does not loop shows its last pose and fires no more events; with nothing
    // to leave for and nothing still to enter or to pose, the rest of the step would change nothing but the time.
    const bool showsItsEnd = clip.holdsPose || (playhead.shown == playhead.state && playhead.shownTime == span.Place());
    if (!clip.loop && span.from >= span.length && showsItsEnd && !_poseIsStale &&
        playhead.enteredAtPlay == playhead.plays && (!playhead.state || playhead.state->transitions.empty()) &&
        _graph->layers[layer].fromAnyState.empty()) {
        return;
    }
    Show(playhead);

    // Looks the playhead up afresh, because a callback may have emptied the vector or started
    // another play.
    const auto stillPlays = [&] { return layer < _playheads.size() && _playheads[layer].plays == play; };
    if (!clip.events.empty() && span.to > span.from) {
        // Receivers of events should find the nodes posed for this moment. Posing can itself run
        // hooks, so the play is checked again before firing. A span that runs backwards fires
        // nothing.
        ApplyPose();
        if (stillPlays()) {
            FireEvents(layer, span);
        }
    }
    if (stillPlays()) {
        TakeOpenTransition(layer);
    }
    // Leaves the old state and enters the new one within the same step if a transition was taken.
    RunBehaviours(layer);
}

// Each pass either leaves or enters. Going from A to B, the first pass calls WhenLeft on A's
// behaviours, the second records B and calls WhenEntered, and the third finds both numbers equal
// and returns. If A's hook plays C meanwhile, the second pass enters C and B is never entered.
// Changes beyond the limit wait for the next call.
void Animator::RunBehaviours(size_t layer) {
    for (int change = 0; change < MostChangesInOneStep && layer < _playheads.size(); ++change) {
        Playhead& playhead = _playheads[layer];
        if (playhead.enteredAtPlay == playhead.plays) {
            return;
        }
        const AnimatorState* left = std::exchange(playhead.entered, nullptr);
        if (!left) {
            // Recorded before the hooks run, so that a Play from WhenEntered shows up as a newer
            // number on the next pass.
            playhead.entered = playhead.state;
            playhead.enteredAtPlay = playhead.plays;
            Show(playhead);
        }
        if (const AnimatorState* state = left ? left : playhead.state) {
            for (const auto& behaviour : state->behaviours) {
                left ? behaviour->WhenLeft(*this) : behaviour->WhenEntered(*this);
            }
        }
    }
}

// Notes what the layer is to show and marks the pose stale only if that differs from before. A
// clip that holds the pose leaves shown and shownTime alone, so ApplyPose goes on using the
// earlier state.
void Animator::Show(Playhead& playhead) {
    const AnimationClip& clip = ClipOf(playhead.state);
    if (!clip.holdsPose) {
        const float time = PlaySpan::Step(playhead.time, 0, clip.length, clip.loop).Place();
        const bool showsAnother = playhead.shown != playhead.state;
        _poseIsStale |= showsAnother || (playhead.shownTime != time && !clip.tracks.empty());
        playhead.shown = playhead.state;
        playhead.shownTime = time;
        if (showsAnother && playhead.state) {
            if (const auto& listener = FirstPoseListener()) {
                listener(*this, playhead.state->name);
            }
        }
    }
}

// Walks the clip's events once for each cycle touched. In a loop of 1 second, a span from 0.9 to
// 2.1 touches cycles 0 to 2, and an event at 0.5 fires once, at 1.5.
void Animator::FireEvents(size_t layer, const PlaySpan& span) {
    const int play = _playheads[layer].plays;
    const AnimationClip& clip = ClipOf(_playheads[layer].state);
    // An event may override this clip and so release its last owner while the loop still reads it.
    const auto keptWhileItFires = clip.weak_from_this().lock();
    for (long cycle = span.FirstCycle(); cycle <= span.LastCycle(); ++cycle) {
        for (const ClipEvent& event : clip.events) {
            // An event that starts another play cancels the remaining events of this one.
            if (layer >= _playheads.size() || _playheads[layer].plays != play) {
                return;
            }
            if (span.Passes(event.time, cycle)) {
                Send(event, Owner());
            }
        }
    }
}

// An exit time of 0.75 in a clip of 2 seconds is reached at 1.5. Time counts on past the end, so
// it stays reached in later rounds of a loop. Without conditions, the exit time alone decides.
bool Animator::IsOpen(const StateTransition& transition, const Playhead& playhead) const {
    return playhead.time >= double{transition.exitTime} * ClipOf(playhead.state).length &&
           std::ranges::all_of(transition.conditions, [&](const TransitionCondition& condition) {
               return Holds(condition, Get(condition.parameter).value);
           });
}

void Animator::TakeOpenTransition(size_t layer) {
    const AnimatorLayer& states = _graph->layers[layer];
    Playhead& playhead = _playheads[layer];
    const auto isTrigger = [&](const TransitionCondition& condition) { return Get(condition.parameter).isTrigger; };
    const auto tryToTake = [&](const StateTransition& transition) {
        if (!IsOpen(transition, playhead)) {
            return false;
        }
        // Triggers are used up only by the transition that is taken; one that fails to open leaves
        // them set for others.
        for (const TransitionCondition& condition : transition.conditions) {
            if (isTrigger(condition)) {
                ResetTrigger(condition.parameter);
            }
        }
        // If no state has that name, Find gives null and the layer rests.
        Jump(playhead, states.Find(transition.to), 0);
        return true;
    };
    for (const StateTransition& transition : states.fromAnyState) {
        const bool restarts = playhead.state && playhead.state->name == transition.to;
        if ((!restarts || std::ranges::any_of(transition.conditions, isTrigger)) && tryToTake(transition)) {
            return;
        }
    }
    for (size_t index = 0; playhead.state && index < playhead.state->transitions.size(); ++index) {
        if (tryToTake(playhead.state->transitions[index])) {
            return;
        }
    }
}

void Animator::ApplyPose() {
    // A node that the pose switches on may play this animator from its hooks; that pose follows this one.
    if (_isPosing) {
        return;
    }
    // Setting a property can run hooks that call Update. A nested pose would change the channels
    // that Pose::Apply is walking, so it returns early and leaves the pose stale for another round
    // here.
    _isPosing = true;
    for (int change = 0; change < MostChangesInOneStep && !_playheads.empty() && _poseIsStale; ++change) {
        // Cleared before posing, so that a change made by a hook during Apply sets it again.
        _poseIsStale = false;
        // Layers are added in graph order, each folding its tracks into the result of those before
        // it.
        for (const Playhead& playhead : _playheads) {
            _pose.Add(Owner(), ClipOf(playhead.shown), playhead.shownTime);
        }
        _pose.Apply(Owner());
    }
    _isPosing = false;
}

} // namespace Engine
