/*
 * Runs the battle scene from its arguments to the report of the outcome. ReadyScene prepares the
 * arguments, manager and sound and then moves to the puzzle process; StartScene begins it, and the
 * frame methods drive whichever process is current. The puzzle process passes its calls on to the
 * battle flow, while the result process sends the outcome through EndQuestRequest and picks the
 * next scene. DisposeScene undoes the sound loading along the same split between introduction and
 * normal battle that ReadyScene used.
 */
#include "battle/core/scene/BattleScene.h"

#include "app/scene/SceneID.h"
#include "battle/presentation/result/ResultData.h"

#include "api/records/QuestRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "sound/SoundManager.h"
#include "sound/sheets/CueSheetManager.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"
#include "util/arguments/TamselDefine.h"
#include "util/instances/StaticClassInScene.h"

namespace Tamsel::Battle {

DESCRIBE(BattleScene) {}

void BattleScene::AwakeScene() {
    // Stays shut until ReadyScene has set everything up; a scene that leaves early for invalid
    // data never opens it.
    _lock = true;
    for (const Ref<Process::BattleProcessBace>& process : Owner().GetComponents<Process::BattleProcessBace>()) {
        // Each process on this node is filed under its own id, which is how Next finds the one to
        // switch to.
        _procMgr.Add(process->ProcID(), Ref<BasseProcess>(process.Get()));
    }
}

Routine BattleScene::ReadyScene(ParamArgumentsPtr args) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (main) {
        main->LockMissionNotify(true);
    }
    // Arguments that are already there are kept and only initialised again.
    if (!_param) {
        _param = std::make_shared<BattleArgment>();
    }
    _param->Init(args);
    co_await GameSceneCommon::ReadyScene(args);

    StaticClassInSceneMgr::Install(Ref<Component>(this));
    co_await _param->Make();

    const Ref<BattleManager> manager = BattleManager::Instance();
    // Told before the validity check, so the manager knows the kind of battle even when the scene
    // is left early.
    manager->SetIntroduction(_param->IntroductionButtle());
    // Leaving here skips the quest, the sound and the puzzle process. StartScene makes the same
    // check, so it does not begin a process that was never prepared.
    if (!_param->Valid()) {
        if (main) {
            main->ShowInvalidDataError();
        }
        GameSceneManager::Instance()->MoveNextScene(SceneID::Junction);
        co_return;
    }
    manager->Quest = _param->Quest();
    manager->Map = _param->IntroductionButtle() ? nullptr : QuestMasterItemEx::GetMap(manager->Quest);
    manager->MultiContinueTime = _param->MultiContinueTime;
    manager->MultiLimitTime = _param->MultiLimitTime;
    manager->MultiBattleId = _param->MultiBattleId;
    manager->Param = _param->Param;

    const Ref<SoundManager> sound = SoundManager::Instance();
    if (sound && !sound->IsInitialized()) {
        sound->Initialize();
        // An introduction battle starts the sound but does not wait for it. The wait also ends
        // when the sound manager is gone, or the scene would hang.
        if (!_param->IntroductionButtle()) {
            co_await Until([sound] { return !sound || sound->IsInitialized(); });
        }
    }
    // An introduction battle takes its cue sheets from the battle setting's package, and skips
    // them when the setting, package or sheet manager is missing. A normal battle loads the common
    // battle sheets and then starts the music of its quest.
    if (_param->IntroductionButtle()) {
        const Ref<BattleSetting> setting = BattleSetting::Instance();
        const Ref<CueSheetManager> sheets = CueSheetManager::Instance();
        if (setting && setting->CueSheetPackage() && sheets) {
            sheets->LoadCueSheetPackage(*setting->CueSheetPackage());
        }
    } else if (sound) {
        sound->LoadBattleCueSheets();
        manager->PlayBgmWave(manager->Quest->WaveId, 1);
    }
    _lock = false;
    // Only switches to the process. Begin is left to StartScene, unlike in NextProcessRoutine,
    // which does both.
    co_await _procMgr.Next(ProcessID::Puzzle);
}

void BattleScene::StartScene() {
    if (_param && _param->Valid()) {
        _procMgr.Begin();
    }
}

void BattleScene::DisposeScene() {
    _lock = true;
    // Whatever the way out, no hit stop or speed-up is carried into the next screen.
    Time::SetScale(1);
    if (const Ref<MasterManager> masters = MasterManager::Instance()) {
        masters->UnloadIntroduction();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager) {
        manager->ReleaceResource();
    }
    // Has to choose the same branch as ReadyScene did, so that the sheets unloaded are the ones
    // that were loaded.
    if (manager && manager->IsIntroductionButtle) {
        const Ref<BattleSetting> setting = BattleSetting::Instance();
        const Ref<CueSheetManager> sheets = CueSheetManager::Instance();
        if (setting && setting->CueSheetPackage() && sheets) {
            sheets->UnloadCueSheetPackage(*setting->CueSheetPackage());
        }
    } else if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->UnloadBattleCueSheets();
    }
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        main->SaveUserData();
    }
    _procMgr.End();
}

// Held back by Operable alone and not by _lock, so the current process is still updated while Lock
// reports true through the flag. The late update has no such check.
void BattleScene::EachFrame() {
    if (Operable()) {
        _procMgr.update();
    }
}

void BattleScene::EachLateFrame() {
    _procMgr.lateUpdate();
}

bool BattleScene::Lock() const {
    return !Operable() || _lock;
}

// Returns without waiting for the switch, which the routine completes on its own; the new process
// begins only after Next has finished.
void BattleScene::NextProcess(ProcessID id) {
    StartRoutine(NextProcessRoutine(id));
}

