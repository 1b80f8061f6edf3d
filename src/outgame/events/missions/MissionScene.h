#pragma once

#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel::Missions {

class MissionWindow;

/// The missions screen: the regular lists in their tabs, or one event's list, with the guide beside them.
class MissionScene final : public Home::HomeSceneBase<MissionScene> {
    DESCRIBED(MissionScene, Component);

public:
    static constexpr char VoiceCueSheetName[] = "VOICE_Mission";

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Overwritten() override;
    void DisposeScene() override;

    const Ref<MissionWindow>& Window() const { return _missionWindow; }

private:
    void AwakeScene() override {}
    /// An entry opens the list that the arguments name, or the total list; a return keeps the list that was shown.
    Routine Ready(ParamArgumentsPtr args, bool entering);

    Ref<Node> _missionUICanvas;
    Ref<MissionWindow> _missionWindow;
};

} // namespace Tamsel::Missions
