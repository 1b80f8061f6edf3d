#pragma once

#include "engine/audio/backend/Ffmpeg.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Turns decoded sound of any format into the interleaved 16-bit samples that the output plays.
class Resampler {
public:
    explicit Resampler(int channels);

    /// False when the frame cannot be converted.
    bool Append(const AVFrame& frame, std::vector<int16_t>& samples);

private:
    int _channels;
    Ffmpeg::Owned<SwrContext> _context;
    Ffmpeg::Owned<AVFrame> _converted;
};

} // namespace Engine
