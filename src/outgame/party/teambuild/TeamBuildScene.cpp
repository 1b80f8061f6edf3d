/*
 * Runs the team building screen: it takes the quest from the scene arguments, prepares the solo or
 * the co-operative sub-screen, and finally jumps into the battle. ReadyScene loads the background
 * and readies the matching process, and StartScene begins it. For a co-operative map, ReadyMulti
 * first settles which alert, if any, replaces the challenge button. The sub-screens call back
 * through UseSurpport and NextProcess, and the chosen quest, room and support stay in this scene's
 * fields until JumpPuzzleScene reads them.
 */
#include "outgame/party/teambuild/TeamBuildScene.h"

#include "api/client/INetworkManager.h"
#include "api/records/MultiRecords.h"
#include "app/main/MainServices.h"
#include "battle/core/entry/BattleJumper.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/support/SupportPacks.h"
#include "outgame/party/teambuild/MultiChallengeData.h"
#include "outgame/party/teambuild/TeamSelectProcess.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserPossessions.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::TeamBuild {

DESCRIBE(TeamBuildScene) {
    FIELDS(_screen, _imgBG, _jumper, _teamSelect, _multiTeamSelect, _multiNeedItem, _multiHeader);
    OPTIONAL_FIELDS(_defQuest);
}

void TeamBuildScene::AwakeScene() {
    // Both sub-screens are registered under their ids before ReadyScene asks the manager for one
    // of them. Puzzle has no process, and NextProcess handles it separately.
    _procMgr.Add(ProcessID::TeamSelect, Ref<BasseProcess>(_teamSelect.Get()));
    _procMgr.Add(ProcessID::MultiTeamSelect, Ref<BasseProcess>(_multiTeamSelect.Get()));
}

Routine TeamBuildScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    // Both are cleared first, so that arguments lacking a quest or a room do not leave the values
    // of an earlier visit in place.
    _quest = nullptr;
    _multiQuest = nullptr;
    if (args) {
        _quest = ParamArgumentsEx::Find<QuestDto>(args, TamselDefine::QuestDto);
        _multiQuest = ParamArgumentsEx::Find<MultiBattleDto>(args, TamselDefine::MultiQuestDto);
    }
    if (!_quest) {
        // From here on _quest is not null, which the background, the map lookup and ReadyMulti
        // rely on.
        _quest = std::make_shared<QuestDto>(_defQuest);
    }
    LoadBackground();
    // Without a quest row or its picture there is no background to wait for, and the screen goes on without one.
    co_await While([this] { return !BGABRes.BundleName().empty() && BGABRes.IsLoading(); });
    _imgBG->Owner().SetActive(BGABRes.Ready());
    if (const Ref<IncreaseDispFactory>& increase = MainServices::IncreaseDispFactory()) {
        increase->SetEvent(_quest->GroupId);
    }
    const Row<WorldMapMaster> map = QuestMasterItemEx::Find(_quest->GroupId);
    // A quest whose map has no row is treated as a solo one.
    if (!map || map->MapType != MapType::Multi) {
        _screen->Owner().SetActive(true);
        _screen->Play("In");
        _screen->OnAnimationEnd().Clear();
        // This only readies the sub-screen. Its Begin comes later, from StartScene.
        co_await _procMgr.Next(ProcessID::TeamSelect);
        co_return;
    }
    // The co-operative quest shows its screen as the solo one does; without it the player would face a blank page.
    _screen->Owner().SetActive(true);
    _screen->Play("In");
    _screen->OnAnimationEnd().Clear();
    // The co-operative sub-screen is readied only after the server's answer has come, so the
    // alerts and the challenge button are settled by then.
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
    // Drops the subscriptions of an earlier visit before the data they watch is replaced, so old
    // handlers cannot write to the panel.
    _disposable.Dispose();
    _multiChallengeData = std::make_shared<Multi::MultiChallengeData>();
    _multiChallengeData->SetQuestData(_quest->GroupId, _quest->StageId, _quest->QuestId);
    const Row<RefQuestMaster> row = QuestMasterItemEx::Find(_quest->GroupId, _quest->StageId, _quest->QuestId);
    if (row && row->IsOpenItem) {
        const auto& opens = MasterManager::Current().QuestMasterItems->OpenItems;
        const auto open = std::ranges::find(opens, row->OpenItemId, &OpenItemMaster::OpenItemId);
        // If no open item matches the id, the slots stay null and the loop below skips them, so no
        // item is asked for.
        if (open != opens.end()) {
            _multiChallengeData->SetItemBoxDto({{(*open)->ItemNum, ItemID((*open)->ItemCategoryId, (*open)->ItemId)}});
        }
    }
    _disposable.Add(
        _multiChallengeData->OnQuestData().Subscribe(Bind(this, [this](const Multi::MultiChallengeQuestData& quest) {
            StartRoutine(UpdateBannerView(quest.mapId, quest.stageId, quest.questId));
        })));
    _multiNeedItem->SetChallengeButton(true);
    _multiNeedItem->SetShortageFlg(false);
    // With a room already given in _multiQuest, no slot is watched: the item cost is neither drawn
    // nor able to hide the challenge button.
    if (!_multiQuest) {
        const auto& slots = _multiChallengeData->OnItemDto();
        for (size_t index = 0; index < slots.size(); ++index) {
            if (!slots[index]) {
                continue;
            }
            _disposable.Add(slots[index]->Subscribe(Bind(this, [this, index](const MultiItemDto& item) {
                _multiNeedItem->SetItemInfo(item.Item, item.Num, static_cast<int>(index));
                const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
                const int owned = player ? player->HasItems()[item.Item] : 0;
                // With 3 needed and 2 owned, the shortage alert appears and the challenge button
                // goes. With 3 owned, neither changes. The alert about the room limit takes
                // precedence if it is already visible.
                if (owned < item.Num && !_multiNeedItem->AlertMaxCreateBattle()) {
                    _multiNeedItem->SetShortageFlg(true);
                    _multiNeedItem->SetChallengeButton(false);
                }
            })));
        }
    }
    _multiNeedItem->SetMaxCreateBattle(false);
    const Flag answered;
    const Cell<bool> canCreate;
    MainServices::NetworkManager()->GetValidate(
        [answered, canCreate](const std::shared_ptr<MultiValidationResponse>& answer) {
            // A null answer counts as a refusal. The result is stored before the flag is raised,
            // because the waiting routine reads it as soon as it resumes.
            canCreate.Set(answer && answer->CanCreate);
            answered.Set();
        });
    co_await Until(answered);
    // The limit alert is shown only if the server refuses, no shortage is displayed, and this is
    // not a battle being continued. If items are lacking as well, the player sees just the
    // shortage alert.
    if (!*canCreate && !_multiNeedItem->AlertShortageItem() &&
        (!_multiQuest || _multiQuest->Continue == MultiContinueType::None)) {
        _multiNeedItem->SetMaxCreateBattle(true);
        _multiNeedItem->SetChallengeButton(false);
    }
}

