/*
 * Carries a quest from its opening to its rewards: opening a stage, continuing a battle, ending a
 * quest, skipping the tutorial and taking over the result of a battle with others. A won quest is
 * stored in a fixed order: rewards, then growth, then a reset of the models, and only then the
 * callback. AdvanceQuest, the last step of the rewards, moves the player to the next quest and
 * remembers the one before.
 */
#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserDataServices.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/operations/Answers.h"
#include "userdata/operations/QuestStart.h"

#include <cmath>

namespace Tamsel {

using UserDataRequest::Send;

namespace {

// Called only after the containers are written, since a reset before that would come too early for
// the new contents.
void ResetAllModels() {
    PossessorEquipment::Instance().Reset();
    PossessorCharacter::Instance().Reset();
}

} // namespace

// Replaces the item counts from the answer before the callback, which gets false if there was no
// answer.
Routine UserData::QuestContinue(Action<bool> callback) {
    co_await Send<QuestContinuityResponse>([](INetworkManager& api, auto reply) { api.ContinueBattle({}, reply); },
                                           [this, callback](auto answer) {
                                               if (answer) {
                                                   _itemHaves.SetAll(answer->UserItems);
                                               }
                                               callback(answer != nullptr);
                                           });
}

Routine UserData::QuestClear(QuestEndRequest request, OnResult<UserQuestEndResponse> callback) {
    co_await Send<UserQuestEndResponse>(
        [request](INetworkManager& api, auto reply) { api.EndQuest<UserQuestEndResponse>(request, reply); },
        [this, request, callback](auto answer) {
            // Whether the quest was won is read from the request, not from the answer. For any
            // other status the callback still gets the answer, but nothing is stored or tracked.
            const bool isWon = request.Status == ProgressStatus::Cleared || request.Status == ProgressStatus::Complete;
            if (!answer || !isWon) {
                callback(answer);
                return;
            }
            StoreQuestRewards(*answer);
            // Has to follow the rewards: a machina won in this quest is in the list only after
            // StoreQuestRewards, and its experience is set here.
            StoreQuestGrowth(*answer);
            ResetAllModels();
            callback(answer);
            AdjustWrapper::TrackEventQuestClear(request.QuestId);
            TapjoyWrapper::TrackEventQuestClearNewUser(request.QuestId);
        });
}

// Gives the rewards of a finished quest without the growth part. The callback has no argument and
// runs even when the skip failed, so the caller cannot tell the two apart from it.
Routine UserData::SkipTutorial(Action<> callback) {
    co_await Send<UserQuestEndResponse>(
        [](INetworkManager& api, auto reply) { api.SkipTutorial<UserQuestEndResponse>(reply); },
        [this, callback](auto answer) {
            if (answer) {
                StoreQuestRewards(*answer);
                ResetAllModels();
                TutorialManager::Instance()->Clear(TutorialId::ResonanceBoard);
                TutorialManager::Instance()->Clear(TutorialId::PrologueEnd);
            }
            callback();
        });
}

void UserData::StoreQuestRewards(const UserQuestEndResponse& answer) {
    _pcHaves.SetAll(answer.PCAdd);
    _dressHaves.AddAll(answer.AddUserDresses);
    _equipHaves.SetAll(answer.AddEquips);
    _machinasList.SetAll(answer.AddGroupMachinas);
    StoreItemsAndEmblems(answer.Items);
    AdvanceQuest(answer.CurrentQuest);
}

void UserData::StoreQuestGrowth(const UserQuestEndResponse& answer) {
    if (answer.UserExp) {
        // The whole part of AfterRatio is the level: 12.75 gives level 12.
        UserLevel = static_cast<int16_t>(std::floor(answer.UserExp->AfterRatio));
    }
    // The pointer is null when the answer has no machina experience or the list finds no such
    // machina; both cases are skipped.
    if (const auto machina = answer.MachinaExp ? _machinasList[answer.MachinaExp->GroupMachinaId] : nullptr) {
        // AfterExp is the new total, since UpdateExp overwrites: a machina at 100 with an AfterExp
        // of 140 ends at 140, not 240.
        machina->UpdateExp(answer.MachinaExp->AfterExp);
    }
    if (answer.Proficiency) {
        for (const auto& [characterId, gauge] : answer.Proficiency->Party) {
            _proficiencys.Set(characterId, gauge.AfterExp);
        }
    }
}

void UserData::AdvanceQuest(const std::shared_ptr<UserCurrentQuestDataResponse>& quest) {
    // An answer without a usable next quest leaves both the current and the remembered quest
    // untouched.
    if (!quest || quest->GroupId <= 0) {
        return;
    }
    // One step sets the new quest and keeps the old: going from A to B leaves B as current and A
    // in BeforeNewQuest. The map lookup after it serves only the log.
    _tempData.BeforeNewQuest = std::exchange(_currentQuest, quest);
    if (const Row<WorldMapMaster> map = QuestMasterItemEx::GetMap(NextQuest())) {
        Log::Debug("CurrentQuest : Type={} QuestId={}", EnumName(map->MapType), quest->QuestId);
    }
}

void UserData::OpenStage(const OpenStageRequest& request, OnResult<StageResponse> callback) {
    const std::shared_ptr<INetworkManager> api = UserDataRequest::Api();
    if (!api) {
        return;
    }
    api->OpenStage(request, Bind(this, [this, callback](std::shared_ptr<StageResponse> answer) {
                       if (!Answered(answer)) {
                           UserDataServices::SetNowLoading(false);
                           // On failure the callback is not called, so the loading display is
                           // switched off here. On success it is left as it is.
                           return;
                       }
                       _itemHaves.SetAll(answer->Items);
                       callback(answer);
                   }));
}

// Sends nothing: the result has already arrived and is only stored. A null result changes nothing.
Routine UserData::UpdateMultiResultResponse(std::shared_ptr<const UserMultiResultResponse> response) {
    co_await UserDataRequest::GraceFrame();
    if (!response) {
        co_return;
    }
    // The rank that a won battle raised is the header's too, as after a quest of one's own: the result's rank-up
    // window and the headers that follow read the same level.
    if (response->UserExp) {
        UserLevel = static_cast<int16_t>(std::floor(response->UserExp->AfterRatio));
    }
    _equipHaves.SetAll(response->UserEquipItem);
    _itemHaves.SetAll(response->NewItems);
    // The models are renewed only when equipment came in; new item counts alone leave them as they
    // are.
    if (!response->UserEquipItem.empty()) {
        PossessorEquipment::Instance().Reset();
        PossessorCharacter::Instance().Refresh();
    }
}

} // namespace Tamsel