Routine BattleScene::NextProcessRoutine(ProcessID id) {
    co_await _procMgr.Next(id);
    _procMgr.Begin();
}

// Compares identity, so another process with the same id does not count, and null is never
// current.
bool BattleScene::IsCurrentProcess(const Ref<BasseProcess>& process) const {
    return process && _procMgr.CurrentProc() == process.Get();
}

// Calls result only with a real answer. Without a user or quest it ends silently, and without an
// answer it shows the network error and moves to Junction, so a caller must read an uncalled
// result as failure.
Routine BattleScene::EndQuestRequest(Row<RefQuestMaster> quest, std::string questStartId,
                                     Action<std::shared_ptr<UserQuestEndResponse>> result, bool win) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const std::shared_ptr<UserData> user = main ? main->UserData() : nullptr;
    if (!user || !quest) {
        co_return;
    }
    QuestEndRequest request;
    request.QuestStartId = std::move(questStartId);
    request.GroupId = quest->GroupId;
    request.StageId = quest->StageId;
    request.QuestId = quest->QuestId;
    request.Status = win ? ProgressStatus::Cleared : ProgressStatus::Failed;
    const Ref<BattleManager> manager = BattleManager::Instance();
    // With no manager or score, a default record is sent in place of the battle's own.
    request.BattleRecord =
        std::make_shared<BattleRecordDto>(manager && manager->Score() ? manager->Score()->Dto() : BattleRecordDto{});
    request.SkipFlag = false;

    // Copies of the cell share one value: the callback sets its copy, and the code after the wait
    // reads the result here.
    const Cell<std::shared_ptr<UserQuestEndResponse>> answer;
    co_await user->QuestClear(request, [answer](const std::shared_ptr<UserQuestEndResponse>& got) { answer.Set(got); });
    if (*answer) {
        result(*answer);
        co_return;
    }
    if (main) {
        main->ShowNetWorkError();
    }
    GameSceneManager::Instance()->MoveNextScene(SceneID::Junction);
}

} // namespace Tamsel::Battle

namespace Tamsel::Battle::Process {

DESCRIBE(BattleProcessBace) {
    FIELDS(_processId);
}

DESCRIBE(PuzzleProcess) {
    FIELDS(_flow);
}

DESCRIBE(ResultProcess) {}

Routine PuzzleProcess::StartUp() {
    co_await _flow->StartUp();
}

Routine PuzzleProcess::Ready() {
    co_await _flow->Ready();
}

void PuzzleProcess::Begin() {
    _flow->Begin();
}

void PuzzleProcess::UpdateProcess() {
    // The flow receives the frame's time from here.
    _flow->UpdateFlow(Time::Delta());
}

void PuzzleProcess::LateUpdateProcess() {
    _flow->LateUpdateFlow();
}

void ResultProcess::Begin() {
    // Begin cannot wait itself, so the sending and the scene change run as a routine.
    StartRoutine(Leave());
}

Routine ResultProcess::Leave() {
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->ReleaseAll();
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // A tutorial is reported as won without looking at the score, and goes on to Junction whatever
    // the answer.
    if (manager->IsTutorial()) {
        co_await SendResult(true, {});
        scenes->MoveNextScene(SceneID::Junction);
        co_return;
    }
    // A missing score counts as not won.
    const bool won = manager->Score() && manager->Score()->Win();
    if (won && scenes) {
        const std::shared_ptr<UserData> user = GameMainManager::Instance()->UserData();
        // Must be read before the result is sent, because the answer may move the user's next
        // quest on.
        const Row<RefQuestMaster> before = user ? user->NextQuest() : nullptr;
        const Cell<std::shared_ptr<UserQuestEndResponse>> answer;
        co_await SendResult(true, [answer](const std::shared_ptr<UserQuestEndResponse>& got) { answer.Set(got); });
        if (!*answer) {
            scenes->MoveNextScene(SceneID::Home);
            co_return;
        }
        const Row<RefQuestMaster> after = user ? user->NextQuest() : nullptr;
        // True when the clear changed the next quest: going from group 1, stage 2, quest 3 to
        // group 1, stage 2, quest 4 gives true, while replaying an old quest leaves all three
        // equal and gives false. If either row is missing it is false.
        const bool first = before && after &&
                           (before->GroupId != after->GroupId || before->StageId != after->StageId ||
                            before->QuestId != after->QuestId);
        const auto finalMember = manager->RotationMember();
        // The result screen gets the server's answer, the character of the rotation member, or 0
        // when there is none, and the quest just played.
        Presentation::ResultSceneArgment result{*answer, finalMember ? finalMember->CharacterId() : 0, first,
                                                manager->Quest};
        scenes->MoveNextOverlapScene(SceneID::Result, ParamArguments::Of({{TamselDefine::Result, result}}), false,
                                     false);
        co_return;
    }
    co_await SendResult(false, {});
    if (scenes) {
        // The quest travels along as an argument, which the tutorial's move to Junction does not
        // do.
        scenes->MoveNextScene(SceneID::Junction, ParamArguments::Of({{TamselDefine::Quest, manager->Quest}}));
    }
}

// Turns the optional callback of EndQuestRequest into a certain one: next, when given, is called
// once in either case, with null if no answer came. Leave depends on this to tell failure from
// success.
Routine ResultProcess::SendResult(bool win, Action<std::shared_ptr<UserQuestEndResponse>> next) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Cell<std::shared_ptr<UserQuestEndResponse>> kept;
    co_await BattleScene::EndQuestRequest(
        manager->Quest, manager->Param ? manager->Param->QuestUniqueID() : std::string(),
        [kept](const std::shared_ptr<UserQuestEndResponse>& got) { kept.Set(got); }, win);
    if (next) {
        next(*kept);
    }
}

} // namespace Tamsel::Battle::Process
