#include "engine/render/Readying.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace Engine::Readying {
namespace {

struct Readied {
    Ref<Node> root;
    int timesDrawn = 0;
};

struct State {
    std::vector<Readied> readied;
    bool drawingUnseen = false;
};

PerRun<State> state;

std::vector<Readied>& Live() {
    std::vector<Readied>& readied = state->readied;
    std::erase_if(readied, [](const Readied& each) { return !each.root; });
    return readied;
}

} // namespace

void Begin(Node& root) {
    if (!IsRoot(root)) {
        Live().push_back({Ref<Node>(&root)});
    }
}

void End(const Node& root) {
    std::erase_if(state->readied, [&](const Readied& each) { return !each.root || each.root.Get() == &root; });
}

bool Any() {
    return !Live().empty();
}

bool IsRoot(const Node& node) {
    return std::ranges::any_of(state->readied, [&](const Readied& each) { return each.root.Get() == &node; });
}

bool IsWithin(const Node& node) {
    return std::ranges::any_of(Live(), [&](const Readied& each) { return node.IsSelfOrBelow(*each.root); });
}

int TimesDrawn(const Node& root) {
    const auto found = std::ranges::find_if(Live(), [&](const Readied& each) { return each.root.Get() == &root; });
    return found == state->readied.end() ? 0 : found->timesDrawn;
}

bool IsDrawingUnseen() {
    return state->drawingUnseen;
}

void SetDrawingUnseen(bool drawing) {
    state->drawingUnseen = drawing;
}

void Drawn() {
    for (Readied& each : Live()) {
        ++each.timesDrawn;
    }
}

} // namespace Engine::Readying
