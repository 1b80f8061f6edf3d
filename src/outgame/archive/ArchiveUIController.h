#pragma once

#include "outgame/archive/ArchiveState.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel::Archive {

class ArchiveCharacterController;
class ArchiveMovieController;
class ArchiveNoteController;
class ArchiveProfileController;
class ArchiveScenarioController;
class ArchiveSelectController;
class ArchiveTheaterController;
class ArchiveScenarioBoxData;
class ArchiveTheaterBoxData;

/// The archive's sections and the state that decides which of them is shown, where each back action leads, and when
/// the archive is left. Only one section shows at a time, over a background that they share.
class ArchiveUIController final : public Component {
    DESCRIBED(ArchiveUIController, Component);

public:
    static Ref<ArchiveUIController> Instance();

    /// Wires the back button and the sections, hides every section and shows the stage alone, from which the back
    /// button leaves.
    void Init();
    void SwitchController(bool character, bool scenario, bool theater, bool profile, bool note, bool movie);
    /// Stores the state, then shows what it shows.
    void ChangeState(ArchiveState state);
    void OnClickedBackButton();

    ArchiveState State() const { return _archiveState; }
    int SelectedCharacterId() const { return _selectCharacterId; }

private:
    void Wire();

    Ref<Node> _backgroundUI;
    Ref<ArchiveCharacterController> _archiveCharacterController;
    Ref<ArchiveScenarioController> _archiveScenarioController;
    Ref<ArchiveTheaterController> _archiveTheaterController;
    Ref<ArchiveProfileController> _archiveProfileController;
    Ref<ArchiveNoteController> _archiveNoteController;
    Ref<ArchiveMovieController> _archiveMovieController;
    /// The stage's menu of sections.
    Ref<ArchiveSelectController> _archiveSelectController;
    Ref<Button> _backButton;
    ArchiveState _archiveState = ArchiveState::None;
    int _selectCharacterId = 0;
    std::shared_ptr<ArchiveScenarioBoxData> _archiveNoteData;
    std::shared_ptr<ArchiveTheaterBoxData> _archiveMovieData;
};

/// A menu of the archive's sections: characters, story notes, the theater, and the way out.
class ArchiveSelectUI final : public Component {
    DESCRIBED(ArchiveSelectUI, Component);

public:
    Ref<Button> _characterButton;
    Ref<Button> _scenarioButton;
    Ref<Button> _theaterButton;
    Ref<Button> _backButton;
};

/// Sends the state that a button of the menu opens; its buttons act while it is enabled.
class ArchiveSelectController final : public Component {
    DESCRIBED(ArchiveSelectController, Component);

public:
    Event<ArchiveState>& OnStateChange() { return _stateSubject; }

private:
    void WhenEnabled() override;

    Ref<ArchiveSelectUI> _archiveSelectUI;

    Event<ArchiveState> _stateSubject;
};

} // namespace Tamsel::Archive
