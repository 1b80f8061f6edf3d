#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The 32 layers by which cameras and rays choose nodes. A name gets its number when it is first used, so numbers
/// are never stored. Layer 0 is "Default".
namespace Engine::Layers {

int FromName(std::string_view name);
std::string NameOf(int layer);

inline uint32_t MaskOf(std::string_view name) {
    return 1u << FromName(name);
}

} // namespace Engine::Layers
