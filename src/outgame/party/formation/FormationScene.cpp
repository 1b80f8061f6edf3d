/*
 * Runs the formation screen as a stack of pages: the party, the member choice and the character
 * table. A page doesn't switch to another itself; it finds the scene through its instance and asks
 * for the next or previous process, and the scene runs that switch in a single routine. The chosen
 * slot travels through the scene's SelectedSlot, written by the party page and read by the member
 * choice. Deciding sends the change for the selected party and then steps back.
 */
#include "outgame/party/formation/FormationScene.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "outgame/characters/status/window/PCDetailScene.h"
#include "outgame/home/common/HomeCommon.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Party {

namespace {

constexpr char HeaderKey[] = "Formation";

// May be null, so callers test the result before they use it.
Ref<FormationScene> Scene() {
    return FormationScene::Instance();
}

} // namespace

DESCRIBE(PartyProcess) {
    FIELDS(_partyUI);
}

DESCRIBE(FormationProcess) {
    FIELDS(_formationUI);
}

DESCRIBE(PCTableProcess) {
    FIELDS(_tableUI);
}

DESCRIBE(FormationScene) {
    FIELDS(_party, _chooseMember, _pcTable);
    OPTIONAL_FIELDS(_sortPanel);
}

// The processes

void PartyProcess::WhenCreated() {
    _partyUI->OnSelected = Bind(this, [this](int slot) {
        // The page is paused before the switch begins. A negative slot is the table button; any
        // other is a member slot, and it must be stored before NextProcess, as the member choice
        // reads it in Begin.
        _partyUI->Pause();
        const Ref<FormationScene> scene = Scene();
        if (!scene) {
            return;
        }
        if (slot < 0) {
            scene->NextProcess(FormationScene::ProcessID::PCList);
            return;
        }
        scene->SelectedSlot = slot;
        scene->NextProcess(FormationScene::ProcessID::ChooseMember);
    });
}

void PartyProcess::Begin() {
    Owner().SetActive(true);
    _partyUI->Begin();
}

void PartyProcess::End() {
    _partyUI->Dispose();
    Owner().SetActive(false);
}

void PartyProcess::Overwritten() {
    // Only the page on top lets go of its UI and, in Resume, begins again; the other pages ignore
    // both calls. The other two processes follow the same rule.
    if (IsCurrent()) {
        _partyUI->Dispose();
    }
}

Routine PartyProcess::Resume(ParamArgumentsPtr) {
    if (IsCurrent()) {
        Begin();
    }
    co_return;
}

void FormationProcess::Lock(bool lock) {
    // The decide button's action, held at most once.
    if (lock) {
        _formationUI->OnPartyMemberChange = nullptr;
    } else {
        _formationUI->OnPartyMemberChange = Bind(this, &FormationProcess::StartSetParty);
    }
}

void FormationProcess::Begin() {
    Owner().SetActive(true);
    const Ref<FormationScene> scene = Scene();
    // The slot goes in first, then the page begins, and only then does the decide button get its
    // action. As Resume runs through here too, returning to the page also unlocks it.
    _formationUI->Init(scene ? scene->SelectedSlot : 0);
    _formationUI->Begin();
    Lock(false);
}

void FormationProcess::End() {
    _formationUI->Dispose();
    Owner().SetActive(false);
}

void FormationProcess::Overwritten() {
    if (IsCurrent()) {
        _formationUI->Dispose();
    }
}

Routine FormationProcess::Resume(ParamArgumentsPtr) {
    if (IsCurrent()) {
        Begin();
    }
    co_return;
}

void FormationProcess::StartSetParty(CharacterPack pack) {
    if (!pack) {
        return;
    }
    // A request routine still held is stopped first, so this handle never tracks two.
    NetWorkThread.Stop();
    const Ref<FormationScene> scene = Scene();
    NetWorkThread = StartRoutine(SetParty(scene ? scene->SelectedSlot : 0, std::move(pack)));
}

Routine FormationProcess::SetParty(int slot, CharacterPack pack) {
    // Locked for as long as the request runs, so a second tap on the decide button sends nothing.
    // The lock isn't lifted here: Begin does that the next time the page opens.
    Lock(true);
    if (const std::shared_ptr<UserData> user = UserData::Current()) {
        co_await user->ChangePartyMember(user->SelectedParty(), slot, pack->CharacterId());
    }
    NetWorkThread = nullptr;
    if (const Ref<FormationScene> scene = Scene()) {
        scene->BackProcess();
    }
}

