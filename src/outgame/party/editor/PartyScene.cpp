/*
 * Drives the party editor by joining the party list, the character carousel and the sort panel,
 * none of which is given a handler by another here. ReadyScene builds the three controllers and
 * points their callbacks at the scene, which opens screens or windows and redraws both halves
 * afterwards. A member change lives in one shared changer: the first tap on either half creates
 * it, later taps feed it, and a coroutine runs it to its end. Overwritten ends a running change
 * and remembers the carousel's character; Resume reads the data again, since the screen above may
 * have altered it.
 */
#include "outgame/party/editor/PartyScene.h"

#include "app/main/MainServices.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "masterdata/MasterManager.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/party/machina/GroupMachinaWindows.h"
#include "sound/AmbienceManager.h"
#include "sound/voices/CharacterVoiceController.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/models/PossessionCharacter.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/arguments/TamselDefine.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Party {
namespace {

constexpr char HeaderKey[] = "Formation";

/// Disposes of a window's controller once the window's own handler that asked for it has returned.
Routine DisposeLater(std::shared_ptr<AutoOrganizeUIController> controller) {
    // The parameter is held by value, so the coroutine itself keeps the controller alive over the
    // wait, after the caller has dropped its own pointer.
    co_await Frames(1);
    controller->Dispose();
}

} // namespace

DESCRIBE(PartyScene) {
    // The fields in the second group may be absent from a layout, so they are tested before use:
    // the information window falls back to the game's own, and the formation button is simply not
    // wired.
    FIELDS(_partyListUI, _characterSelectorUI, _sortUI, _automaticOrganizeButton, _groupMachinaContents,
           _autoOrganizeUI);
    OPTIONAL_FIELDS(_commonInfoWindow, _formationButton);
}

Routine PartyScene::ReadyScene(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::ReadyScene(args);
    // Nothing below is built until the master data is loaded. Whoever leaves the screen during
    // this wait reaches DisposeScene with the controllers still null.
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded(); });
    // The scene may be opened without arguments; the factory then gets 0 in place of a map id.
    if (const Ref<IncreaseDispFactory>& increase = MainServices::IncreaseDispFactory()) {
        increase->SetEvent(args ? ParamArgumentsEx::Get<int>(args, TamselDefine::MapId) : 0);
    }
    if (const auto ambience = AmbienceManager::Instance()) {
        ambience->Stop();
        ambience->PlayCommon("AMB101");
    }

    _partyListUiController = std::make_shared<PartyListUIController>(std::make_shared<PartyListModel>(), _partyListUI);
    _partyListUiController->Init();
    _partyListUiController->RefrectUI();
    _partyListUiController->OnClickCharacter = Bind(this, &PartyScene::OnClickPartyMember);
    // The handler names a controller that is created further down. That works because it captures
    // the scene and reads the member when the display changes, not when the handler is set.
    _partyListUiController->OnChangedDisplay = Bind(this, [this](DisplayType type) {
        if (type == DisplayType::Detail) {
            _characterSelectorController->Down();
        } else {
            _characterSelectorController->Up();
        }
    });
    _partyListUiController->OnClickMachina = Bind(this, &PartyScene::OpenMachinaList);
    _partyListUiController->OnShowCharacterDetail = Bind(this, &PartyScene::OpenCharacterDetail);
    _partyListUiController->OnClickedEquipment = Bind(this, &PartyScene::GotoEquipment);

    // Built before the selector, which receives a raw pointer to it and takes its first order and
    // filters from it. The scene's shared pointer is what keeps that raw pointer valid.
    _characterSortUIController = std::make_shared<Sort::CharacterSortUIController>(_sortUI);
    _characterSortUIController->Init();
    _characterSortUIController->RefrectUI();

    _characterSelectorController = std::make_shared<CharacterSelectorController>(
        std::make_shared<CharacterSelectorModel>(), _characterSelectorUI, _characterSortUIController.get());
    // Type, filters and direction are handed over ahead of Init and RefrectUI, so the first list
    // is already set up with them. OpenSortWindow passes the same three values again after a
    // change.
    _characterSelectorController->SetSortType(_characterSortUIController->SortType());
    _characterSelectorController->SetFilterTypes(_characterSortUIController->FilterTypes());
    _characterSelectorController->SetOrderAscending(_characterSortUIController->IsAscending());
    _characterSelectorController->Init();
    _characterSelectorController->RefrectUI();
    _characterSelectorController->OnStartChangeMember = Bind(this, &PartyScene::OnClickChangeMember);
    _characterSelectorController->OpenSortUI = Bind(this, &PartyScene::OpenSortWindow);
    _characterSelectorController->OpenCharacterDetail = Bind(this, &PartyScene::OpenCharacterDetail);
    _characterSelectorController->OpenStanceDetail = Bind(this, &PartyScene::OpenStanceDetail);
    _characterSelectorController->OpenSkillAbilitiesDetail = Bind(this, &PartyScene::OpenSkillAbility);
    _characterSelectorController->OpenResonanceBoard = Bind(this, &PartyScene::OpenResonanceBoard);
    _characterSelectorController->OnClickEquipment = Bind(this, &PartyScene::GotoEquipment);

    _organizeClick = ButtonEx::SetOnClick(_automaticOrganizeButton, Bind(this, &PartyScene::OpenAutomaticOrganization));
    if (_formationButton) {
        _formationClick = ButtonEx::SetOnClick(_formationButton, Bind(this, &PartyScene::OpenFormation));
    }
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    // Keeps the scene from counting as ready while the common menu is still playing. A missing
    // HomeCommon, or one that goes away during the wait, ends the wait instead of blocking it.
    co_await While([common] { return common && common->IsCmnMenuPlaying(); });
}