Routine TeamBuildScene::UpdateBannerView(int mapId, int stageId, int questId) {
    const std::string path = Format(EventBannerPath, mapId, stageId);
    // The bundle path is relative to the asset root, so the prefix is cut off: map 12 and stage 3
    // give "Event/12/event3bunner.png". The prefix here must match the start of EventBannerPath.
    co_await _banner.LoadCoroutine(path.substr(std::string_view("Assets/AssetBundles/").size()));
    co_await Until([this] { return _banner.IsLoaded(); });
    if (const Row<RefQuestMaster> row = QuestMasterItemEx::Find(mapId, stageId, questId)) {
        _multiHeader->SetMultiResult(*row);
    }
}

void TeamBuildScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("TeamBuild");
    }
    // Begins the process that ReadyScene readied, so it must run after ReadyScene has finished.
    _procMgr.Begin();
}

void TeamBuildScene::UseSurpport(const std::shared_ptr<IStatusUICharacterParamPack>& pack) {
    // A null pack or one of another type fails the cast, and both ids become 0, meaning no
    // support. The shared _useSupporter object is changed in place, so a pointer from
    // UseSupporter() sees the new choice.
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
    // Begin must wait until Next has finished readying the sub-screen. The callback comes after
    // both and receives true. If another StartThread stops this routine first, the callback is not
    // reached.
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
    // A party of the player's own sets out: the party step of the tutorial is done, as the server counts it too.
    TutorialManager::Instance()->Clear(TutorialId::Party);
    // The jumper is handed a callable even when the caller passed none.
    const Action<bool> result = callback ? callback : Action<bool>([](bool) {});
    // Only this path passes the chosen support on. A quest without a row also goes this way, while
    // a MultiOnly quest takes one of the two paths below, depending on whether a room was given.
    if (!row || row->MultiBattleMode != MultiBattleMode::MultiOnly) {
        _jumper->Jump(row, _useSupporter, result);
    } else if (!_multiQuest) {
        _jumper->Jump(row, result);
    } else {
        Battle::MultiBattleOption option;
        // Any Continue value other than None resumes a battle, and None joins the given room. The
        // queue and battle id are copied from the room in both cases.
        option.Kind = _multiQuest->Continue != MultiContinueType::None ? Battle::BattleAwakeKind::MultiContinue
                                                                       : Battle::BattleAwakeKind::MultiJoine;
        option.QueueHost = _multiQuest->QueueHost;
        option.QueueName = _multiQuest->QueueName;
        option.ContextId = _multiQuest->BattleId;
        _jumper->Jump(row, option, result);
    }
}

void TeamBuildScene::StartThread(Routine routine) {
    // One routine at a time may switch sub-screens, so a new request stops the one still running.
    StopThread();
    Thread = StartRoutine(std::move(routine));
}

void TeamBuildScene::StopThread() {
    Thread.Stop();
}

void TeamBuildScene::Overwritten() {
    Thread = nullptr;
    HomeSceneCommon::Overwritten();
    // Resume is the counterpart that shows the screen again and replays its entry animation.
    _screen->Owner().SetActive(false);
    _procMgr.Overwritten();
}

void TeamBuildScene::Pause() {
    Thread = nullptr;
    HomeSceneCommon::Pause();
    _procMgr.Pause();
}

Routine TeamBuildScene::Resume(ParamArgumentsPtr args) {
    // Coming back does not go through ReadyScene, so the quest, the room and the chosen support
    // are still those from before the pause or overlap.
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
    // The nodes are hidden before the bundles that supply their pictures are unloaded.
    Owner().SetActive(false);
    _screen->Owner().SetActive(false);
    BGABRes.Unload();
    _banner.Unload();
}

bool TeamBuildScene::InteraptBackButton() {
    // With a single process on the stack there is no earlier sub-screen, and false leaves the back
    // button to the caller. With two or more, the step back runs as the scene's routine and the
    // press counts as handled.
    if (_procMgr.StackCount() < 2) {
        return false;
    }
    StartThread(_procMgr.Befor());
    return true;
}

} // namespace Tamsel::TeamBuild
