#pragma once

#include "story/talk/LineBalloonController.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {

/// A story's line in a window of its own, with a backdrop and room for a speaker on either side.
class CutInBalloonController : public LineBalloonController {
    DESCRIBED(CutInBalloonController, LineBalloonController);

public:
    void InstantiateLeftIcon(const Ref<Node>& prefab) { InstantiateIconUnder(prefab, _leftCharacterIconAnchor); }
    void InstantiateRightIcon(const Ref<Node>& prefab) { InstantiateIconUnder(prefab, _rightCharacterIconAnchor); }
    const Ref<Node>& LeftCharacterIconAnchor() const { return _leftCharacterIconAnchor; }
    const Ref<Node>& RightCharacterIconAnchor() const { return _rightCharacterIconAnchor; }
    /// Null switches the backdrop off.
    void SetBackGroundImage(std::shared_ptr<const Sprite> sprite);
    void SetWindowSprite(std::shared_ptr<const Sprite> window, std::shared_ptr<const Sprite> backGround);
    void Reverse() override;

private:
    Ref<Image> _backGroundImage;
    Ref<Image> _windowImage;
    Ref<Image> _windowBackGroundImage;
    Ref<Node> _iconAnchor;
    Ref<Node> _characterParent;
    Ref<Node> _leftCharacterIconAnchor;
    Ref<Node> _rightCharacterIconAnchor;
};

} // namespace Tamsel
