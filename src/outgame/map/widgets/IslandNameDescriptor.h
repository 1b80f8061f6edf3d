#pragma once

#include "Prelude.h"
#include "masterdata/enums/QuestEnums.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Tamsel::UI {

/// The header of a map: the island's names, arrows to the maps before and after it, and its two difficulties.
class IslandNameDescriptor : public Component {
    DESCRIBED(IslandNameDescriptor, Component);

public:
    /// Each text only when it is given.
    void SetIslandName(const std::string& title, const std::string& name);

    /// Hides the hard button and shows its lock instead.
    void LockHardMode(bool locked);
    void SetViewablePrevMapButton(bool view);

    /// The arrow's new mark shows when the next map is new.
    void SetViewableNextMapButton(bool view, ProgressStatus status);

    Action<Difficulty> OnClickDifficultButton;

    /// True for the next map, false for the one before.
    Action<bool> OnClickMapMoveArrow;

protected:
    void WhenCreated() override;

private:
    Ref<Text> _islandTitleNameText;
    Ref<Text> _islandNameText;
    Ref<Button> _arrowPrevButton;
    Ref<Button> _arrowNextButton;
    Ref<Image> _arrowNewImage;
    Ref<Button> _normalButton;
    Ref<Button> _hardButton;
    Ref<Image> _hardLockImage;
};

} // namespace Tamsel::UI
