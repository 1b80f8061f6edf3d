#pragma once

#include "app/process/BasseProcess.h"
#include "outgame/party/teambuild/TeamSelectUI.h"
#include "ui/icons/characters/UICharaIconBase.h"

namespace Tamsel::Party {
class PartySlotUI;
} // namespace Tamsel::Party

namespace Tamsel::TeamBuild {

class FrendSelectUI;

/// The solo sub-screen: the party to take, a support of another player, and the start.
class TeamSelectProcess final : public BasseProcess {
    DESCRIBED(TeamSelectProcess, Component);

public:
    void Begin() override;
    void End() override;
    void UpdateProcess() override {}
    void Overwritten() override;
    void Pause() override { Lock(true); }
    Routine Resume(ParamArgumentsPtr args) override;

    void Lock(bool lock);
    void OnSurpportCharaFocus(CharacterPack pack);
    void OnTeamDecide(TeamSelectUI::EResult result);

    const Ref<TeamSelectUI>& TeamUI() const { return _teamUI; }
    const Ref<FrendSelectUI>& FriendUI() const { return _friendUI; }

private:
    void Dispose();

    Ref<TeamSelectUI> _teamUI;
    Ref<FrendSelectUI> _friendUI;
    Ref<Party::PartySlotUI> _partyUI;
};

/// The sub-screen of a multiplayer quest: no support, and a start that opens or joins a room.
class MultiTeamSelectProcess final : public BasseProcess {
    DESCRIBED(MultiTeamSelectProcess, Component);

public:
    Routine Ready() override;
    void Begin() override;
    void End() override;
    void UpdateProcess() override {}
    void Overwritten() override;
    void Pause() override { Lock(true); }
    Routine Resume(ParamArgumentsPtr args) override;

    void Lock(bool lock);
    void OnTeamDecide(TeamSelectUI::EResult result);

private:
    void Dispose();

    Ref<TeamSelectUI> _teamSelectUI;
};

} // namespace Tamsel::TeamBuild
