/*
 * Bends a voice's shape by one control: the gain, speed and brightness of the two points around
 * the value are blended and multiplied in, so several controls add their effects up.
 */
#include "engine/audio/AudioConfiguration.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace Engine {

void AudioConfiguration::ApplyControl(const std::string& name, float value, VoiceShape& shape) const {
    const auto control = controls.find(name);
    if (control == controls.end() || control->second.empty()) {
        return;
    }
    const std::vector<ControlPoint>& points = control->second;
    const auto next = std::ranges::find_if(points, [&](const ControlPoint& point) { return point.value >= value; });
    // Before the first point or past the last, both ends are that same point. Between points of
    // gain 1 at value 0 and 0.5 at 10, a value of 4 gives t = 0.4 and a gain of 0.8.
    const ControlPoint& above = next == points.end() ? points.back() : *next;
    const ControlPoint& below = next == points.begin() ? above : *std::prev(next);
    const float t = Math::InverseLerp(below.value, above.value, value);
    shape.gain *= Math::Lerp(below.gain, above.gain, t);
    shape.speed *= Math::Lerp(below.speed, above.speed, t);
    shape.brightness *= Math::Lerp(below.brightness, above.brightness, t);
}

} // namespace Engine
