#pragma once

namespace Tamsel {

/// Which story the story scene plays: the story's id and the group, stage and quest it belongs to. A screen that
/// starts a quest of the story kind passes one under the argument key "Scenario".
struct LineScenarioParamArguments {
    int StoryId = 0;
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
};

} // namespace Tamsel
