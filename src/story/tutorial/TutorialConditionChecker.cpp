/*
 * Decides whether a tutorial entry has nothing to show in a scene. IsClear picks a test by the
 * entry's condition type, and the helpers answer the opposite question, whether the guide is due,
 * so their results are negated. Without a current user the helpers that need one answer false, and
 * the entry counts as clear.
 */
#include "story/tutorial/TutorialConditionChecker.h"

#include "app/scene/SceneID.h"
#include "app/tips/TutorialTipsCtrl.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "masterdata/quest/QuestRows.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/TamselDefine.h"

#include <algorithm>

namespace Tamsel::TutorialConditionChecker {

namespace {

/// From so many characters on, organising a party is worth automating.
constexpr int AutoOrganizeCharacterCount = 6;

bool IsCurrentQuest(int questId) {
    const std::shared_ptr<UserData> player = UserData::Current();
    const Row<RefQuestMaster> quest = player ? player->NextQuest() : nullptr;
    return quest && quest->QuestId == questId;
}

bool OwnsOnlyIdleMachinas() {
    const std::shared_ptr<UserData> player = UserData::Current();
    return player && player->HasMachinas().Count() > 0 &&
           std::ranges::none_of(player->PartyList().GetDatas(), [&](const auto& party) {
               // A party counts only if its machina is among those owned; an id of 0 means none is
               // set. Owning no machinas at all gives false.
               return party && party->MachinaId > 0 && player->HasMachinas()[party->MachinaId];
           });
}

bool NeedsAutoOrganizeGuide() {
    const std::shared_ptr<UserData> player = UserData::Current();
    return player && player->HasCharacters().Count() >= AutoOrganizeCharacterCount &&
           !TutorialManager::Instance()->IsEnd(TutorialId::AutoOrganize);
}

bool IsFirstVisit(SceneID scene, const ParamArgumentsPtr& args) {
    // Without a character in the arguments, this scene does not count as a first visit, so its
    // guide is not due yet.
    if (scene == SceneID::CharacterDetail && (!args || !(*args)[TamselDefine::Character])) {
        return false;
    }
    return TutorialTipsCtrl::NotYetTutorial(EnumToString(scene));
}

TutorialId StepNamed(const std::string& name) {
    if (const std::optional<TutorialId> step = ParseEnum<TutorialId>(name)) {
        return *step;
    }
    // An unknown name throws instead of counting as clear, so a mistyped condition value does not
    // pass silently.
    throw std::invalid_argument(fmt::format("\"{}\" is not a tutorial step", name));
}

} // namespace

bool IsClear(const TutorialMaster& master, SceneID scene, const ParamArgumentsPtr& args) {
    // Entries of other scenes are clear before their condition value is even parsed.
    if (master.Scene != scene) {
        return true;
    }
    switch (master.ConditionType) {
    case TutorialConditionType::TutorialNotCleared:
        return TutorialManager::Instance()->IsEnd(StepNamed(master.ConditionValue));
    case TutorialConditionType::CurrentQuestId:
        return !IsCurrentQuest(Parse<int>(master.ConditionValue));
    case TutorialConditionType::MachinaNotSetAndCurrentQuestId:
        // Due only when both hold: the quest is the current one, and the machinas owned are all
        // idle.
        return !IsCurrentQuest(Parse<int>(master.ConditionValue)) || !OwnsOnlyIdleMachinas();
    case TutorialConditionType::AutoOrganize:
        return !NeedsAutoOrganizeGuide();
    case TutorialConditionType::FirstTime:
        return !IsFirstVisit(scene, args);
    case TutorialConditionType::CurrentQuestAndFirstTime: {
        const int questId = Parse<int>(master.ConditionValue);
        // The quest id serves twice, for the comparison and for the key that records whether this
        // guide was seen.
        return !IsCurrentQuest(questId) || !TutorialTipsCtrl::NotYetTutorial(Format(FirstClearKeyFormat, questId));
    }
    // A condition type not handled above never holds a tutorial open.
    default:
        return true;
    }
}

} // namespace Tamsel::TutorialConditionChecker
