/*
 * Readies the stage's interface and runs its front buttons and progress display.
 * UIController::Init prepares the parts from the scene's settings and then points the camera at
 * its first area. FrontUI passes clicks on to its Skip event or to the action given for the
 * confirmation, and ProgressUI turns a fraction into a text and a bar.
 */
#include "story/introduction/flow/UIController.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "story/introduction/flow/SceneSettings.h"
#include "story/introduction/panels/PanelIcon.h"
#include "story/introduction/stage/BackgroundUI.h"
#include "story/introduction/stage/CameraController.h"
#include "story/introduction/stage/Items.h"
#include "story/introduction/stage/ScreenUI.h"
#include "story/talk/TalkUI.h"

#include <algorithm>

namespace Tamsel::Introduct {

DESCRIBE(FrontUI) {
    // These parts may be absent from a stage, which is why the methods below test for them before
    // use.
    OPTIONAL_FIELDS(_buttonsRoot, _okButton, _skipButton);
}

DESCRIBE(ProgressUI) {
    OPTIONAL_FIELDS(_downloadText, _progressText, _countText, _progressBar);
}

DESCRIBE(UIController) {
    FIELDS(Background, WindowUI, ScreenUI, Front, Talk, PanelStorage, Swipe, ItemStorage);
}

void FrontUI::Init() {
    HideConfirmButtons();
    _skipButton.SetListener(Bind(this, [this] { Skip(); }));
}

// The listener holds its own copy of the action, and an empty action makes the button do nothing.
// Each call replaces the action of the one before.
void FrontUI::ShowConfirmButtons(Action<> onOk) {
    if (_buttonsRoot) {
        _buttonsRoot->SetActive(true);
    }
    _okButton.SetListener([onOk] {
        if (onOk) {
            onOk();
        }
    });
}

void FrontUI::HideConfirmButtons() {
    if (_buttonsRoot) {
        _buttonsRoot->SetActive(false);
    }
    // Dropped along with the buttons, so the old action is not kept for a later showing.
    _okButton.SetListener(nullptr);
}

void FrontUI::ShowSkipButton() {
    if (_skipButton.Transform()) {
        _skipButton.SetActive(true);
    }
}

void FrontUI::HideSkipButton() {
    if (_skipButton.Transform()) {
        _skipButton.SetActive(false);
    }
}

void FrontUI::EnableSkipButton(bool enabled) {
    if (_skipButton.Transform()) {
        _skipButton.SetEnable(enabled);
    }
}

// A button that is itself active still counts as hidden when a parent is inactive.
bool FrontUI::IsSkipButtonShown() const {
    const Ref<Node> node = _skipButton.Transform();
    return node && node->ActiveInHierarchy();
}

void ProgressUI::Init() {
    // Starts the display at 0.00 and (1/1), so no placeholder text shows at the first Show.
    OnProgress(0, 1, 1);
    Hide();
}

// The progress is a fraction from 0 to 1: 0.5 shows as 50.00 and sets the bar to 0.5. Values
// outside are clamped, so 1.2 shows as 100.00 with a full bar.
void ProgressUI::OnProgress(double progress, int count, int max) {
    const float percent = std::clamp(static_cast<float>(progress * 100), 0.0f, 100.0f);
    if (_progressText) {
        _progressText->SetText(Format("{0:f2}", percent));
    }
    if (_countText) {
        _countText->SetText(Format("({0}/{1})", count, max));
    }
    if (_progressBar) {
        _progressBar->SetValue(std::clamp(static_cast<float>(progress), 0.0f, 1.0f));
    }
}

void ProgressUI::SetText(const std::string& text) {
    if (_downloadText) {
        _downloadText->SetText(text);
    }
}

void ProgressUI::Show() {
    Owner().SetActive(true);
}

void ProgressUI::Hide() {
    Owner().SetActive(false);
}

void UIController::Init(const SceneSettings& settings) {
    Background->Init();
    WindowUI->Init();
    Talk->Init();
    Front->Init();
    PanelStorage->Init(settings.PanelAllSetting);
    Swipe->Init();
    ItemStorage->Init();
    const Ref<CameraController> camera = CameraController::Instance();
    camera->Init();
    // Comes after the camera's own Init, which has to be done before an area is chosen.
    camera->SetArea(CameraArea::Labo);
}

} // namespace Tamsel::Introduct
