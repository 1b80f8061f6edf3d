#pragma once

#include "app/process/BasseProcess.h"
#include "masterdata/dto/QuestDtos.h"
#include "outgame/party/details/QuestDetailCtrl.h"

namespace Tamsel::Map {

/// The choice between playing a quest alone and the three ways of playing it with others. Its scene wires its way
/// back; the menu shows while it is the begun top process.
class PlayModeSelectProcess final : public BasseProcess {
    DESCRIBED(PlayModeSelectProcess, Component);

public:
    void Begin() override;
    void End() override;
    void UpdateProcess() override {}
    void Overwritten() override;

    /// Coming back to the screen from team building or the lobby leaves the selection.
    Routine Resume(ParamArgumentsPtr args) override;

    void OnResult(TeamBuild::EMultiplaySelectResult result);

    std::shared_ptr<Tamsel::QuestDto> QuestDto;
    Action<> OnProcessBack;

protected:
    void WhenCreated() override;

private:
    void MoveToLobby(bool roomCreate, bool autoJoin) const;

    Ref<TeamBuild::MultiplaySelectMenu> _menuUI;
};

} // namespace Tamsel::Map
