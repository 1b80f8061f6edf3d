#include "outgame/party/formation/FormationScene.h"

#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/characters/status/StatusUICharaParamPack.h"
#include "outgame/characters/status/StatusUIEquipParamPack.h"
#include "outgame/characters/status/window/PCDetailScene.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/list/PCListUI.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "outgame/party/slots/PartySlotUI.h"
#include "outgame/party/slots/PartyUICtrl.h"
#include "ui/status/UIPCDataPlate.h"
#include "ui/status/UIPartyTotalCombat.h"
#include "userdata/UserData.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Party {

namespace {

constexpr char HeaderKey[] = "Formation";

Ref<FormationScene> Scene() {
    return FormationScene::Instance();
}

} // namespace

DESCRIBE(FormationPartyUI) {
    FIELDS(_detailBtn, _tableBtn, _party, _animator);
    type.States("_animator", {"In", "Out"});
}

DESCRIBE(FormationUI) {
    FIELDS(_left, _right, _pclist, _partyInfo, _decide, _animator);
    OPTIONAL_FIELDS(_bg);
    type.States("_animator", {"In", "Out"});
}

DESCRIBE(PCTableUI) {
    FIELDS(_pclist, _animator);
    type.States("_animator", {"In", "Out"});
}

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
}

// The party page

void FormationPartyUI::WhenCreated() {
    _detailBtn.SetListener(Bind(this, [this] { SetDetail(!_detail); }));
    _tableBtn.SetListener(Bind(this, [this] {
        if (!_lock && OnSelected) {
            OnSelected(-1);
        }
    }));
    _party->OnCharacterClick = Bind(this, [this](CharacterPack, int slot) {
        if (!_lock && OnSelected) {
            OnSelected(slot);
        }
    });
    _party->OnMakeCtrlEvent = Bind(this, [this](Ref<FormationUIIconCtrl> holder) {
        holder->OnButtonCallBack = Bind(this, &FormationPartyUI::OnIconButtonClick);
        holder->SetDetail(_detail);
    });
    _party->OnMachinaClick = Bind(this, [this] {
        if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance(); common && !_lock) {
            common->OpenGroupMachina(nullptr, Bind(this, [this](bool) { _party->ResetUI(); }));
        }
    });
}

void FormationPartyUI::Begin() {
    Owner().SetActive(true);
    _party->SetUp();
    _animator->Play("In");
    _animator->OnAnimationEnd().Add(this, [this] {
        _party->Begin();
        ItemIconDistributor::Apply();
        _lock = false;
        Subscribe(true);
    });
}

void FormationPartyUI::Pause() {
    _lock = true;
    _party->FadeOut();
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] { Dispose(); });
    Subscribe(false);
}

void FormationPartyUI::Dispose() {
    _party->Dispose();
    Owner().SetActive(false);
    Subscribe(false);
}

void FormationPartyUI::Subscribe(bool on) {
    _equipUpdate = {};
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (on && common && common->EquipWindow()) {
        _equipUpdate = common->EquipWindow()->OnUpdate.Add(this, &FormationPartyUI::OnPlayerDataUpdate);
    }
}

void FormationPartyUI::OnPlayerDataUpdate() {
    _party->ResetUI();
}

void FormationPartyUI::SetDetail(bool detail) {
    _detail = detail;
    for (const Ref<FormationUIIconCtrl>& holder : Owner().GetComponentsInChildren<FormationUIIconCtrl>()) {
        holder->SetDetail(detail);
    }
}

void FormationPartyUI::OnIconButtonClick(const std::string& key, const CharacterPack& pack) {
    if (_lock) {
        return;
    }
    if (key == "LevelUp") {
        GoSkillTree(pack);
        return;
    }
    if (key != "Equip") {
        return;
    }
    const auto character = std::dynamic_pointer_cast<StatusUICharaParamPack>(pack);
    const auto equips = character ? character->GetEquips() : std::vector<std::shared_ptr<StatusUIEquipParamPack>>();
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (!equips.empty() && equips.front() && equips.front()->ID() > 0 && common && common->EquipWindow()) {
        common->EquipWindow()->PlayIn(equips.front(), Equip::EquipDetailWindow::ValidFunction_ALL);
        return;
    }
    GoEquipment(pack);
}

void FormationPartyUI::GoSkillTree(const CharacterPack& pack) {
    if (const auto character = std::dynamic_pointer_cast<StatusUICharaParamPack>(pack)) {
        _lock = true;
        GameSceneManager::Instance()->PushScreen(SceneID::SkillTree,
                                                 ParamArguments::Of({{TamselDefine::Character, character->UserInfo}}));
    }
}

void FormationPartyUI::GoEquipment(const CharacterPack& pack) {
    if (const auto character = std::dynamic_pointer_cast<StatusUICharaParamPack>(pack)) {
        _lock = true;
        GameSceneManager::Instance()->PushScreen(SceneID::Equip,
                                                 ParamArguments::Of({{TamselDefine::EquipChara, character->UserInfo}}));
    }
}

