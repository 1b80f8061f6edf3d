/*
 * Takes a finished quest's result, shows it and moves on to the next screen with what that screen
 * needs. ReadyScene turns the given arguments, or a sample when there are none, into ResultDto and
 * hands it to the result controller. StartScene then runs Proc, which plays the clear effect,
 * plays the result pages and requests the move, each after the one before has ended. DisposeScene
 * stops whatever of this is still running.
 */
#include "battle/presentation/result/ResultScene.h"

#include "api/records/CurrentQuestRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/presentation/result/ResultController.h"
#include "battle/realtime/WsController.h"
#include "engine/core/Random.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "sound/voices/CharacterVoiceController.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/TamselDefine.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/EffectHitNotifier.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(ResultParam) {
    FIELDS(args, questKey);
}

DESCRIBE(ResultScene) {
    FIELDS(_resultCtrl);
    OPTIONAL_FIELDS(_mainCamera, _clearEffect, _dbgResultParam);
}

// The camera stays off from here until StartScene, while ReadyScene is still filling the pages.
void ResultScene::AwakeScene() {
    if (_mainCamera) {
        _mainCamera->SetActive(false);
    }
}

Routine ResultScene::ReadyScene(ParamArgumentsPtr args) {
    co_await GameSceneCommon::ReadyScene(args);
    // A co-operative battle's channel, if one is still open, has nothing more to say once the result shows.
    if (const Ref<Multi::WsController> channel = Multi::WsController::Instance()) {
        channel->DestroyOwn();
    }
    Owner().SetActive(true);
    const auto given = ParamArgumentsEx::Find<ResultSceneArgment>(args, TamselDefine::Result);
    if (given) {
        ResultDto = std::make_shared<ResultResponseDto>(*given);
        if (_dbgResultParam) {
            // Overwrites the sample with the real result, so a later opening without arguments
            // that uses the same asset shows this one.
            _dbgResultParam->args = *given;
        }
        VoiceMember = given->finalMemberId;
    } else {
        ResultSceneArgment sample = _dbgResultParam ? _dbgResultParam->args : ResultSceneArgment{};
        if (_dbgResultParam && !sample.quest) {
            if (const auto quests = MasterManager::Current().QuestMasterItems) {
                const OpenQuestDto& key = _dbgResultParam->questKey;
                sample.quest = quests->Find(key.GroupId, key.StageId, key.QuestId);
            }
        }
        const Ref<GameMainManager> main = GameMainManager::Instance();
        const auto user = main ? main->UserData() : nullptr;
        if (sample.response && sample.response->ResultUser) {
            // The sample's own members become the player's, whoever plays it.
            auto party = std::make_shared<ResultUserDto>(*sample.response->ResultUser);
            for (ResultCharacterDto& member : party->Party) {
                // ResultPartyModule shows a member with a foreign owner id as the lent one. With a
                // player id of 7, an owner of 0 would count as foreign, so it becomes 7 here;
                // other ids stay.
                if (member.OwnerUserId == 0) {
                    member.OwnerUserId = user ? user->UserId : 0;
                }
            }
            // The sample shares its response with the asset by pointer, so the response and its
            // user part are both copied and only the copies are changed.
            auto response = std::make_shared<UserQuestEndResponse>(*sample.response);
            response->ResultUser = party;
            sample.response = response;
        }
        ResultDto = std::make_shared<ResultResponseDto>(sample);
        VoiceMember = 1002;
    }
    _resultCtrl->Ready(ResultDto);
}

void ResultScene::StartScene() {
    if (_mainCamera) {
        _mainCamera->SetActive(true);
    }
    Thread = StartRoutine(Proc());
}

Routine ResultScene::Proc() {
    if (_clearEffect) {
        if (const Ref<EffectHitNotifier> notifier = _clearEffect->Owner().GetComponent<EffectHitNotifier>()) {
            // Set before the effect plays, so that a hit early in it is not missed. Without an
            // effect or a notifier on it, Proc plays no voice.
            notifier->SetOnHit(Bind(this, &ResultScene::ResultVoice));
        }
        _clearEffect->Play(0.0f);
        // The pointer is tested on each check, so the wait also ends if the effect is gone.
        co_await While([this] { return _clearEffect && _clearEffect->IsPlaying(); });
    }
    _resultCtrl->Play(0);
    co_await While([this] { return _resultCtrl && _resultCtrl->IsPlaying(); });
    // Emptied before the move, so that DisposeScene does not find this very routine in Thread and
    // stop it.
    Thread = {};
    if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) {
        scenes->MoveNextScene(SceneID::Junction, JunctionArguments(), true);
    }
}

// All three entries are added even when there is nothing to pass: the quest may be null and the
// lists empty. When the result progresses to the next quest, the player's NextQuest replaces the
// finished one, and is null if there is no user data.
ParamArgumentsPtr ResultScene::JunctionArguments() const {
    const ParamArgumentsPtr args = ParamArguments::Of();
    Row<RefQuestMaster> quest = ResultDto ? ResultDto->Quest() : nullptr;
    if (ResultDto && ResultDto->ProgressNext()) {
        const Ref<GameMainManager> main = GameMainManager::Instance();
        const auto user = main ? main->UserData() : nullptr;
        quest = user ? user->NextQuest() : nullptr;
    }
    args->Add(TamselDefine::Quest, quest);
    args->Add(TamselDefine::Reward, ResultDto ? ResultDto->RewordDtos() : std::vector<QuestRewardDto>{});
    args->Add(Map::MapDefine::NewStoryData, ResultDto ? ResultDto->OpenQuestDtos() : std::vector<OpenQuestDto>{});
    return args;
}

// A member id below 1 means that no voice is played.
void ResultScene::ResultVoice() {
    if (VoiceMember < 1) {
        return;
    }
    // The 5 is the length of _resultVoices and has to change with it.
    const VoiceAssets::VOICE voice = _resultVoices[static_cast<size_t>(Engine::Random::Range(0, 5))];
    if (const auto voices = CharacterVoiceController::Instance()) {
        // Kept so that DisposeScene can cut off a voice that outlasts the scene.
        _voicePlayer = voices->Play(VoiceMember, voice, 0);
    }
}

void ResultScene::DisposeScene() {
    Owner().SetActive(false);
    if (_mainCamera) {
        _mainCamera->SetActive(false);
    }
    if (_resultCtrl) {
        _resultCtrl->Dispose();
    }
    if (_voicePlayer) {
        _voicePlayer->Stop();
        _voicePlayer.reset();
    }
    Thread.Stop();
    Thread = {};
}

} // namespace Tamsel::Battle::Presentation
