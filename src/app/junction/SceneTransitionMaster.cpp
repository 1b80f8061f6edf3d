/*
 * Finds the transition that applies to the player now. Conditions are evaluated anew at each call,
 * against the tutorial progress or the next quest, and no enabled row gives null.
 */
#include "app/junction/SceneTransitionMaster.h"

#include "app/main/MainServices.h"
#include "engine/assets/Resources.h"
#include "engine/format/Parse.h"
#include "engine/reflect/Describe.h"
#include "masterdata/quest/QuestRows.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserData.h"

namespace Tamsel {

DESCRIBE(SceneTransitionMasterTable) {
    FIELDS(Masters);
}

const SceneTransitionMaster* SceneTransitionMasterTable::FirstEnabled() const {
    const SceneTransitionMaster* first = nullptr;
    for (const SceneTransitionMaster& row : Masters) {
        // The lowest number wins, and a tie keeps the earlier row: with enabled priorities 20, 10,
        // 10 the second row is returned.
        if (SceneTransitionMasterEx::Enabled(row) && (!first || row.Priority < first->Priority)) {
            first = &row;
        }
    }
    return first;
}

std::shared_ptr<SceneTransitionMasterTable> SceneTransitionMasterManager::Table() {
    return Resources::Load<SceneTransitionMasterTable>("Tutorial/SceneTransitionMasterTable");
}

bool SceneTransitionMasterEx::Enabled(const SceneTransitionMaster& row) {
    switch (row.ConditionType) {
    case SceneTransitionConditionType::TutorialNotCleared:
        // Value is text whose meaning depends on the condition: here a TutorialId, below a quest's
        // number.
        return !TutorialManager::Instance()->IsEnd(ParseEnum<TutorialId>(row.Value).value());
    case SceneTransitionConditionType::CurrentQuestId: {
        const int questId = Parse<int>(row.Value);
        const auto current = MainServices::UserData()->NextQuest();
        // Without a next quest the row is disabled.
        return current && current->QuestId == questId;
    }
    default:
        return false;
    }
}

} // namespace Tamsel
