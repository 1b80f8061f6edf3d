#pragma once

#include "pack/core/Job.h"

namespace Pack {

/// Emits a sound or movie file for each way that `deliver` names: "shipped", "download" (the default) or a list of
/// both. `folder` is "Sounds" or "Movies". Downloads end up in their family's list, and shipped files in the list of
/// those that the game extracts.
void EmitExternalFile(Job& job, const Doc& deliver, std::string_view folder, const std::string& name,
                      const std::string& bytes);

} // namespace Pack
