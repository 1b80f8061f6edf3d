/*
 * Turns requests for a section into what the archive shows. Sections, the stage's signs, the
 * optional menu and the back button all end in ChangeState, which stores the state, switches the
 * sections and then has the shown one build its content. A tapped character, note or movie is kept
 * in a member just before the change, and ChangeState hands it to the detail screen. Init has to
 * run first, as it connects the sections' events and leaves the None state, in which back clicks
 * are ignored.
 */
#include "outgame/archive/ArchiveUIController.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "outgame/archive/characters/ArchiveCharacterController.h"
#include "outgame/archive/characters/ArchiveProfile.h"
#include "outgame/archive/notes/ArchiveScenarioController.h"
#include "outgame/archive/theater/ArchiveTheater.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Archive {

namespace {

/// Clicks of the back button closer together than this count once.
constexpr float BackButtonInterval = 1000;

// Touches a section only when its active state differs, so one that stays on keeps its
// subscriptions and is not disabled and enabled again. An absent section is skipped.
template <class T> void ShowSection(const Ref<T>& section, bool shown) {
    if (section && section->Owner().ActiveSelf() != shown) {
        section->Owner().SetActive(shown);
    }
}

} // namespace

DESCRIBE(ArchiveUIController) {
    FIELDS(_backgroundUI, _archiveCharacterController, _archiveScenarioController, _archiveTheaterController,
           _archiveProfileController, _archiveNoteController, _archiveMovieController, _backButton);
    // The archive also works without this menu, so Wire checks for it before subscribing.
    OPTIONAL_FIELDS(_archiveSelectController);
}

DESCRIBE(ArchiveSelectUI) {
    FIELDS(_characterButton, _scenarioButton, _theaterButton, _backButton);
}

DESCRIBE(ArchiveSelectController) {
    FIELDS(_archiveSelectUI);
}

// Looks the controller up on each call and keeps no pointer of its own. The result can be empty,
// and ArchivePanelIcon checks it before use.
Ref<ArchiveUIController> ArchiveUIController::Instance() {
    return Scenes::FindComponent<ArchiveUIController>();
}

void ArchiveUIController::Init() {
    Wire();
    SwitchController(false, false, false, false, false, false);
    // The stage alone is the top of the archive, so that the back button leaves it also right after entry.
    _archiveState = ArchiveState::Velissa;
}

void ArchiveUIController::Wire() {
    UntilDisabled(
        ButtonEx::SetOnClick(_backButton, Bind(this, &ArchiveUIController::OnClickedBackButton), BackButtonInterval));
    const auto change = [this](ArchiveState state) { ChangeState(state); };
    UntilDisabled(_archiveCharacterController->OnIconTap().Add(this, [this](int characterId) {
        // The id is stored before the change, because ChangeState reads it at once to build the
        // profile. The note and movie handlers below keep the same order.
        _selectCharacterId = characterId;
        ChangeState(ArchiveState::CharacterProfile);
    }));
    UntilDisabled(_archiveCharacterController->OnStateChange().Add(this, change));
    UntilDisabled(_archiveScenarioController->OnStateChange().Add(this, change));
    UntilDisabled(_archiveTheaterController->OnStateChange().Add(this, change));
    UntilDisabled(_archiveProfileController->OnStateChange().Add(this, change));
    UntilDisabled(_archiveNoteController->OnStateChange().Add(this, change));
    UntilDisabled(_archiveScenarioController->OnTap().Add(this, [this](const ArchiveScenarioBoxDataPtr& note) {
        _archiveNoteData = note;
        ChangeState(ArchiveState::ScenarioNote);
    }));
    UntilDisabled(_archiveTheaterController->OnTap().Add(this, [this](const ArchiveTheaterBoxDataPtr& movie) {
        _archiveMovieData = movie;
        ChangeState(ArchiveState::Movie);
    }));
    // The end of a movie returns to the theater, whose list is then created again.
    UntilDisabled(_archiveMovieController->PlayEnd().Add(this, [this] { ChangeState(ArchiveState::Theater); }));
    if (_archiveSelectController) {
        UntilDisabled(_archiveSelectController->OnStateChange().Add(this, change));
    }
}

