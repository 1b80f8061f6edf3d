/*
 * Declares an animated box that hands out its button, so that its owner can attach the tap action,
 * and that takes its picture and time text through setters.
 */
#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel::Home::Banner {

/// One banner of the home screen's carousel.
class BannerBoxCtrl final : public AnimatorCtrl {
    DESCRIBED(BannerBoxCtrl, AnimatorCtrl);

public:
    UIButtonCtrl& BannerButton() { return _bannerButton; }
    void SetBannerImage(std::shared_ptr<const Sprite> sprite);
    void SetRemainingTime(std::string_view text);

private:
    UIButtonCtrl _bannerButton;
    Ref<Image> _bannerImage;
    Ref<Text> _remainingTime;
};

} // namespace Tamsel::Home::Banner