// The member choice

void FormationUI::WhenCreated() {
    _pclist->OnCharacterClick = Bind(this, &FormationUI::OnCharacterClick);
    _pclist->OnPageChange = Bind(this, [this] {
        if (Selected) {
            SetSelected(Selected->CharacterId(), true);
        }
    });
    _decide.SetListener(Bind(this, [this] {
        if (OnPartyMemberChange) {
            OnPartyMemberChange(Selected);
        }
    }));
}

void FormationUI::Init(int slot) {
    std::vector<CharacterPack> members(PartySlotUI::SlotCount);
    const std::shared_ptr<UserData> user = UserData::Current();
    const std::shared_ptr<UserParty> party = user ? user->MainParty() : nullptr;
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    for (int index = 0; party && common && index < PartySlotUI::SlotCount; ++index) {
        const int id = (*party)[index];
        members[index] = id > 0 ? common->PCListCtrl().FindFromID(id) : nullptr;
    }
    Init(std::move(members), slot);
}

void FormationUI::Init(std::vector<CharacterPack> members, int slot) {
    SelectIndex = slot;
    _members = std::move(members);
    Owner().SetActive(true);
    _animator->SetFirstFrame("In");
    _pclist->SetDisplay(true);
    _pclist->SetUp();
    const CharacterPack current = slot >= 0 && slot < std::ssize(_members) ? _members[slot] : nullptr;
    _left->SetCharacter(current);
    _right->SetCharacter(current);
    _partyInfo->Init(std::make_shared<UIPartyTotalCombat::Members>(_members));
    Selected = nullptr;
    _right->Owner().SetActive(false);
    _decide.SetEnable(false);
}

void FormationUI::Begin() {
    Owner().SetActive(true);
    _animator->Play("In");
    _animator->OnAnimationEnd().Add(this, [this] { _pclist->Begin(); });
}

void FormationUI::OnCharacterClick(CharacterPack pack) {
    _decide.SetEnable(pack != nullptr);
    if (Selected) {
        SetSelected(Selected->CharacterId(), false);
    }
    Selected = pack;
    if (!pack) {
        _right->Owner().SetActive(false);
        _partyInfo->EndDiff();
        return;
    }
    _right->Owner().SetActive(true);
    SetSelected(pack->CharacterId(), true);
    _right->SetComparison(pack);
    _partyInfo->SetItem(SelectIndex, pack);
}

void FormationUI::SetSelected(int characterId, bool selected) {
    if (const Ref<UICharaIconCtrl> cell = _pclist->Find(characterId)) {
        cell->SetSelected(selected);
    }
}

void FormationUI::Pause() {
    _pclist->FadeOut();
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] { Dispose(); });
}

void FormationUI::Dispose() {
    _pclist->Dispose();
    _left->Dispose();
    _right->Dispose();
    _partyInfo->Clear();
    Owner().SetActive(false);
}

// The character table

void PCTableUI::Init() {
    Owner().SetActive(true);
    _animator->SetFirstFrame("In");
    _pclist->SetDisplay(true);
    _pclist->SetUp();
}

void PCTableUI::Begin() {
    Owner().SetActive(true);
    _animator->Play("In");
    _animator->OnAnimationEnd().Add(this, [this] { _pclist->Begin(); });
}

void PCTableUI::Pause() {
    _pclist->FadeOut();
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] { Dispose(); });
}

void PCTableUI::Dispose() {
    _pclist->Dispose();
    Owner().SetActive(false);
}

// The processes

void PartyProcess::WhenCreated() {
    _partyUI->OnSelected = Bind(this, [this](int slot) {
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
    NetWorkThread.Stop();
    const Ref<FormationScene> scene = Scene();
    NetWorkThread = StartRoutine(SetParty(scene ? scene->SelectedSlot : 0, std::move(pack)));
}

Routine FormationProcess::SetParty(int slot, CharacterPack pack) {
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
    _procMgr.Add(ProcessID::Party, Ref<BasseProcess>(_party.Get()));
    _procMgr.Add(ProcessID::ChooseMember, Ref<BasseProcess>(_chooseMember.Get()));
    _procMgr.Add(ProcessID::PCList, Ref<BasseProcess>(_pcTable.Get()));
}

Routine FormationScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    _memoryArgs = args;
    co_await _procMgr.Next(ProcessID::Party);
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

bool FormationScene::BackProcess() {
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
    co_await _procMgr.Next(id);
    _procMgr.Begin();
}

void FormationScene::StartThread(Routine routine) {
    StopThread();
    Thread = StartRoutine(std::move(routine));
}

void FormationScene::StopThread() {
    Thread.Stop();
}

} // namespace Tamsel::Party
