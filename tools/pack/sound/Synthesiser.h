#pragma once

#include "pack/sound/Score.h"

namespace Pack {

/// Rendered sound at the engine's sample rate.
struct Wave {
    int Frames() const { return static_cast<int>(samples.size()) / channels; }

    int channels = 1;

    /// Interleaved.
    std::vector<float> samples;

    /// The frame that follows the last one. What lies before it is heard once, without the echo of the ending.
    std::optional<int> loopStart;
};

/// Renders a score at its standard loudness and level, with headroom. The same score always gives the same wave.
Wave Synthesise(const Score& score);

} // namespace Pack
