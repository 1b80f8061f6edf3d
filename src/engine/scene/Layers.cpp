/*
 * Numbers layer names in order of first use, from a single table that lasts for the run.
 */
#include "engine/scene/Layers.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine::Layers {
namespace {

constexpr size_t MostLayers = 32;

struct Table {
    std::vector<std::string> names = {"Default"};
};

PerRun<Table> table;

} // namespace

int FromName(std::string_view name) {
    std::vector<std::string>& names = table->names;
    const auto layer = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // A name not in the table gives names.size(), so this throws only for a new name once 32 are
    // taken.
    if (layer == MostLayers) {
        throw std::length_error("no layer is left for " + std::string(name));
    }
    if (layer == names.size()) {
        names.emplace_back(name);
    }
    return static_cast<int>(layer);
}

std::string NameOf(int layer) {
    return static_cast<size_t>(layer) < table->names.size() ? table->names[layer] : "";
}

} // namespace Engine::Layers
