#pragma once

#include <string_view>

namespace Tamsel {

/// Plays a story's sound of the category named by `category`: its ambience, its music or one of its effects, at the
/// centre. False, playing nothing, for a category that is no story sound's; an unknown name counts as music.
bool PlayStorySound(std::string_view category, std::string_view cueName);

} // namespace Tamsel
