/*
 * Turns presses on a map header's buttons into two callbacks and shows or hides the header's parts
 * on request. Creation hooks the buttons; after that the owner pushes names, lock state and arrow
 * visibility in through the setters and gets a difficulty or a direction back through the actions.
 */
#include "outgame/map/widgets/IslandNameDescriptor.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::UI {

DESCRIBE(IslandNameDescriptor) {
    OPTIONAL_FIELDS(_islandTitleNameText, _islandNameText, _arrowPrevButton, _arrowNextButton, _arrowNewImage,
                    _normalButton, _hardButton, _hardLockImage);
}

void IslandNameDescriptor::WhenCreated() {
    // Each button is an optional field, so one absent from the layout is passed over here instead
    // of being dereferenced.
    const auto wire = [this](const Ref<Button>& button, auto press) {
        if (button) {
            button->OnClick.Add(Bind(this, press));
        }
    };
    // The action is read from the member at the press, so the owner may assign it after creation.
    wire(_normalButton, [this] { OnClickDifficultButton(Difficulty::Normal); });
    wire(_hardButton, [this] { OnClickDifficultButton(Difficulty::Hard); });
    wire(_arrowNextButton, [this] { OnClickMapMoveArrow(true); });
    wire(_arrowPrevButton, [this] { OnClickMapMoveArrow(false); });
}

void IslandNameDescriptor::SetIslandName(const std::string& title, const std::string& name) {
    ComponentEx::SetText(_islandTitleNameText, title);
    ComponentEx::SetText(_islandNameText, name);
}

void IslandNameDescriptor::LockHardMode(bool locked) {
    ComponentEx::SetActive(_hardButton, !locked);
    ComponentEx::SetActive(_hardLockImage, locked);
}

void IslandNameDescriptor::SetViewablePrevMapButton(bool view) {
    ComponentEx::SetActive(_arrowPrevButton, view);
}

void IslandNameDescriptor::SetViewableNextMapButton(bool view, ProgressStatus status) {
    ComponentEx::SetActive(_arrowNextButton, view);
    ComponentEx::SetActive(_arrowNewImage, status == ProgressStatus::New);
}

} // namespace Tamsel::UI