void PCTableProcess::Begin() {
    Owner().SetActive(true);
    _tableUI->Init();
    _tableUI->Begin();
}

void PCTableProcess::End() {
    _tableUI->Dispose();
    Owner().SetActive(false);
}

void PCTableProcess::Overwritten() {
    if (IsCurrent()) {
        _tableUI->Dispose();
    }
}

Routine PCTableProcess::Resume(ParamArgumentsPtr) {
    if (IsCurrent()) {
        Begin();
    }
    co_return;
}

// The scene

void FormationScene::AwakeScene() {
    // The pages are registered here because ReadyScene already moves to one of them by its id.
    _procMgr.Add(ProcessID::Party, Ref<BasseProcess>(_party.Get()));
    _procMgr.Add(ProcessID::ChooseMember, Ref<BasseProcess>(_chooseMember.Get()));
    _procMgr.Add(ProcessID::PCList, Ref<BasseProcess>(_pcTable.Get()));
}

Routine FormationScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    _memoryArgs = args;
    co_await _procMgr.Next(ProcessID::Party);
    // Arguments with both a quest and a character mean a jump to that character's story. The table
    // is stacked on the party page, so going back still leads there. The jump is started rather
    // than awaited, which lets ReadyScene finish while the jump waits for the fade.
    if (args && args->IsExist(TamselDefine::Quest) && args->IsExist(TamselDefine::Character)) {
        co_await _procMgr.Next(ProcessID::PCList);
        StartRoutine(MoveScenario(args));
    }
}

Routine FormationScene::MoveScenario(ParamArgumentsPtr args) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    co_await While([main] { return main && main->Fading(); });
    // The character's story: its detail screen, told which quest and what it rewards. The detail takes the player's
    // own character for the pack that came here.
    Status::PCDetailScene::JumpScenario(
        ParamArgumentsEx::Find<IStatusUICharacterParamPack>(args, TamselDefine::Character),
        ParamArgumentsEx::Find<RefQuestMaster>(args, TamselDefine::Quest),
        ParamArgumentsEx::Find<std::vector<QuestRewardDto>>(args, TamselDefine::Reward));
}

void FormationScene::StartScene() {
    Owner().SetActive(true);
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
    // ReadyScene only moves to the first page; it is begun here, once the scene is active.
    _procMgr.Begin();
}

void FormationScene::DisposeScene() {
    _procMgr.Overwritten();
    _procMgr.End();
    Owner().SetActive(false);
}

void FormationScene::Overwritten() {
    Thread = nullptr;
    HomeSceneCommon::Overwritten();
    _procMgr.Overwritten();
    Owner().SetActive(false);
}

void FormationScene::Pause() {
    Thread = nullptr;
    HomeSceneCommon::Pause();
    _procMgr.Pause();
}

Routine FormationScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    Owner().SetActive(true);
    // The screen that lay over this one named the header after itself.
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
    co_await _procMgr.Resume(args);
}

bool FormationScene::InteraptBackButton() {
    // An open sort panel lies over the page: the key closes it, as its own button does, so that what it sorts is
    // still on the screen when it closes.
    if (_sortPanel && _sortPanel->Owner().ActiveSelf()) {
        _sortPanel->Close();
        return true;
    }
    return BackProcess();
}

bool FormationScene::BackProcess() {
    // The first page has nothing below it, so a stack of 1 returns false and leaves the back key
    // to the caller. With the member choice open the count is 2: the step back starts and the
    // result is true, although the switch itself may still be running.
    if (_procMgr.StackCount() < 2) {
        return false;
    }
    StartThread(_procMgr.Befor());
    return true;
}

void FormationScene::NextProcess(ProcessID id) {
    StartThread(NextProcessRoutine(id));
}

Routine FormationScene::NextProcessRoutine(ProcessID id) {
    // The switch must complete before Begin, which would otherwise reach the page being left.
    co_await _procMgr.Next(id);
    _procMgr.Begin();
}

void FormationScene::StartThread(Routine routine) {
    // A new switch replaces one still under way, so two routines started through here don't work
    // on the stack together.
    StopThread();
    Thread = StartRoutine(std::move(routine));
}

void FormationScene::StopThread() {
    Thread.Stop();
}

} // namespace Tamsel::Party
