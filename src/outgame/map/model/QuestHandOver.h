#pragma once

#include "Prelude.h"
#include "masterdata/dto/QuestDtos.h"

namespace Tamsel::Map {

/// Which story quests go to the story: any whose row is found, or only those whose row has the record's kind too.
enum class StoryCheck { RowFound, SameType };

/// A quest chosen on a map: a battle pushes team building over the map with the quest, a story replaces every screen
/// by the story scene. A story whose row is missing, or fails the check, goes nowhere; the sound plays all the same.
void HandOverQuest(const std::shared_ptr<QuestDto>& quest, StoryCheck check);

} // namespace Tamsel::Map
