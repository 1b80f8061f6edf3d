#pragma once

#include "story/tutorial/TutorialMasterTable.h"
#include "util/arguments/ParamArguments.h"

namespace Tamsel::TutorialConditionChecker {

/// The key under which a guide that follows the first clear of a quest is recorded as shown.
inline constexpr char FirstClearKeyFormat[] = "firstcleartutrial{0}";

/// Whether the row has nothing to show in that scene. Throws for a value that does not fit its condition.
bool IsClear(const TutorialMaster& master, SceneID scene, const ParamArgumentsPtr& args);

} // namespace Tamsel::TutorialConditionChecker
