#pragma once

#include <string>
#include <string_view>

namespace Pack {

class Job;

/// The table under which a sheet declares its cues, so that content which names a cue of it can be checked.
std::string CueRowsOf(std::string_view sheet);

/// The sheet from which the music manager plays a category ("COMMON", "BATTLE"), as the sound system's template sets
/// it up. Refuses a category that the template gives no sheet.
std::string MusicSheetOf(Job& job, std::string_view category);

} // namespace Pack
