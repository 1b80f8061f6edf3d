#pragma once

#include <string_view>

namespace Tamsel::Pilot {

/// Whether a cue plays now, for `seconds` at least. A cue name that ends in * stands for every cue that begins so.
bool IsPlaying(std::string_view cue, double seconds = 0);

} // namespace Tamsel::Pilot
