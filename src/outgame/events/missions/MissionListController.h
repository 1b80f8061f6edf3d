#pragma once

#include "outgame/events/missions/MissionBoxUI.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Tamsel::Missions {

/// The list of the missions screen. Its rows come in one a frame, top to bottom, and those far out of view leave their
/// content off.
class MissionListController : public Component {
    DESCRIBED(MissionListController, Component);

public:
    Engine::Event<MissionBoxData> OnRewardClick;
    Engine::Event<MissionChallengeParam> OnChallengeClick;

    /// Rebuilds the rows from the server's, in its order.
    void UpdateMissionList(const std::vector<MissionUserResponse>& missions);
    /// The shown rows of that list that are cleared and whose reward is still to be had.
    int ClearedMissionAndNotReceiveNum(int missionId) const;
    void ClearPanels();
    void Dispose();

    const std::vector<Ref<MissionBoxUI>>& Panels() const { return _panels; }

private:
    void EachFrame() override;
    void WhenDestroyed() override { Dispose(); }
    void AddRow(MissionBoxData data);

    Ref<MissionBoxUI> _boxPrefab;
    Ref<ScrollView> _scrollRect;
    Ref<Node> _anchor;
    Ref<Node> _contentRect;
    std::vector<Ref<MissionBoxUI>> _panels;
    std::vector<Subscription> _timers;
};

} // namespace Tamsel::Missions
