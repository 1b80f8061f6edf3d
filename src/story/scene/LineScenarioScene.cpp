/*
 * Plays one story quest from loading to the move to the junction. ReadyScene reads the arguments,
 * announces the start to the server and prepares the story; StartScene then sets _procID to 0.
 * From there EachFrame works through the steps in _proc: play, report, wait for the answer, hand
 * over. The answer leaves rewards, opened quests and the tutorial flag in members, which
 * MoveJunction packs into the next scene's arguments. An empty answer leads home instead, and the
 * steps stop at the wait.
 */
#include "story/scene/LineScenarioScene.h"

#include "api/client/INetworkManager.h"
#include "api/records/QuestRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"
#include "story/player/LineScenarioManager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"
#include "util/arguments/MapDefine.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

DESCRIBE(LineScenarioScene) {
    FIELDS(_scenarioManager, _autoOff, _autoOn, _autoFast);
    METHODS(OnSkipButton, OnLogOpen, OnLogClose, OnAutoButton);
}

void LineScenarioScene::AwakeScene() {
    // The order here is the order of play. A step returns true when it is done, and false to be
    // called again in the next frame.
    _proc = {&LineScenarioScene::StepPlay, &LineScenarioScene::StepReport, &LineScenarioScene::StepAwaitReport,
             &LineScenarioScene::StepHandOver};
    // The backlog is a window over the story: while it is open the back key closes it, as its close button does.
    if (const Ref<Node> log = _scenarioManager ? _scenarioManager->LogWindow() : nullptr) {
        // No finger is on the screen, so nothing marks a tap for the story to let go of.
        OverlapWindowCtrl::AddOverlapWindow(log, [self = Ref(this)] {
            if (!self) {
                return false;
            }
            // Plays the same sound as OnLogButton(false), but leaves out its OnValueChange call.
            SeManager::Instance()->PlayCommon(SoundAssets::SE::SE048);
            self->_scenarioManager->DispLog(false);
            return true;
        });
    }
}

bool LineScenarioScene::StepPlay() {
    if (!_scenarioManager->IsInitialized()) {
        return false;
    }
    _scenarioManager->ScenarioUpdate();
    return _scenarioManager->IsScenarioEnd();
}

bool LineScenarioScene::StepReport() {
    // Lowered before the routine starts, because SendQuestEnd raises the flag itself. The other
    // way round, the reset could wipe it and StepAwaitReport would go on without the answer.
    _isRequesting = false;
    StartRoutine(SendQuestEnd(_scenarioParamArguments));
    return true;
}

bool LineScenarioScene::StepAwaitReport() {
    // After an empty answer the request is over too, so _isRequesting alone would let the
    // hand-over run. _leftHome holds the scene at this step while the move home takes place.
    return !_isRequesting && !_leftHome;
}

bool LineScenarioScene::StepHandOver() {
    MoveJunction();
    return true;
}

Routine LineScenarioScene::ReadyScene(ParamArgumentsPtr args) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    co_await GameSceneBase::ReadyScene(args);
    SoundManager::Instance()->LoadStoryCueSheets();
    if (args && args->IsExist(TamselDefine::Scenario)) {
        _scenarioParamArguments = ParamArgumentsEx::Get<LineScenarioParamArguments>(args, TamselDefine::Scenario);
    }
    if (args && args->IsExist(TamselDefine::Character)) {
        _characterParamArguments = (*args)[TamselDefine::Character];
    }

    const Flag accepted;
    QuestStartRequest request;
    request.GroupId = _scenarioParamArguments.GroupId;
    request.StageId = _scenarioParamArguments.StageId;
    request.QuestId = _scenarioParamArguments.QuestId;
    // Sent before the story is initialised, so the answer can arrive while Init runs. The loading
    // screen goes off only when both are finished.
    main->NetworkManager()->StartStory(request, [accepted](int) { accepted.Set(); });

    co_await _scenarioManager->Init(_scenarioParamArguments);
    co_await Until(accepted);
    main->SetNowLoading(false);
    ShowAutoState();
}

// Switches loading off here too, for a scene that is left before ReadyScene gets that far, and
// releases the cue sheets that ReadyScene loaded.
void LineScenarioScene::DisposeScene() {
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        main->SetNowLoading(false);
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->UnloadStoryCueSheets();
    }
}

void LineScenarioScene::EachFrame() {
    // The index is -1 until StartScene and 4 after StepHandOver, so nothing runs before the start
    // and the hand-over happens once. At most one step runs in a frame: StepReport finishes at
    // once, yet StepAwaitReport is first asked in the next frame.
    if (_procID < 0 || _procID >= static_cast<int>(_proc.size())) {
        return;
    }
    if ((this->*_proc[_procID])()) {
        ++_procID;
    }
}

void LineScenarioScene::OnSkipButton() {
    _scenarioManager->OnValueChange();
    _scenarioManager->SkipConfirmation();
}

