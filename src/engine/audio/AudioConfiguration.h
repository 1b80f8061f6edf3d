#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/reflect/Record.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// What a parameter control does at one of its values.
struct ControlPoint {
    float value = 0;
    float gain = 1;
    float speed = 1;
    float brightness = 1;
    RECORD(ControlPoint, value, gain, speed, brightness);
};

/// The contents of a configuration file: the buses that cues are sent to, and the controls that can bend them.
struct AudioConfiguration {
    /// Each bus with its level in the mix, to which the volume that the game sets is applied.
    std::map<std::string, float> buses;

    /// For a bus, the gain that each bus named under it sinks to while one of its cues plays: music under a voice,
    /// so that a line that begins on the music's loudest beat still leaves the mix its headroom.
    std::map<std::string, std::map<std::string, float>> sinks;

    /// Each control with its points by rising value. Between two points the effects are blended.
    std::map<std::string, std::vector<ControlPoint>> controls;

    /// Leaves `shape` alone for an unknown control.
    void ApplyControl(const std::string& name, float value, VoiceShape& shape) const;

    RECORD(AudioConfiguration, buses, sinks, controls);
};

} // namespace Engine
