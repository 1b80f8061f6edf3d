#pragma once

#include "masterdata/enums/ShopEnums.h"
#include "outgame/archive/ArchiveState.h"
#include "outgame/archive/notes/ArchiveScenarioData.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class StaffVoiceSetting;
} // namespace Tamsel

namespace Tamsel::Archive {

class ArchiveNoteUI;
class ArchiveScenarioUI;

/// The story notes: a tab for people, belongings, enemies and places, each listing what the story has unlocked, with a
/// staff character who speaks when the section opens, when she is tapped and when the player has been idle a while.
class ArchiveScenarioController final : public Component {
    DESCRIBED(ArchiveScenarioController, Component);

public:
    Event<ArchiveScenarioBoxDataPtr>& OnTap() { return _tapSubject; }
    Event<ArchiveState>& OnStateChange() { return _stateSubject; }
    /// Runs once when the section is hidden, and is then cleared.
    Action<> OnClose;

    /// Seconds without a staff voice after which she speaks.
    float LeaveTime = 10;

    void Init();
    Routine ChangeTab(ArchiveScenarioTab tab, bool withVoice);
    void PlayArchiveScenarioVoice(StaffVoicePattern pattern);
    /// For each cell that a fill lays out.
    void OnSet(int index, const Ref<Node>& cell);

    float SecondsSinceVoice() const { return _leaveTime; }
    const std::shared_ptr<ArchiveScenarioBoxList>& BoxList() const { return _scenarioBoxList; }
    const std::shared_ptr<ArchiveScenarioStaffData>& StaffData() const { return _staffData; }

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void ReleaseStaff();

    Ref<ArchiveScenarioUI> _archiveScenarioUI;
    Ref<Button> _characterBG;
    std::shared_ptr<const StaffVoiceSetting> _staffVoiceSetting;
    std::shared_ptr<ArchiveScenarioStaffData> _staffData;
    std::shared_ptr<ArchiveScenarioBoxList> _scenarioBoxList;
    float _leaveTime = 0;
    std::string _transitionScenarioVoiceName = "V451";
    std::string _leaveScenarioVoiceName = "V452";
    std::string _tapScenarioCharacterVoiceName = "V452_tap";
    CellTaps _cellTaps;
    RoutineHandle _changing;

    Event<ArchiveScenarioBoxDataPtr> _tapSubject;
    Event<ArchiveState> _stateSubject;
};

/// One story note opened; its own back button returns to the list.
class ArchiveNoteController final : public Component {
    DESCRIBED(ArchiveNoteController, Component);

public:
    Event<ArchiveState>& OnStateChange() { return _stateSubject; }

    void Init(const ArchiveScenarioBoxDataPtr& note);

private:
    Ref<ArchiveNoteUI> _archiveNoteUI;

    Event<ArchiveState> _stateSubject;
};

} // namespace Tamsel::Archive
