#pragma once

#include "app/scene/GameSceneBase.h"

namespace Tamsel::Archive {

class ArchiveUIController;

/// The archive: what the game has unlocked, to look at again. The owned characters with their profiles and special
/// illustrations, the story notes and the theater of movies, each a section over the archive's stage.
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

    Ref<ArchiveUIController> _archiveUIController;
};

} // namespace Tamsel::Archive
