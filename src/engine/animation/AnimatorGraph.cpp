/*
 * Describes the graph for reflection and finds states by the hash of their names; of several that
 * match, the first wins.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(StateBehaviour) {}

DESCRIBE(AnimatorGraph) {
    FIELDS(layers);
}

const AnimatorState* AnimatorLayer::Find(AnimatorName name) const {
    const auto found = std::ranges::find(states, name.hash, [](auto& state) { return AnimatorName::Hash(state.name); });
    return found == states.end() ? nullptr : &*found;
}

} // namespace Engine
