#pragma once

namespace Engine {

/// The game's version, the one place that holds it: the version window, the help centre, the device headers and the
/// server's gate all read it from here.
inline constexpr const char* Version = "1.1.0";

} // namespace Engine
