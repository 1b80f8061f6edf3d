#pragma once

#include "outgame/home/links/HomeCommonLinkerBase.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Tamsel::Home {

/// A cover over a button that may not be used yet: it explains that when tapped, and is gone once the link is open.
class UIBlockLinkHomeButton final : public HomeCommonLinkerBase {
    DESCRIBED(UIBlockLinkHomeButton, HomeCommonLinkerBase);

public:
    void SetAlpha(float alpha);
    void OnClick();

private:
    void WhenCreated() override;
    void WhenEnabled() override { StartRoutine(UpdateThread()); }
    Routine UpdateThread();
    void UpdateLink();

    std::string _unlinkTextKey;
    Ref<Button> _btn;
    Ref<Image> _img;
    Color _original;
};

} // namespace Tamsel::Home
