#pragma once

#include "Prelude.h"
#include "masterdata/enums/StoryEnums.h"
#include "masterdata/quest/QuestRows.h"

namespace Tamsel {

/// One row of a story, as the player runs it.
struct ScenarioDto {
    int StoryId = 0;
    int SequenceId = 0; ///< From 1, without gaps: the row at index i is number i + 1.
    ScenarioCommand Command{};
    // Empty where the row has none.
    std::string Value1;
    std::string Value2;
    std::string Value3;
    std::string Value4;
    std::string Value5;
    std::string Value6;
    std::string Voice;
    std::string Text; ///< Its line breaks are real ones.
};

/// A speaker that rows name by id.
struct ScenarioCharacterDto {
    /// The type's name is read whatever its letter case.
    ScenarioCharacterDto(std::string id, std::string name, std::string_view type, std::string nickname);

    std::string Id;
    std::string Name;
    ScenarioCharacterType Type = ScenarioCharacterType::None;
    std::string Nickname; ///< Shown with the name in cut scenes.
};

/// What the book factory hands over.
struct ScenarioBookListenerState {
    bool HasError = false;                       ///< A load failed and the built-in script stands in.
    std::shared_ptr<const RefQuestMaster> Quest; ///< The story quest of the ids given, if the tables have it.
    std::vector<ScenarioDto> Scenarios;
    std::vector<ScenarioCharacterDto> Characters;
};

} // namespace Tamsel
