/*
 * Plays the choice sound and sends the quest to its next scene. The record's kind decides between
 * battle and story, and only a story needs a table row. The caller must pass a quest that isn't
 * null.
 */
#include "outgame/map/model/QuestHandOver.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "sound/SeManager.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Map {

void HandOverQuest(const std::shared_ptr<QuestDto>& quest, StoryCheck check) {
    if (const Ref<SeManager> sound = SeManager::Instance()) {
        sound->PlayCommon("SE159");
    }
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (quest->QuestType != QuestType::Story) {
        scenes->MoveNextOverlapScene(SceneID::TeamBuild, ParamArguments::Of({{TamselDefine::QuestDto, quest}}), true,
                                     false);
        return;
    }
    const Row<RefQuestMaster> row = QuestDtoEx::MakeQuest(*quest);
    // With SameType, a Story record whose row says Quest stops here; with RowFound it goes on to
    // the story.
    if (!row || (check == StoryCheck::SameType && row->Type != quest->QuestType)) {
        return;
    }
    scenes->MoveNextScene(
        SceneID::LineScenario,
        ParamArguments::Of({{TamselDefine::Scenario, QuestMasterEx::ToLineScenarioParamArguments(row)}}), true);
}

} // namespace Tamsel::Map
