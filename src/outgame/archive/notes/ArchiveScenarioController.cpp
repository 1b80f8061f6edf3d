/*
 * Runs the story notes section and the single opened note. Init resets the view, opens the Person
 * tab and listens for tab changes, the back button and taps on the staff character. A tab change
 * replaces the staff data and the list, waits for the list's adapter and then has the view fill
 * itself, while the figure may arrive at its own time through OnSpineArrived. Taps on cells and
 * requests to change state leave through events, and _leaveTime ties the voice lines to the idle
 * clock.
 */
#include "outgame/archive/notes/ArchiveScenarioController.h"

#include "app/settings/StorySettings.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "outgame/archive/ArchiveScene.h"
#include "outgame/archive/notes/ArchiveScenarioUI.h"
#include "sound/players/VoicePlayer.h"
#include "sound/voices/VoiceManager.h"
#include "ui/lists/ReusableListView.h"

namespace Tamsel::Archive {

DESCRIBE(ArchiveScenarioController) {
    FIELDS(_archiveScenarioUI, _characterBG, _staffVoiceSetting);
    // A described LeaveTime lasts only until Init, which overwrites it with the value from the
    // staff voice settings.
    OPTIONAL_FIELDS(LeaveTime, _transitionScenarioVoiceName, _leaveScenarioVoiceName, _tapScenarioCharacterVoiceName);
}

DESCRIBE(ArchiveNoteController) {
    FIELDS(_archiveNoteUI);
}

void ArchiveScenarioController::WhenCreated() {
    _archiveScenarioUI->ListView()->OnSetCell.Add(this, &ArchiveScenarioController::OnSet);
}

void ArchiveScenarioController::Init() {
    _leaveTime = 0;
    LeaveTime = _staffVoiceSetting->ArchiveScenarioLeaveTime;
    _archiveScenarioUI->Init();
    // The running fill is stopped before a new one starts, so a slow earlier tab cannot fill the
    // list after a later one.
    _changing.Stop();
    _changing = StartRoutine(ChangeTab(ArchiveScenarioTab::Person, true));
    UntilDisabled(_archiveScenarioUI->OnTabChange().Add(this, [this](int tab) {
        _changing.Stop();
        _changing = StartRoutine(ChangeTab(static_cast<ArchiveScenarioTab>(tab), false));
    }));
    UntilDisabled(_archiveScenarioUI->OnBackButton().Add(this, [this] { _stateSubject(ArchiveState::Velissa); }));
    UntilDisabled(_characterBG->OnClick.Add(this, [this] { PlayArchiveScenarioVoice(StaffVoicePattern::TapStaff); }));
}

Routine ArchiveScenarioController::ChangeTab(ArchiveScenarioTab tab, bool withVoice) {
    ReleaseStaff();
    _staffData = ArchiveScenarioStaffData::Make(static_cast<uint8_t>(tab));
    // Make has already asked for the skeleton, so it may be there before this callback is set; the
    // direct SetCharacter below covers that case and shows the texts without waiting.
    _staffData->OnSpineArrived = Bind(this, [this] {
        if (_staffData) {
            _archiveScenarioUI->SetCharacter(*_staffData);
        }
    });
    _archiveScenarioUI->SetCharacter(*_staffData);

    _scenarioBoxList = std::make_shared<ArchiveScenarioBoxList>(static_cast<uint8_t>(tab));
    const std::shared_ptr<ArchiveScenarioAdapter> adapter = _scenarioBoxList->Adapter();
    co_await Until([adapter] { return adapter->IsFinished(); });
    co_await _archiveScenarioUI->Set(_scenarioBoxList);
    if (withVoice) {
        PlayArchiveScenarioVoice(StaffVoicePattern::None);
    }
}

void ArchiveScenarioController::PlayArchiveScenarioVoice(StaffVoicePattern pattern) {
    // A pattern other than TapStaff and None gets the leave line.
    const std::string& cue = pattern == StaffVoicePattern::TapStaff ? _tapScenarioCharacterVoiceName
                             : pattern == StaffVoicePattern::None   ? _transitionScenarioVoiceName
                                                                    : _leaveScenarioVoiceName;
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->PlaySpeakerLine(ArchiveScene::VoiceCueSheetName, cue);
    }
    // The idle clock restarts even when there is no voice manager; otherwise EachFrame would ask
    // again on each frame.
    _leaveTime = 0;
}

void ArchiveScenarioController::EachFrame() {
    // With a LeaveTime of 10, the first frame that finds 10 or more seconds counted plays the
    // line, and counting restarts from that frame's delta.
    if (_leaveTime >= LeaveTime) {
        PlayArchiveScenarioVoice(StaffVoicePattern::Leave);
    }
    _leaveTime += Time::Delta();
}

void ArchiveScenarioController::OnSet(int, const Ref<Node>& cell) {
    if (const Ref<ArchiveScenarioBoxUI> box = cell ? cell->GetComponent<ArchiveScenarioBoxUI>() : nullptr) {
        _cellTaps.Forward(
            cell, box->OnTapSubject().Add(this, [this](const ArchiveScenarioBoxDataPtr& note) { _tapSubject(note); }));
    }
}

void ArchiveScenarioController::WhenDisabled() {
    _changing.Stop();
    _cellTaps.Dispose();
    // OnClose is emptied before it is called, so a callback that hides the section again does not
    // run twice, and one that sets a new OnClose keeps it.
    if (Action<> close = std::exchange(OnClose, nullptr)) {
        close();
    }
    ReleaseStaff();
}

void ArchiveScenarioController::ReleaseStaff() {
    if (_staffData) {
        // The callback goes first, so a late skeleton cannot reach the view through data that has
        // been let go.
        _staffData->OnSpineArrived = nullptr;
        _staffData->UnLoadSpine();
        _staffData.reset();
    }
}

void ArchiveNoteController::Init(const ArchiveScenarioBoxDataPtr& note) {
    // A null note leaves the view's contents as they were.
    if (note) {
        _archiveNoteUI->SetArchiveNote(*note);
    }
    UntilDisabled(_archiveNoteUI->OnBackButton().Add(this, [this] { _stateSubject(ArchiveState::Scenario); }));
}

} // namespace Tamsel::Archive
