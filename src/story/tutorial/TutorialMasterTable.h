#pragma once

#include "Prelude.h"
#include "app/scene/SceneIDFwd.h"
#include "masterdata/enums/StoryEnums.h"

namespace Tamsel {

/// Which guide may run in which scene, and when.
struct TutorialMaster {
    int Id = 0;
    SceneID Scene{};
    int Priority = 0; ///< The lowest runs first.
    int GuideId = 0;
    TutorialConditionType ConditionType{};
    std::string ConditionValue;

    RECORD(TutorialMaster, Id, Scene, Priority, GuideId, ConditionType, ConditionValue);
};

/// All guides.
class TutorialMasterTable : public Asset {
    DESCRIBED(TutorialMasterTable, Asset);

public:
    std::vector<TutorialMaster> Masters;
};

namespace TutorialMasterManager {

/// Loaded on first use.
const TutorialMasterTable& Table();

/// Plays these rows in place of the shipped ones until the next run, as a tool or a test of the guides may.
void Use(std::shared_ptr<const TutorialMasterTable> rows);

} // namespace TutorialMasterManager

} // namespace Tamsel
