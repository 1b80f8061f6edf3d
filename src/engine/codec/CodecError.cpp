/*
 * Grows an error's path from the inside out and rebuilds the message at each step.
 */
#include "engine/codec/CodecError.h"

#include <fmt/core.h>

namespace Engine {

void CodecError::WithinMember(std::string_view name) {
    Within(std::string(name));
}

void CodecError::WithinElement(size_t index) {
    Within(fmt::format("[{}]", index));
}

void CodecError::Within(std::string step) {
    // `[3]` put before `rarity` gives `[3].rarity`.
    _path = step + (_path.empty() || _path.starts_with('[') ? "" : ".") + _path;
    _message = fmt::format("{}: {}", _path, _problem);
}

} // namespace Engine
