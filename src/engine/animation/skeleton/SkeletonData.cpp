/*
 * Finds the bones and slots of a figure by name, searching the lists from front to back.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// Where names repeat, the first entry wins and later ones cannot be reached by name.
template <class Named> std::optional<size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

} // namespace

DESCRIBE(SkeletonData) {
    FIELDS(bones, slots, motions);
}

std::optional<size_t> SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

std::optional<size_t> SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

} // namespace Engine
