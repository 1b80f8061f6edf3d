// Opening a story quest from wherever the player stands, as the maps do; a BOOK in place of the quest's own plays
// that book for the quest.

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/LineScenarioParamArguments.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "pilot/commands/Login.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Pilot {
namespace {

const Command story("story", "GROUP STAGE QUEST [BOOK]", [](Session& session, Arguments& arguments) {
    const int group = arguments.TakeCount("GROUP");
    const int stage = arguments.TakeCount("STAGE");
    const int questId = arguments.TakeCount("QUEST");
    const std::optional<int> book = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.TakeCount("BOOK"));
    AwaitLogin(session);
    const Row<RefQuestMaster> row = QuestMasterItemEx::Find(group, stage, questId);
    if (!row || row->Type != QuestType::Story) {
        throw Failure("there is no story quest {} {} {}", group, stage, questId);
    }
    LineScenarioParamArguments scenario = QuestMasterEx::ToLineScenarioParamArguments(row);
    scenario.StoryId = book.value_or(scenario.StoryId);
    GameSceneManager::Instance()->MoveNextScene(SceneID::LineScenario,
                                                ParamArguments::Of({{TamselDefine::Scenario, scenario}}), true);
});

} // namespace
} // namespace Tamsel::Pilot
