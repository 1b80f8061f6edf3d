#pragma once

#include "app/scene/GameSceneBase.h"

namespace Tamsel::Introduct {
class PanelStorage;
class ScenarioProcessor;
} // namespace Tamsel::Introduct

namespace Tamsel::Archive {

class ArchiveUIController;

/// The archive: what the game has unlocked, to look at again. The owned characters with their profiles and special
/// illustrations, the story notes and the theater of movies, each a section over the archive's stage, an introduction
/// stage on which the player walks to the signs that open them.
class ArchiveScene final : public GameSceneBase<ArchiveScene> {
    DESCRIBED(ArchiveScene, Component);

public:
    /// The voices of the archive's staff.
    static constexpr const char* VoiceCueSheetName = "VOICE_Archive";

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;

    const Ref<ArchiveUIController>& UIController() const { return _archiveUIController; }

private:
    void AwakeScene() override {}
    Routine Ready();

    Ref<Introduct::ScenarioProcessor> _processor;
    Ref<ArchiveUIController> _archiveUIController;
    Ref<Introduct::PanelStorage> _panelStorage;
};

} // namespace Tamsel::Archive
