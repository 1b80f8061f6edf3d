/*
 * Keeps, for each run, the list of nodes drawn unseen with a count of their drawings, and a
 * separate queue of pictures to place. Begin adds a node, Drawn raises the counts of those still
 * alive, and End takes a node out. A node destroyed without End leaves a null reference behind,
 * which the next call that goes through Live clears away.
 */
#include "engine/render/Readying.h"

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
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
    // Weak, so that waiting here does not keep a picture alive.
    std::vector<std::weak_ptr<const Texture>> toPlace;
};

PerRun<State> state;

// Drops entries whose node has gone, so that callers may dereference each root. The result is the
// run's own vector, not a copy.
std::vector<Readied>& Live() {
    std::vector<Readied>& readied = state->readied;
    std::erase_if(readied, [](const Readied& each) { return !each.root; });
    return readied;
}

} // namespace

void Begin(Node& root) {
    // A second Begin keeps the entry and its count.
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

void Place(const std::vector<std::shared_ptr<const Texture>>& pictures) {
    state->toPlace.insert(state->toPlace.end(), pictures.begin(), pictures.end());
}

std::vector<std::shared_ptr<const Texture>> TakePicturesToPlace(int64_t pixels) {
    std::vector<std::weak_ptr<const Texture>>& waiting = state->toPlace;
    std::vector<std::shared_ptr<const Texture>> taken;
    size_t next = 0;
    // With 1000 pixels and pictures of 600 each, two are taken: 400 are left after the first, -200
    // after the second.
    for (; next < waiting.size() && (taken.empty() || pixels > 0); ++next) {
        if (std::shared_ptr<const Texture> picture = waiting[next].lock()) {
            pixels -= static_cast<int64_t>(picture->Size().x) * picture->Size().y;
            taken.push_back(std::move(picture));
        }
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<ptrdiff_t>(next));
    return taken;
}

} // namespace Engine::Readying
