#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/StoryEnums.h"

#include <string>

namespace Tamsel {

/// One step of a story.
struct ScenarioMaster {
    int StoryId = 0;
    int SequenceId = 0;
    ScenarioCommand Command{};
    std::string Value1;
    std::string Value2;
    std::string Value3;
    std::string Voice;
    std::string Text;

    RECORD(ScenarioMaster, StoryId, SequenceId, Command, Value1, Value2, Value3, Voice, Text);
};

/// A sound that a stage's stories need.
struct ScenarioResourceMapMaster {
    int ChapterId = 0;
    int StageId = 0;
    std::string SoundName;

    RECORD(ScenarioResourceMapMaster, ChapterId, StageId, SoundName);
};

} // namespace Tamsel
