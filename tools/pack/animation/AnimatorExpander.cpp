// Turns `Animator: {In: pop-in 0.2}` into a graph. docs/animation.md describes the format.

#include "engine/reflect/Describe.h"
#include "pack/animation/ClipReader.h"
#include "pack/core/Extensions.h"
#include "pack/core/Inheritance.h"
#include "pack/nodes/NodeDraft.h"

namespace Pack {
namespace {

using namespace Engine;

// Both WithBase and the step at the end of the file use this name, so shared graphs are looked up
// under the kind that they are checked as.
constexpr const char* SharedGraphs = "animators";

/// The state that play modules play unless they are told another.
constexpr const char* LoneState = "Action";
// These keys stand in the same map as the states. LayersOf takes them out, or they would be read
// as states, and ExpandAnimator copies them onto the component.
constexpr const char* ComponentFields[] = {"enabled", "speed", "realTime"};

/// A map of states and the other keys, with the graph that it uses beneath it.
Doc Complete(const Doc& written, Job& job) {
    // A bare clip or a list of clips becomes a graph with a single state: `pop-in 0.2` reads as
    // `{start: Action, Action: pop-in 0.2}`. It has no base to look up.
    if (written.IsScalar() || written.IsList()) {
        return Doc::Map({{"start", LoneState}, {LoneState, written}}).At(written.Where());
    }
    return WithBase(written, SharedGraphs, job);
}

/// The first layer is the map itself, without what is not about it.
std::vector<Doc> LayersOf(Doc animator) {
    // With `layers` and the component's fields taken out, what is left in the map is `start` and
    // the states, which is the form ExpandLayer expects of a layer.
    std::vector<Doc> layers = animator.Take("layers").Items();
    std::ranges::for_each(ComponentFields, [&](const char* field) { animator.Take(field); });
    layers.insert(layers.begin(), animator);
    return layers;
}

Doc ToDoc(const std::vector<StateTransition>& transitions) {
    return Doc::From(TypeOf<std::vector<StateTransition>>(), &transitions);
}

// Once `start` is taken, the remaining keys are all state names. The names in `start` and in the
// exits have to be states of this same layer, as requireState looks nowhere else.
Doc ExpandLayer(Doc layer, ClipReader& reader) {
    const Doc start = layer.Take("start");
    const auto requireState = [&](const std::string& name, const Doc& place) {
        if (!layer.Has(name)) {
            place.Refuse("this layer has no state '{}'", name);
        }
    };
    if (start) {
        requireState(start.Text(), start);
    }
    Doc states = Doc::List();
    std::vector<StateTransition> fromAnyState;
    for (const auto& [name, written] : layer.Entries()) {
        const Doc fields = written.IsMap() ? written : Doc::Map({{"clip", written}});
        fields.AllowOnly({"clip", "behaviours"});
        const ClipDraft clip = reader.Read(fields["clip"]);
        for (const StateTransition& exit : clip.exits) {
            requireState(exit.to, written);
        }
        // A `when` is written on the state that it leads to, and the reader does not know that
        // state's name, so `to` is filled in here. `Hit: wait 1 + when hurt` gives a transition to
        // Hit from any state.
        for (const StateTransition& entry : clip.entries) {
            fromAnyState.emplace_back(entry).to = name;
        }
        const Doc behaviours = fields["behaviours"];
        const Doc state = Doc::Map({{"name", name},
                                    {"clip", clip.ToFields()},
                                    {"transitions", ToDoc(clip.exits)},
                                    {"behaviours", behaviours.IsMap() ? Doc::List({behaviours}) : behaviours}});
        states.Append(state.At(written.Where()));
    }
    return Doc::Map({{"start", start.TextOr("")}, {"states", states}, {"fromAnyState", ToDoc(fromAnyState)}});
}

// One reader serves all the layers, so the stock clips are read at most once for an animator.
// Targets are looked up from the node that the job is working on.
Doc ExpandAnimator(const Doc& written, Job& job) {
    const Doc animator = Complete(written, job);
    const NodeClipTargets targets(*job.CurrentNode());
    ClipReader reader(job, targets);
    Doc layers = Doc::List();
    for (const Doc& layer : LayersOf(animator)) {
        layers.Append(ExpandLayer(layer, reader));
    }
    Doc fields = Doc::Map({{"graph", Doc::Map({{"layers", layers}})}});
    for (const char* field : ComponentFields) {
        if (animator.Has(field)) {
            fields.Set(field, animator[field]);
        }
    }
    return fields;
}

// The names come from the keys alone and no clip is read. A node without an Animator gives
// nullopt, which is not the same as an empty list. A name used in two layers is listed twice.
StateLister::States ListStates(const NodeDraft& node, Job& job) {
    if (!node.Has("Animator")) {
        return std::nullopt;
    }
    std::vector<std::string> states;
    for (Doc layer : LayersOf(Complete(node.Components()["Animator"], job))) {
        layer.Take("start");
        std::ranges::transform(layer.Entries(), std::back_inserter(states), &Doc::Entry::first);
    }
    return states;
}

/// A shared graph makes no asset, and its names mean something only where it is used.
void CheckSharedGraph(Job& job) {
    Complete(job.Document(), job);
}

// These objects exist for what their constructors do with the functions; nothing else here refers
// to them.
const Expander expander("Animator", &ExpandAnimator);
const StateLister lister(&ListStates);
const Step step({.kind = SharedGraphs, .extension = ".yaml", .run = &CheckSharedGraph});

} // namespace
} // namespace Pack
