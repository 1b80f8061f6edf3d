#pragma once

namespace Engine {

inline constexpr const char* Version = "1.0.0";

} // namespace Engine