void LineScenarioScene::OnSkipYesNo(bool isSkip) {
    SeManager::Instance()->PlayCommon(isSkip ? SoundAssets::SE::SE047 : SoundAssets::SE::SE048);
    _scenarioManager->OnSkip(isSkip);
}

void LineScenarioScene::OnLogButton(bool isDisp) {
    SeManager::Instance()->PlayCommon(isDisp ? SoundAssets::SE::SE047 : SoundAssets::SE::SE048);
    _scenarioManager->OnValueChange();
    _scenarioManager->DispLog(isDisp);
}

void LineScenarioScene::OnAutoButton() {
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE047);
    _scenarioManager->OnValueChange();
    _scenarioManager->AutoSkip();
    // Comes last so that the buttons show the mode AutoSkip has left.
    ShowAutoState();
}

void LineScenarioScene::ShowAutoState() const {
    const AutoState state = _scenarioManager->AutoState();
    _autoOff->SetActive(state == AutoState::None);
    _autoOn->SetActive(state == AutoState::Auto);
    _autoFast->SetActive(state == AutoState::FastAuto);
}

// Takes the arguments by value, so the routine owns its copy while it is suspended.
Routine LineScenarioScene::SendQuestEnd(LineScenarioParamArguments arguments) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Leaving here keeps _isRequesting low, so the scene still moves on to the junction, without
    // rewards.
    if (!main || !main->UserData()) {
        co_return;
    }
    _isRequesting = true;
    QuestEndRequest request;
    request.Status = ProgressStatus::Cleared;
    request.GroupId = arguments.GroupId;
    request.StageId = arguments.StageId;
    request.QuestId = arguments.QuestId;
    request.SkipFlag = _scenarioManager && _scenarioManager->IsSkipped();
    // Only IsMulti is filled in; the rest of the record keeps its defaults.
    request.BattleRecord = std::make_shared<BattleRecordDto>();
    request.BattleRecord->IsMulti = false;
    const int groupId = arguments.GroupId;
    co_await main->UserData()->QuestClear(
        request,
        Bind(this, [this, groupId](std::shared_ptr<UserQuestEndResponse> response) { OnQuestEnd(response, groupId); }));
    _isRequesting = false;
}

void LineScenarioScene::OnQuestEnd(const std::shared_ptr<UserQuestEndResponse>& response, int groupId) {
    _rewards.reset();
    _tutorialClear = false;
    if (!response) {
        // Set along with the move home, so that MoveJunction does not ask for a second scene
        // afterwards.
        _leftHome = true;
        GameMainManager::Instance()->ShowNetWorkError();
        GameSceneManager::Instance()->MoveNextScene(SceneID::Home, nullptr, true);
        return;
    }
    _rewards = response->QuestRewardDtos;
    _openQuests = response->OpenQuestDtos;
    // The map is looked up by the group of the quest just played. Without master rows or a
    // matching map the flag stays false.
    if (const auto quests = MasterManager::Current().QuestMasterItems; quests && !quests->Maps.empty()) {
        if (const auto map = quests->Find(groupId)) {
            _tutorialClear = map->MapType == MapType::Tutorial;
        }
    }
}

void LineScenarioScene::MoveJunction() {
    const ParamArgumentsPtr args = ParamArguments::Of();
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const std::shared_ptr<UserData> user = main ? main->UserData() : nullptr;
    Row<RefQuestMaster> current = user ? user->NextQuest() : nullptr;
    if (!current) {
        // An empty row stands in when there is no next quest, so GetMap always gets an object.
        current = std::make_shared<RefQuestMaster>();
    }
    const Row<WorldMapMaster> map = QuestMasterItemEx::GetMap(current);
    if (map && map->MapType != MapType::Tutorial) {
        const auto before = user ? user->TempData().BeforeNewQuest : nullptr;
        // All three ids must match. If 1/2/3 was played and BeforeNewQuest is 1/2/3, the junction
        // gets the next quest; if it is 1/2/4, it gets the quest just played and the character it
        // was opened from.
        First = before && before->GroupId == _scenarioParamArguments.GroupId &&
                before->StageId == _scenarioParamArguments.StageId &&
                before->QuestId == _scenarioParamArguments.QuestId;
        if (First) {
            args->Add(TamselDefine::Quest, current);
        } else {
            args->Add(TamselDefine::Quest, _scenarioManager->Quest());
            args->Add(TamselDefine::Character, _characterParamArguments);
        }
        // Reached only when the next quest lies outside the tutorial, so a tutorial story followed
        // by another one does not raise this argument.
        if (_tutorialClear) {
            args->Add(TamselDefine::TutorialClear, true);
        }
    }
    // Rewards and opened quests stand outside the map test and are passed on during the tutorial
    // as well.
    if (_rewards) {
        args->Add(TamselDefine::Reward, *_rewards);
    }
    if (_openQuests) {
        args->Add(Map::MapDefine::NewStoryData, *_openQuests);
    }
    GameSceneManager::Instance()->MoveNextScene(SceneID::Junction, args, true);
}

} // namespace Tamsel
