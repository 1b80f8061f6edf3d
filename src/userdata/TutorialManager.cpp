/*
 * Tracks which tutorial steps are still open, using a status fetched from the server and a table
 * that gives each TutorialId its flag and, for some, a report. Load fills the status later, when
 * the answer comes; IsEnd reads the flags, and Clear switches them off in the local copy. Clear
 * does nothing without a status, so code that depends on it waits for the load.
 */
#include "userdata/TutorialManager.h"

#include "api/client/ApiServices.h"
#include "api/client/INetworkManager.h"
#include "api/records/UserRecords.h"
#include "framework/FrameworkServices.h"
#include "framework/settings/IApplicationSettingManager.h"

namespace Tamsel {
namespace {

struct Step {
    /// True while the step is still to be taken.
    bool UserTutorialStatusDto::* open;

    /// Counts as ended when tutorials are switched off.
    bool isGuided = false;
    // Null for a step that Clear marks in the local copy alone.
    void (INetworkManager::*report)(Action<>) = nullptr;
};

using Dto = UserTutorialStatusDto;

// In the order of TutorialId.
constexpr Step Steps[] = {
    {&Dto::ShouldGoIntroBattle, false, &INetworkManager::UpdateTutorialStatusIntroBattle},
    {&Dto::ShouldDrawGacha},
    {&Dto::ShouldInputName},
    {&Dto::ShouldGoGacha, true},
    {&Dto::ShouldGoParty, true},
    {&Dto::ShouldSkillTree},
    {&Dto::ShouldShowAutoOrganize, true},
    {&Dto::ShouldGoHome, true},
    {&Dto::ShouldGoReview, false, &INetworkManager::UpdateTutorialStatusReview},
    {&Dto::ShouldShowStance, false, &INetworkManager::UpdateTutorialStatusStanceView},
};

const Step* StepOf(TutorialId tutorial) {
    // A negative id becomes a huge index and fails the same range test as one past the end.
    const auto index = static_cast<size_t>(tutorial);
    return index < std::size(Steps) ? &Steps[index] : nullptr;
}

PerRun<TutorialManager> instance;

} // namespace

Ref<TutorialManager> TutorialManager::Instance() {
    return *instance;
}

void TutorialManager::Load() {
    // Set before the request, so that even an answer that comes at once leaves it cleared.
    _isLoading = true;
    ApiServices::NetworkManager()->GetTutorialStatus(
        Bind(this, [this](std::shared_ptr<UserTutorialStatusResponse> response) {
            // An empty response also removes an older status, but still ends the wait.
            _status = response ? response->TutorialStatus : nullptr;
            _isLoading = false;
        }));
}

Routine TutorialManager::LoadAndWait() {
    Load();
    co_await While([this] { return _isLoading; });
}

bool TutorialManager::IsEnd(TutorialId tutorial) const {
    const Step* step = StepOf(tutorial);
    if (!_status || !step) {
        // No status gives true; an id outside the table gives false once there is a status.
        return !_status;
    }
    // Tested before the flag, so a guided step counts as ended even while its flag is open.
    if (step->isGuided && !FrameworkServices::ApplicationSettingManager()->IsTutorialOn()) {
        return true;
    }
    return !(*_status.*step->open);
}

void TutorialManager::Clear(TutorialId tutorial) {
    const Step* step = StepOf(tutorial);
    if (!_status || !step) {
        return;
    }
    *_status.*step->open = false;
    if (step->report) {
        (*ApiServices::NetworkManager().*step->report)({});
    }
}

bool TutorialManager::NeedsIntroduction() const {
    // The status needs its own test: IsEnd gives true without one, and the introduction would look
    // finished.
    return !_status || !IsEnd(TutorialId::IntroBattle) || !IsEnd(TutorialId::RetryGacha) ||
           !IsEnd(TutorialId::NameEntry);
}

} // namespace Tamsel
