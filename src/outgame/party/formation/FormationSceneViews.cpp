/*
 * Runs three views of party editing: the party page, the choice of a member for one slot, and the
 * plain character table. Each plays "In" and starts its content only when that animation ends;
 * Pause plays "Out" and leaves Dispose to its end. The member choice and the table need Init
 * before Begin, because Init sets up the list that Begin later starts. Choices leave through
 * callbacks, a slot number from the party page and a character pack from the member choice, so the
 * owner decides which view comes next.
 */
#include "app/scene/SceneID.h"
#include "outgame/party/formation/FormationScene.h"

#include "app/scene/GameSceneManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/characters/status/UIPCDataPlate.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/list/PCListUI.h"
#include "outgame/party/slots/FormationUIIconCtrl.h"
#include "outgame/party/slots/PartySlotUI.h"
#include "outgame/party/slots/PartyUICtrl.h"
#include "ui/status/UIPartyTotalCombat.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/arguments/TamselDefine.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Party {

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

// The party page

void FormationPartyUI::WhenCreated() {
    // Unlike the handlers below, this switch does not test _lock, so the detail display can change
    // while the page is locked.
    _detailBtn.SetListener(Bind(this, [this] { SetDetail(!_detail); }));
    _tableBtn.SetListener(Bind(this, [this] {
        if (!_lock && OnSelected) {
            // The table button shares the slot callback; -1 tells the receiver that no slot was
            // chosen.
            OnSelected(-1);
        }
    }));
    _party->OnCharacterClick = Bind(this, [this](CharacterPack, int slot) {
        if (!_lock && OnSelected) {
            OnSelected(slot);
        }
    });
    // Gives each icon control the current _detail as it is made, so one created after a switch
    // matches those already on the page.
    _party->OnMakeCtrlEvent = Bind(this, [this](Ref<FormationUIIconCtrl> holder) {
        holder->OnButtonCallBack = Bind(this, &FormationPartyUI::OnIconButtonClick);
        holder->SetDetail(_detail);
    });
    _party->OnMachinaClick = Bind(this, [this] {
        if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance(); common && !_lock) {
            // The callback's flag is ignored: the party is redrawn whatever the window reports.
            common->OpenGroupMachina(nullptr, Bind(this, [this](bool) { _party->ResetUI(); }));
        }
    });
}

// _lock falls only when the entrance has ended, and nowhere else in this class. Once Pause or a
// screen change has set it, slot, table and icon clicks are dropped until Begin has run through
// again.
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
    // Set before the animation starts, so that no click is taken while the page is leaving.
    _lock = true;
    _party->FadeOut();
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] { Dispose(); });
    Subscribe(false);
}

void FormationPartyUI::Dispose() {
    _party->Dispose();
    Owner().SetActive(false);
    // Repeated here because Dispose can also be called without a Pause before it.
    Subscribe(false);
}

void FormationPartyUI::Subscribe(bool on) {
    // Dropping the old handle first serves both cases: it is all that Subscribe(false) does, and a
    // second Subscribe(true) replaces the handle instead of holding two.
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
    // Kept as well as passed on, since icon controls made later read it in OnMakeCtrlEvent.
    _detail = detail;
    for (const Ref<FormationUIIconCtrl>& holder : Owner().GetComponentsInChildren<FormationUIIconCtrl>()) {
        holder->SetDetail(detail);
    }
}

// Acts on the keys "LevelUp" and "Equip" and ignores others. For "Equip", a first item with a
// positive ID opens the detail window over this page; with no items, a first ID of 0, or no window
// at hand, the equipment screen is pushed instead.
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
    // A pack of another type yields an empty list here and falls through to GoEquipment, whose own
    // cast then fails, so nothing happens.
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
        // Locks only after the cast succeeds: a second click cannot push the screen twice, and a
        // pack that cannot be shown leaves the page usable.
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
    // A page change puts other characters into the same cells, so the mark has to be set again on
    // the cell that now holds the selected one.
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

// Builds the member list from the main party, one entry per slot. Ids 12, 0, 7 give the pack found
// for 12, null, and the pack found for 7; without a user or the common layer every entry stays
// null.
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
    // A slot outside the list, such as -1, counts as empty and both panels get null.
    const CharacterPack current = slot >= 0 && slot < std::ssize(_members) ? _members[slot] : nullptr;
    _left->SetCharacter(current);
    _right->SetCharacter(current);
    _partyInfo->Init(std::make_shared<UIPartyTotalCombat::Members>(_members));
    // Drops the choice of an earlier visit; the right panel and the decide button stay off until a
    // character is picked.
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
        // The old mark must go before Selected is overwritten, as its id is what leads back to the
        // cell.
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

// Find sees only the page shown. A selected character on another page has no cell, and the call
// does nothing.
void FormationUI::SetSelected(int characterId, bool selected) {
    if (const Ref<UICharaIconCtrl> cell = _pclist->Find(characterId)) {
        cell->SetSelected(selected);
    }
}

void FormationUI::Pause() {
    // The list's FadeOut already deletes its cells and closes its input, so no pick arrives during
    // "Out". Showing the view again therefore takes a new Init, not just Begin.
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
    // Begin on the list draws the first page, which needs the cells made by SetUp in Init.
    _animator->OnAnimationEnd().Add(this, [this] { _pclist->Begin(); });
}

void PCTableUI::Pause() {
    // As in the member choice, the list is emptied at once and the rest of the view follows when
    // "Out" ends.
    _pclist->FadeOut();
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] { Dispose(); });
}

void PCTableUI::Dispose() {
    _pclist->Dispose();
    Owner().SetActive(false);
}

} // namespace Tamsel::Party