void ArchiveUIController::SwitchController(bool character, bool scenario, bool theater, bool profile, bool note,
                                           bool movie) {
    // The background is on exactly when at least one section is, so all false leaves the stage
    // alone.
    _backgroundUI->SetActive(character || scenario || theater || profile || note || movie);
    // The order is fixed and does not hide first: going back from the profile, the character
    // section is enabled before the profile is disabled.
    ShowSection(_archiveCharacterController, character);
    ShowSection(_archiveScenarioController, scenario);
    ShowSection(_archiveTheaterController, theater);
    ShowSection(_archiveProfileController, profile);
    ShowSection(_archiveNoteController, note);
    ShowSection(_archiveMovieController, movie);
}

void ArchiveUIController::ChangeState(ArchiveState state) {
    // Stored before the switch, so code that the switch runs already reads the new value from
    // State().
    _archiveState = state;
    switch (state) {
    case ArchiveState::None: {
        // Leaving switches no section off, so the current one stays up until the scene changes.
        const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
        // A build without the event map goes home instead, so that the archive can always be left.
        scenes->MoveNextScene(scenes->HasScreen(SceneID::EventMap) ? SceneID::EventMap : SceneID::Home, nullptr, true);
        break;
    }
    case ArchiveState::Velissa:
        SwitchController(false, false, false, false, false, false);
        break;
    case ArchiveState::Character:
        SwitchController(true, false, false, false, false, false);
        // Init follows the switch, since ArchiveCharacterUI prepares its tabs when it is enabled
        // and Init then turns one of them on.
        _archiveCharacterController->Init();
        break;
    case ArchiveState::Scenario:
        SwitchController(false, true, false, false, false, false);
        _archiveScenarioController->Init();
        break;
    case ArchiveState::Theater:
        SwitchController(false, false, true, false, false, false);
        _archiveTheaterController->StartRoutine(_archiveTheaterController->CreateTheaterBoxList());
        break;
    case ArchiveState::CharacterProfile:
        SwitchController(false, false, false, true, false, false);
        // A profile opens in costume 0, the same default that ArchiveCharacterData carries.
        _archiveProfileController->CreateModelData(_selectCharacterId, 0);
        break;
    case ArchiveState::ScenarioNote:
        SwitchController(false, false, false, false, true, false);
        _archiveNoteController->Init(_archiveNoteData);
        break;
    case ArchiveState::Movie:
        SwitchController(false, false, false, false, false, true);
        _archiveMovieController->PlayArchiveMovie(_archiveMovieData);
        break;
    default:
        // A special illustration has no screen of its own, and other values are only kept.
        break;
    }
}

void ArchiveUIController::OnClickedBackButton() {
    // None holds before Init and again once the archive is being left, so a further click does not
    // request the scene change twice.
    if (_archiveState == ArchiveState::None) {
        return;
    }
    ChangeState(BackStateOf(_archiveState));
}

void ArchiveSelectController::WhenEnabled() {
    // Makes one handler for each button, with the state copied into it. The scenario button thus
    // sends Scenario, which reaches ChangeState through Wire, while the back button sends None and
    // leaves the archive.
    const auto send = [this](ArchiveState state) { return Bind(this, [this, state] { _stateSubject(state); }); };
    UntilDisabled(_archiveSelectUI->_characterButton->OnClick.Add(send(ArchiveState::Character)));
    UntilDisabled(_archiveSelectUI->_scenarioButton->OnClick.Add(send(ArchiveState::Scenario)));
    UntilDisabled(_archiveSelectUI->_theaterButton->OnClick.Add(send(ArchiveState::Theater)));
    UntilDisabled(_archiveSelectUI->_backButton->OnClick.Add(send(ArchiveState::None)));
}

} // namespace Tamsel::Archive
