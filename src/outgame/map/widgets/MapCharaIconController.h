#pragma once

#include "Prelude.h"
#include "masterdata/enums/QuestEnums.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Map {

/// The player's favourite character standing on a stage of the map, with a badge while that stage is new.
class MapCharaIconController : public Component {
    DESCRIBED(MapCharaIconController, Component);

public:
    /// Tapping the marker then opens that stage. Without an animator it does nothing at all.
    void Init(ProgressStatus status, int mapId, int stageId, Action<int, int> callback);

    const Ref<Image>& IconImage() const { return _iconImage; }
    const Ref<Image>& NewIcon() const { return _newIcon; }

    std::string NewAnimation = "In";
    std::string ClearAnimation = "Clear";
    std::string CompleteAnimation = "Complete";

protected:
    void WhenEnabled() override;

private:
    Ref<Image> _iconImage;
    Ref<Image> _newIcon;
    Ref<AnimatorCtrl> _animatorCtrl;
    Ref<Button> _arrowButton;
    Subscription _arrowClick;
};

} // namespace Tamsel::Map
