/*
 * Puts a picture and a time text on one banner box and names In and Out as its animation states.
 */
#include "outgame/home/banner/BannerBoxCtrl.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home::Banner {

DESCRIBE(BannerBoxCtrl) {
    FIELDS(_bannerButton);
    OPTIONAL_FIELDS(_bannerImage, _remainingTime);
    type.States({"In", "Out"});
}

void BannerBoxCtrl::SetBannerImage(std::shared_ptr<const Sprite> sprite) {
    // The image is an optional field, so a prefab without one just drops the picture.
    if (_bannerImage) {
        _bannerImage->SetSprite(std::move(sprite));
    }
}

void BannerBoxCtrl::SetRemainingTime(std::string_view text) {
    ComponentEx::SetText(_remainingTime, text);
}

} // namespace Tamsel::Home::Banner
