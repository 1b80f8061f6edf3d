#pragma once

#include "Prelude.h"
#include "app/scene/SceneID.h"
#include "masterdata/enums/StoryEnums.h"

namespace Tamsel {

/// A screen that the player is sent to for as long as a condition holds.
struct SceneTransitionMaster {
    int Id = 0;

    /// Lower ones are tried first.
    int Priority = 0;
    SceneID Scene = SceneID::None;
    SceneTransitionConditionType ConditionType{};

    /// The name of a TutorialId, or a quest's id.
    std::string Value;

    RECORD(SceneTransitionMaster, Id, Priority, Scene, ConditionType, Value);
};

/// The rows that lead a new player through the tutorial quests.
class SceneTransitionMasterTable final : public Asset {
    DESCRIBED(SceneTransitionMasterTable, Asset);

public:
    /// The enabled row of the lowest priority, the earliest among equals; null when none is enabled.
    const SceneTransitionMaster* FirstEnabled() const;

    std::vector<SceneTransitionMaster> Masters;
};

namespace SceneTransitionMasterManager {

/// The shipped table.
std::shared_ptr<SceneTransitionMasterTable> Table();

} // namespace SceneTransitionMasterManager

namespace SceneTransitionMasterEx {

/// Throws for a value that does not suit the row's type.
bool Enabled(const SceneTransitionMaster& row);

} // namespace SceneTransitionMasterEx
} // namespace Tamsel
