/*
 * Queries lock the weak reference anew, so a handle may outlive its sound.
 */
#include "engine/audio/AudioPlayback.h"

#include "engine/audio/Mixer.h"

namespace Engine {

AudioPlayback::Status AudioPlayback::GetStatus() const {
    const auto sound = _sound.lock();
    if (!sound) {
        return Status::Removed;
    }
    // A sound paused after it has begun still reads as playing, because its seconds have left 0.
    return sound->parameters.paused && sound->seconds == 0 ? Status::Preparing : Status::Playing;
}

double AudioPlayback::Seconds() const {
    const auto sound = _sound.lock();
    return sound ? sound->seconds : 0;
}

std::string AudioPlayback::CueName() const {
    const auto sound = _sound.lock();
    return sound ? sound->cue.name : std::string();
}

void AudioPlayback::Stop() const {
    if (const auto sound = _sound.lock()) {
        Mixer::Current().Stop(*sound);
    }
}

} // namespace Engine
