/*
 * Stops what the current mixer plays when this component is destroyed.
 */
#include "engine/audio/AudioRuntime.h"

#include "engine/audio/Mixer.h"
#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(AudioRuntime) {}

void AudioRuntime::WhenDestroyed() {
    Mixer::Current().StopAll();
}

} // namespace Engine
