#pragma once

#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/ShopEnums.h"
#include "outgame/events/missions/MissionListController.h"
#include "ui/paging/UITabsCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class SimplePCSpineAnchor;
class StaffVoiceSetting;
} // namespace Tamsel

namespace Tamsel::Missions {

/// The content of the missions screen: a guide beside the list of one regular kind of mission, chosen by tabs, or of
/// one event's, with the buttons that receive one reward or all of them.
class MissionWindow : public AnimatorCtrl {
    DESCRIBED(MissionWindow, AnimatorCtrl);

public:
    static constexpr int DefaultMultiGroupId = 105;

    /// Shows that list: a regular one in its tab, an event's without tabs.
    void SetTab(int missionListId);
    static bool IsEventId(int missionListId);
    int Index() const { return _index; }
    bool Lock() const { return IsPlaying() || _rewardRunning; }

    void ChallengeMission(const MissionChallengeParam& challenge);
    void GetMissionReward(const MissionBoxData& box);
    void GetAllMissionReward();
    void PlayMissionStaffVoice(StaffVoicePattern pattern);
    void TapBackground();

    const Ref<MissionListController>& ListCtrl() const { return _missionListCtrl; }
    int StaffId() const { return _prevSpineId; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void StartThread(Routine routine);
    Routine LoadRoutine();
    Routine SetSpine(int missionListId);
    void RegularUpdate(const std::vector<MissionUserResponse>& missions);
    void EventUpdate(const std::vector<MissionUserResponse>& missions);
    Routine ReUpdateMissionTab(std::vector<MissionUserResponse> missions);
    Routine RewardRoutine(MissionRequest request, bool bulk);
    void RemoveSpine();

    UIButtonCtrl _characterBG;
    Ref<Node> _characterAnchor;
    Ref<Text> _characterNameText;
    Ref<Text> _characterSpeechText;
    Ref<MissionListController> _missionListCtrl;
    UIButtonCtrl _lumpButton;
    Ref<Node> _lumpOnObject;
    Ref<Node> _lumpOffObject;
    std::vector<Ref<Node>> _newIcon;
    Ref<Node> _tabTransform;
    UITabsCtrl _tabs;
    Ref<Node> _beginnerTabTransform;
    Ref<Node> _scrollRectTransform;
    std::shared_ptr<const StaffVoiceSetting> _staffVoiceSetting;
    float _eventScrollOffset = -40;
    float _regularScrollOffset = -80;
    int MultiGroupId = DefaultMultiGroupId;

    int _index = static_cast<int>(RegularMissionType::TotalMission);
    Ref<SimplePCSpineAnchor> _spineObject;
    int _prevSpineId = -1;
    int _prevDressId = -1;
    float _leaveTime = 0;
    float LeaveTime = 10;
    bool _isTap = false;
    bool _rewardRunning = false;
    Subscription _tapEnd;
    std::vector<MissionUserResponse> _missions;
    RoutineHandle _thread;
};

} // namespace Tamsel::Missions
