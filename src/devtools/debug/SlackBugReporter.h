#pragma once

#include "Prelude.h"
#include "engine/render/Bitmap.h"

namespace Engine {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace Engine

namespace Tamsel {

class GeneralInfoView;

/// The sheet from which a problem report is sent.
class SlackBugReportSheetController final : public Component {
    DESCRIBED(SlackBugReportSheetController, Component);

public:
    void Submit();
    void Cancel() { CancelPressed(); }
    void SetIsCancelButtonEnabled(bool enabled);

    Action<> CancelPressed;
    /// Before and after the screen is captured for a report, so that whoever shows the sheet can keep it out.
    Action<> TakingScreenshot;
    Action<> ScreenshotComplete;
    Action<bool /*success*/, const std::string& /*error*/> SubmitComplete;

    /// The screen captured for the next report, until it is handed over with it.
    const Bitmap& HeldScreenshot() const { return _screenshot; }

private:
    void WhenStarted() override;

    /// Hiding the sheet has ended whatever it was sending.
    void WhenEnabled() override { ShowSending(false); }

    Routine Send();
    void ShowSending(bool sending);
    void ShowResult(const std::string& text);

    Ref<Node> _buttonContainer;
    Ref<Button> _cancelButton;
    Ref<Button> _submitButton;
    Ref<Slider> _progressBar;
    Ref<Text> _resultMessageText;
    std::vector<Ref<GeneralInfoView>> _infoViews;
    Ref<Toggle> _normalToggle;
    Ref<Toggle> _warningToggle;
    Ref<Toggle> _errorToggle;
    Bitmap _screenshot;
};

/// The console's tab for problem reports.
class SlackBugReporter final : public Component {
    DESCRIBED(SlackBugReporter, Component);

    void WhenStarted() override;

    Ref<SlackBugReportSheetController> BugReportSheetPrefab;
    Ref<Node> _container;
};

} // namespace Tamsel
