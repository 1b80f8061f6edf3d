#pragma once

#include "story/book/ScenarioDto.h"

namespace Tamsel {

/// Loads a story's script book and the shared character table, and finds the quest that the story belongs to. A
/// book or table that cannot be loaded gives way to a short built-in script, so that there is always something to play.
namespace ScenarioBookFactory {

/// The path of a story's book.
std::string BookPath(int storyId);

extern const char CharacterTablePath[];

/// Calls `callBack` once, as its last step.
Routine Create(int storyId, int groupId, int stageId, int questId, Action<ScenarioBookListenerState> callBack);

/// The rows and speakers played in place of a book that cannot be had.
std::vector<ScenarioDto> BuiltInScenarios();
std::vector<ScenarioCharacterDto> BuiltInCharacters();

} // namespace ScenarioBookFactory

} // namespace Tamsel
