#pragma once

#include "engine/audio/SampleStream.h"

#include <memory>
#include <vector>

namespace Engine {

/// How one playing sound is shaped.
struct VoiceShape {
    float gain = 1;
    float speed = 1;

    /// The share of the high frequencies that is kept.
    float brightness = 1;

    /// Degrees; negative is left.
    float pan = 0;
    bool paused = false;

    bool operator==(const VoiceShape&) const = default;
};

/// Where sound goes. A voice is forgotten once it has run out, and an unknown voice is ignored.
class AudioOutput {
public:
    using VoiceId = uint32_t;
    static constexpr VoiceId NoVoice = 0;

    /// The system's default device, or null when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();

    /// An output that plays only as far as Listen asks.
    static std::unique_ptr<AudioOutput> OpenLoopback();

    virtual ~AudioOutput() = default;

    virtual VoiceId Start(std::unique_ptr<SampleStream> stream, const VoiceShape& shape) = 0;
    virtual void Reshape(VoiceId voice, const VoiceShape& shape) = 0;
    virtual void FadeOut(VoiceId voice, float seconds) = 0;

    /// The next frames of a loopback output, left and right in turn. A device gives none.
    virtual std::vector<float> Listen(int frames) = 0;
};

} // namespace Engine
