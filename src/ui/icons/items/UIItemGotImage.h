#pragma once

#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// The mark over a reward that has been received.
class UIItemGotImage : public AnimatorCtrl {
    DESCRIBED(UIItemGotImage, AnimatorCtrl);

public:
    void Get(bool value);
    void PlayAnimation(const std::string& str) { Play(str); }

private:
    Ref<Image> _getMaskImage;
    Ref<Image> _getImage;
};

} // namespace Tamsel
