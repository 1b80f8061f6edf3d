#pragma once

#include "engine/core/Math.h"
#include "pack/sound/Synthesiser.h"

#include <functional>
#include <string>

namespace Pack {

/// The pictures of a movie, drawn as they are asked for.
struct Footage {
    Engine::Vec2i size;
    int frames = 0;
    int framesPerSecond = 0;

    /// Gives rows of four bytes a pixel (blue, green, red, unused), which need only last until the next call.
    std::function<const uint8_t*(int frame)> draw;
};

/// The bytes of a Matroska file. The same footage and sound always give the same bytes.
std::string WriteMovie(const Footage& footage, const Wave& sound);

} // namespace Pack
