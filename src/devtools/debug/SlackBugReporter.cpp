/*
 * Runs the report sheet and places it in the console's tab. A press on submit starts the Send
 * routine, which captures the screen, collects the console's lines, drives a SlackBugReportApi
 * frame by frame and shows the verdict. The reporter hooks the sheet's two screenshot callbacks to
 * hide and show the console's panel around the capture.
 */
#include "devtools/debug/SlackBugReporter.h"

#include "devtools/debug/InfoViews.h"
#include "devtools/debug/SlackBugReportApi.h"
#include "engine/input/Pointers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

void Connect(Toggle& toggle, SlackBugReportApi::StoredSwitch setting) {
    // Set without notice, so that showing the stored value does not count as a change by the user.
    // The handler keeps its own copy of the switch, as the parameter is gone when it runs.
    toggle.SetIsOnWithoutNotify(setting.Get());
    toggle.OnValueChanged.Add([setting](bool on) { setting.Set(on); });
}

std::string VerdictOf(const SlackBugReportApi& api) {
    return api.WasSuccessful ? "Bug report submitted successfully"
                             : fmt::format("Error sending bug report (<b>{}</b>)", api.ErrorMessage);
}

} // namespace

DESCRIBE(SlackBugReportSheetController) {
    FIELDS(_buttonContainer, _cancelButton, _submitButton, _progressBar, _resultMessageText, _infoViews, _normalToggle,
           _warningToggle, _errorToggle);
    METHODS(Submit, Cancel);
}

void SlackBugReportSheetController::WhenStarted() {
    for (const Ref<GeneralInfoView>& view : _infoViews) {
        view->Init();
    }
    Connect(*_normalToggle, SlackBugReportApi::IsSendNormalLog);
    Connect(*_warningToggle, SlackBugReportApi::IsSendWarningLog);
    Connect(*_errorToggle, SlackBugReportApi::IsSendErrorLog);
    ShowResult("");
}

void SlackBugReportSheetController::SetIsCancelButtonEnabled(bool enabled) {
    ComponentEx::SetActive(_cancelButton, enabled);
}

void SlackBugReportSheetController::Submit() {
    Pointers::Select(nullptr);
    _progressBar->SetValue(0);
    ShowResult("");
    ShowSending(true);
    StartRoutine(Send());
}

Routine SlackBugReportSheetController::Send() {
    if (_screenshot.IsEmpty()) {
        TakingScreenshot();
        // The panel has just been made invisible; waiting for the end of the frame lets a picture
        // without it be drawn before the capture.
        co_await EndOfFrame();
        _screenshot = DebugConsole::CaptureScreen();
        ScreenshotComplete();
    }
    const auto console = Owner().GetComponentInParent<DebugConsole>();
    // The lines are a copy taken now, so anything logged during sending stays out of this report.
    // The screenshot is moved out, which leaves the sheet empty-handed for the next capture.
    SlackBugReportApi api({.entries = console ? console->Entries() : std::vector<ConsoleEntry>(),
                           .screenshot = std::exchange(_screenshot, {})});
    // The sending routine is stepped by hand, once a frame, so that the progress bar can follow
    // it. The api object is a local of this routine and outlives each step.
    for (const Routine sending = api.Submit(); sending.Step();) {
        _progressBar->SetValue(api.Progress());
        co_await NextFrame();
    }
    ShowResult(VerdictOf(api));
    ShowSending(false);
    // Comes last, so a handler finds the verdict shown and the buttons usable again.
    SubmitComplete(api.WasSuccessful, api.ErrorMessage);
}

void SlackBugReportSheetController::ShowSending(bool sending) {
    ComponentEx::SetActive(_progressBar, sending);
    _buttonContainer->SetActive(!sending);
    _submitButton->SetInteractable(!sending);
    _cancelButton->SetInteractable(!sending);
}

void SlackBugReportSheetController::ShowResult(const std::string& text) {
    _resultMessageText->SetText(text);
    // An empty text also hides its node, which is how the sheet starts and how each new submit
    // clears the old verdict.
    ComponentEx::SetActive(_resultMessageText, !text.empty());
}

DESCRIBE(SlackBugReporter) {
    FIELDS(BugReportSheetPrefab, _container);
}

void SlackBugReporter::WhenStarted() {
    const Ref<SlackBugReportSheetController> sheet = Instantiate(BugReportSheetPrefab, _container);
    sheet->SetIsCancelButtonEnabled(false);
    // The console is looked up at each call, and without one nothing happens. The callbacks below
    // copy this lambda and with it the reporter's pointer, so the reporter must still exist when
    // the sheet calls them.
    const auto showPanel = [this](bool shown) {
        if (const auto console = Owner().GetComponentInParent<DebugConsole>()) {
            console->SetPanelShown(shown);
        }
    };
    sheet->TakingScreenshot = [showPanel] { showPanel(false); };
    sheet->ScreenshotComplete = [showPanel] { showPanel(true); };
}

} // namespace Tamsel
