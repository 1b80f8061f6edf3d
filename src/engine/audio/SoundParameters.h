#pragma once

#include <map>
#include <string>

namespace Engine {

/// What a source asks of the sound that it plays.
struct SoundParameters {
    float volume = 1;
    float pan = 0;
    bool paused = false;

    /// A control that was never set has no effect.
    std::map<std::string, float> controls;
};

} // namespace Engine