void PartyScene::StartScene() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
    _characterSelectorController->Open();
}

// Member changes

void PartyScene::OnClickPartyMember(int memberIndex) {
    // What a tap means depends on the change under way. With none, it starts one from this slot.
    // If the change began in the carousel, no slot is chosen yet and the tap chooses it. Otherwise
    // the tapped card supplies the character: tapping card 2 and then card 0 selects slot 2, then
    // passes the id of the character in slot 0.
    if (!_changer) {
        OnStartChangeMemberFromParty(memberIndex);
    } else if (!_changer->IsSelectedMember()) {
        _changer->SelectMember(memberIndex);
    } else {
        // A second card while a slot is chosen: its member goes to the chosen slot.
        _changer->SelectCharacter(_partyListUiController->GetCharacterId(memberIndex));
    }
}

// The counterpart of OnClickPartyMember for the carousel: it gives the running change its
// character, or starts a change that still waits for a slot. Null changes nothing.
void PartyScene::OnClickChangeMember(CharacterPtr selected) {
    if (!selected) {
        return;
    }
    if (_changer) {
        _changer->SelectCharacter(selected->CharacterId());
    } else {
        OnStartChangeMemberFromList(selected);
    }
}

std::shared_ptr<MemberChanger> PartyScene::NewChanger() {
    // The controllers are passed dereferenced, so the changer gets no share in their ownership;
    // the scene holds them.
    return std::make_shared<MemberChanger>(*_partyListUiController, *_characterSelectorController);
}

void PartyScene::OnStartChangeMemberFromParty(int memberIndex) {
    // The changer is stored and given its first half before the routine starts, so Run begins with
    // either a slot or a character already chosen, and the next tap finds the changer in place.
    _changer = NewChanger();
    _changer->SelectMember(memberIndex);
    StartChangeMember();
}

void PartyScene::OnStartChangeMemberFromList(const CharacterPtr& selected) {
    _changer = NewChanger();
    _changer->SelectCharacter(selected->CharacterId());
    StartChangeMember();
}

void PartyScene::StartChangeMember() {
    _coroutine = StartRoutine(RunChangeMember(_changer));
}

// Takes the changer by value so that it outlives the wait even when EndChangeMember has dropped
// the scene's pointer. The comparison afterwards clears the member only if it still holds this
// same changer, not one that has replaced it.
Routine PartyScene::RunChangeMember(std::shared_ptr<MemberChanger> changer) {
    co_await changer->Run();
    if (_changer == changer) {
        _changer = nullptr;
    }
    _coroutine = nullptr;
}

// Cuts a change short, for when the editor is covered or disposed of. The changer is told to end
// before its routine is stopped, while both still exist. With no change running it does no harm,
// so callers need not ask first.
void PartyScene::EndChangeMember() {
    if (_changer) {
        _changer->End(false);
    }
    _changer = nullptr;
    _coroutine.Stop();
    _coroutine = nullptr;
}

// The sort panel, the detail screens and the shared windows

