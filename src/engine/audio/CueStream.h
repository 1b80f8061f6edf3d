#pragma once

#include "engine/audio/SampleStream.h"

#include <memory>
#include <string_view>

namespace Engine {

struct Cue;

/// Decodes `wave` as it is played, and loops if the cue does; `owner` keeps its bytes, if they need keeping. Null when
/// no decoder is to be had.
std::unique_ptr<SampleStream> OpenCueStream(const Cue& cue, std::shared_ptr<const void> owner, std::string_view wave);

} // namespace Engine
