#pragma once

#include "engine/audio/SampleStream.h"

#include <memory>
#include <string>

namespace Engine {

struct Cue;

/// Decodes `wave` as it is played, and loops if the cue does. Null when no decoder is to be had.
std::unique_ptr<SampleStream> OpenCueStream(const Cue& cue, std::string wave);

} // namespace Engine
