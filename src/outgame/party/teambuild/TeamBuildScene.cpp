#include "outgame/party/teambuild/TeamBuildScene.h"

#include "api/client/INetworkManager.h"
#include "api/records/MultiRecords.h"
#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "battle/core/entry/BattleJumper.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/support/SupportPacks.h"
#include "outgame/party/teambuild/TeamSelectProcess.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::TeamBuild {

DESCRIBE(TeamBuildScene) {
    FIELDS(_screen, _imgBG, _jumper, _teamSelect, _multiTeamSelect);
    OPTIONAL_FIELDS(_defQuest);
}

void TeamBuildScene::AwakeScene() {
    _procMgr.Add(ProcessID::TeamSelect, Ref<BasseProcess>(_teamSelect.Get()));
    _procMgr.Add(ProcessID::MultiTeamSelect, Ref<BasseProcess>(_multiTeamSelect.Get()));
}

Routine TeamBuildScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    _quest = nullptr;
    _multiQuest = nullptr;
    if (args) {
        _quest = ParamArgumentsEx::Find<QuestDto>(args, TamselDefine::QuestDto);
        _multiQuest = ParamArgumentsEx::Find<MultiBattleDto>(args, TamselDefine::MultiQuestDto);
    }
    if (!_quest) {
        _quest = std::make_shared<QuestDto>(_defQuest);
    }
    LoadBackground();
    // Without a quest row or its picture there is no background to wait for, and the screen goes on without one.
    co_await While([this] { return !BGABRes.BundleName().empty() && BGABRes.IsLoading(); });
    _imgBG->Owner().SetActive(BGABRes.Ready());
    if (const Ref<IncreaseDispFactory>& increase = GameMainManager::Instance()->IncreaseDispFactory()) {
        increase->SetEvent(_quest->GroupId);
    }
    const Row<WorldMapMaster> map = QuestMasterItemEx::Find(_quest->GroupId);
    if (!map || map->MapType != MapType::Multi) {
        _screen->Owner().SetActive(true);
        _screen->Play("In");
        _screen->OnAnimationEnd().Clear();
        co_await _procMgr.Next(ProcessID::TeamSelect);
        co_return;
    }
    co_await ReadyMulti();
    co_await _procMgr.Next(ProcessID::MultiTeamSelect);
}

void TeamBuildScene::LoadBackground() {
    const Row<RefQuestMaster> row = QuestMasterItemEx::Find(_quest->GroupId, _quest->StageId, _quest->QuestId);
    const std::string name = row ? QuestMasterItemEx::GetBGName(row) : "";
    if (!name.empty()) {
        BGABRes.LoadBG(name, _imgBG);
    }
}

Routine TeamBuildScene::ReadyMulti() {
    // TODO(multiplayer): publish the quest and its needed items on the challenge data, follow them into the banner
    // and the needed-item slots, and show the challenge button or the shortage alert on the needed-item panel.
    StartRoutine(UpdateBannerView(_quest->GroupId, _quest->StageId, _quest->QuestId));
    const Flag answered;
    const Cell<bool> canCreate;
    GameMainManager::Instance()->NetworkManager()->GetValidate(
        [answered, canCreate](const std::shared_ptr<MultiValidationResponse>& answer) {
            canCreate.Set(answer && answer->CanCreate);
            answered.Set();
        });
    co_await Until(answered);
    if (!*canCreate && (!_multiQuest || _multiQuest->Continue == MultiContinueType::None)) {
        // TODO(multiplayer): show the room-limit alert and hide the challenge button, unless the shortage alert shows.
        Log::Info("No room can be opened for quest {} now", _quest->QuestId);
    }
}

Routine TeamBuildScene::UpdateBannerView(int mapId, int stageId, int questId) {
    const std::string path = Format(EventBannerPath, mapId, stageId);
    co_await _banner.LoadCoroutine(path.substr(std::string_view("Assets/AssetBundles/").size()));
    co_await Until([this] { return _banner.Ready(); });
    if (const Row<RefQuestMaster> row = QuestMasterItemEx::Find(mapId, stageId, questId)) {
        // TODO(multiplayer): show the banner and the quest's name on the multiplayer header.
        Log::Info("The banner of {} is ready", row->Name);
    }
}

void TeamBuildScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("TeamBuild");
    }
    _procMgr.Begin();
}

void TeamBuildScene::UseSurpport(const std::shared_ptr<IStatusUICharacterParamPack>& pack) {
    const auto* support = dynamic_cast<const StatusUISurpportParamPack*>(pack.get());
    const auto& record = support ? support->UserInfo : nullptr;
    _useSupporter->UserId = record ? record->OwnerUserId : 0;
    _useSupporter->CharaId = record ? record->CharaId : 0;
}

void TeamBuildScene::NextProcess(ProcessID id, Action<bool> callback) {
    if (id == ProcessID::Puzzle) {
        JumpPuzzleScene(std::move(callback));
        return;
    }
    StartThread(NextProcessReady(id, Bind(this, [this, callback] {
                                     _procMgr.Begin();
                                     if (callback) {
                                         callback(true);
                                     }
                                 })));
}

Routine TeamBuildScene::NextProcessReady(ProcessID id, Action<> completion) {
    co_await _procMgr.Next(id);
    completion();
}

void TeamBuildScene::JumpPuzzleScene(Action<bool> callback) {
    const Row<RefQuestMaster> row = QuestMasterItemEx::Find(_quest->GroupId, _quest->StageId, _quest->QuestId);
    const Action<bool> result = callback ? callback : Action<bool>([](bool) {});
    if (!row || row->MultiBattleMode != MultiBattleMode::MultiOnly) {
        _jumper->Jump(row, _useSupporter, result);
    } else if (!_multiQuest) {
        _jumper->Jump(row, result);
    } else {
        Battle::MultiBattleOption option;
        option.Kind = _multiQuest->Continue != MultiContinueType::None ? Battle::BattleAwakeKind::MultiContinue
                                                                       : Battle::BattleAwakeKind::MultiJoine;
        option.QueueHost = _multiQuest->QueueHost;
        option.QueueName = _multiQuest->QueueName;
        option.ContextId = _multiQuest->BattleId;
        _jumper->Jump(row, option, result);
    }
}

void TeamBuildScene::StartThread(Routine routine) {
    StopThread();
    Thread = StartRoutine(std::move(routine));
}

void TeamBuildScene::StopThread() {
    Thread.Stop();
}

void TeamBuildScene::Overwritten() {
    Thread = nullptr;
    HomeSceneCommon::Overwritten();
    _screen->Owner().SetActive(false);
    _procMgr.Overwritten();
}

void TeamBuildScene::Pause() {
    Thread = nullptr;
    HomeSceneCommon::Pause();
    _procMgr.Pause();
}

Routine TeamBuildScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    Owner().SetActive(true);
    _screen->Owner().SetActive(true);
    _screen->Play("In");
    _screen->OnAnimationEnd().Clear();
    co_await _procMgr.Resume(args);
}

void TeamBuildScene::DisposeScene() {
    _procMgr.Overwritten();
    _procMgr.End();
    Owner().SetActive(false);
    _screen->Owner().SetActive(false);
    BGABRes.Unload();
    _banner.Unload();
}

bool TeamBuildScene::InteraptBackButton() {
    if (_procMgr.StackCount() < 2) {
        return false;
    }
    StartThread(_procMgr.Befor());
    return true;
}

} // namespace Tamsel::TeamBuild
