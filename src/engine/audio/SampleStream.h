#pragma once

#include <cstdint>
#include <span>

namespace Engine {

/// Frames a second of everything that is played.
inline constexpr int SampleRate = 48000;

/// Sound that is produced as it is played. Once it plays, it is read on the output's own thread.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    /// 1 or 2.
    virtual int Channels() const = 0;

    /// Fills `samples` with whole interleaved frames and says how many samples it wrote: fewer only at the end.
    virtual size_t Read(std::span<int16_t> samples) = 0;
};

} // namespace Engine