void PartyScene::OpenSortWindow() {
    // The panel reports whether anything changed; if not, the list is left as it stands. After a
    // change the new settings must reach the selector before ResetList. That call gets -1 where
    // Resume passes a remembered character id, so no particular character is asked for here.
    _characterSortUIController->Open(Bind(this, [this](bool changed) {
        if (!changed) {
            return;
        }
        _characterSelectorController->SetSortType(_characterSortUIController->SortType());
        _characterSelectorController->SetFilterTypes(_characterSortUIController->FilterTypes());
        _characterSelectorController->SetOrderAscending(_characterSortUIController->IsAscending());
        _characterSelectorController->ResetList(true, -1);
        _characterSelectorController->RefrectCharacterDetailUI();
    }));
}

void PartyScene::OpenCharacterDetail(CharacterPtr character) {
    if (character) {
        GameSceneManager::Instance()->PushScreen(SceneID::CharacterDetail,
                                                 ParamArguments::Of({{TamselDefine::Character, character}}));
    }
}

void PartyScene::OpenResonanceBoard(CharacterPtr character) {
    if (character) {
        // Passes the character inside the possession record, while OpenCharacterDetail puts the
        // possession record itself under the same key.
        GameSceneManager::Instance()->PushScreen(
            SceneID::SkillTree, ParamArguments::Of({{TamselDefine::Character, character->Character()}}));
    }
}

void PartyScene::OpenStanceDetail(CharacterPtr character) {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance(); common && character) {
        // The scene passes itself as the listener, which is how RefrectUI gets called once the
        // shared window has changed something. OpenSkillAbility does the same.
        common->OpenStanceDetail(character->CharacterId(), this);
    }
}

void PartyScene::OpenSkillAbility(CharacterPtr character) {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance(); common && character) {
        common->OpenSkillAbility(character, this);
    }
}

// The party members' derived values are worked out first, because the cards and totals drawn next
// are read from them.
void PartyScene::RefrectUI() {
    _partyListUiController->RefreshCharacterDatas();
    _partyListUiController->RefrectUI();
    _characterSelectorController->RefrectCharacterDetailUI();
    _characterSelectorController->UpdateCells();
}

void PartyScene::GotoEquipment(CharacterPtr character) {
    if (!character) {
        return;
    }
    // A character wearing nothing has no equipment to show in a window, so it goes straight to the
    // equipment screen. One that wears something gets the detail window over the editor instead.
    if (!character->IsEquipped()) {
        GameSceneManager::Instance()->PushScreen(
            SceneID::Equip, ParamArguments::Of({{TamselDefine::EquipChara, character->Character()}}));
        return;
    }
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    const Ref<Equip::EquipDetailWindow> window = common ? common->EquipWindow() : nullptr;
    if (!window) {
        return;
    }
    window->PlayIn(character->Equipment()->StatusParamPack(), Equip::EquipDetailWindow::ValidFunction_ALL);
    // The editor stays visible beneath this window, so each update recalculates the members and
    // redraws both halves at once rather than waiting for a Resume that would not come.
    window->OnUpdate.Set(Bind(this, [this] {
        _partyListUiController->RefreshCharacterDatas();
        _partyListUiController->RefrectUI();
        _characterSelectorController->RefrectUI();
        _characterSelectorController->UpdateCells();
    }));
}

// The group machina window

void PartyScene::OpenMachinaList(std::shared_ptr<PartyModel> party) {
    // At most one of these routines runs: a second tap stops the first before it starts its own.
    _machinaList.Stop();
    _machinaList = StartRoutine(OpenMachinaListCoroutine(std::move(party)));
}

Routine PartyScene::OpenMachinaListCoroutine(std::shared_ptr<PartyModel>) {
    // The choice is for the party shown, which is the player's selected party. Without a window of its own the editor
    // uses the game's information window.
    const Ref<CommonInfoWindow> window = _commonInfoWindow ? _commonInfoWindow : MainServices::InfoWnd();
    if (!window) {
        co_return;
    }
    const Ref<GroupMachinaContents> contents =
        window->OpenCloneContents(MainTexts::GetCommonTxt("MachinaTitle"), _groupMachinaContents);
    if (!contents) {
        co_return;
    }
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    const Flag ended;
    // The callback keeps its own copy of the flag instead of a reference into this coroutine, so
    // it stays valid if it is called after the coroutine has gone. Whether a machina was chosen is
    // ignored, as the data is read again either way.
    RoutineHandle open = contents->StartRoutine(
        contents->Open(nullptr, common ? common->EfficacyTagSetting() : nullptr, [ended](bool) { ended.Set(); }));
    // Three things end the wait: the contents reported their end, the window was hidden, or the
    // cloned contents were destroyed. Testing the contents first matters, as they may vanish with
    // the window.
    co_await While([&] { return contents && window->Owner().ActiveInHierarchy() && !static_cast<bool>(ended); });
    // Reached with the flag unset when the window was closed from outside; the contents' routine
    // would then still be waiting for a choice.
    if (contents && !static_cast<bool>(ended)) {
        open.Stop();
    }
    if (window->Owner().ActiveInHierarchy()) {
        window->Close();
    }
    _partyListUiController->RefreshAllData();
    _partyListUiController->RefrectMachinaUI();
}

// Automatic organising

void PartyScene::OpenAutomaticOrganization() {
    // The controller doubles as the mark that the window is open, so a second tap does nothing
    // until the closing callback has emptied it.
    if (_autoOrganizeUIController) {
        return;
    }
    _autoOrganizeUIController = std::make_shared<AutoOrganizeUIController>(
        std::make_shared<AutoOrganizeModel>(_partyListUiController->CurrentParty()), _autoOrganizeUI);
    _autoOrganizeUIController->Init();
    _autoOrganizeUIController->Open(Bind(this, [this](bool organized) {
        if (organized) {
            // The organiser worked on the party's record, so the page is read again before it is
            // drawn.
            _partyListUiController->RefreshCurrentPartyData();
            _partyListUiController->RefrectUI();
            _characterSelectorController->UpdateCells();
            _characterSelectorController->RefrectCharacterDetailUI();
        }
        // Disposed in the next frame, as this runs from the window's own animation.
        const std::shared_ptr<AutoOrganizeUIController> done = std::move(_autoOrganizeUIController);
        // The move has already emptied the member, so the button works again at once, while the
        // routine holds the old controller until it is disposed of.
        StartRoutine(DisposeLater(done));
    }));
}

// The formation screen

void PartyScene::OpenFormation() {
    GameSceneManager::Instance()->PushScreen(SceneID::Formation);
}

// Lifecycle

void PartyScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    Owner().SetActive(false);
    // Kept for Resume, which hands the id back to ResetList so the carousel can return to the same
    // character.
    _selectedCharacterId = _characterSelectorController->CurrentCharacterId();
    EndChangeMember();
}

Routine PartyScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    // The formation screen pages through the parties too: the editor shows the one chosen there.
    _partyListUiController->FollowSelectedParty();
    // The page has to be settled before this point, since the refresh and the redraw work on the
    // party shown. Records come first, then the values derived from them, then the drawing.
    _partyListUiController->RefreshAllData();
    _partyListUiController->RefreshCharacterDatas();
    _partyListUiController->RefrectUI();
    _characterSelectorController->RefrectUI();
    _characterSelectorController->ResetList(false, _selectedCharacterId);
    co_await HomeSceneCommon::Resume(args);
    // The screen that lay over the editor named the header after itself.
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

void PartyScene::DisposeScene() {
    // The controllers may be null here, because ReadyScene creates them only after its waits. The
    // selector goes before the sort controller, to which it holds a raw pointer.
    if (_partyListUiController) {
        _partyListUiController->Dispose();
    }
    if (_characterSelectorController) {
        _characterSelectorController->Dispose();
    }
    if (_characterSortUIController) {
        _characterSortUIController->Dispose();
    }
    // An organiser still open is disposed of directly; the one-frame delay is needed only when the
    // call comes from its own handler.
    if (_autoOrganizeUIController) {
        _autoOrganizeUIController->Dispose();
        _autoOrganizeUIController = nullptr;
    }
    _organizeClick = {};
    _formationClick = {};
    ButtonEx::RemoveAllListeners(_automaticOrganizeButton);
    if (_formationButton) {
        ButtonEx::RemoveAllListeners(_formationButton);
    }
    _machinaList.Stop();
    Owner().SetActive(false);
    EndChangeMember();
    if (const auto ambience = AmbienceManager::Instance()) {
        ambience->Stop();
    }
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        voices->StopAll();
    }
}

} // namespace Tamsel::Party
