#pragma once

#include "app/tips/TutorialPack.h"
#include "framework/assets/AssetBundleResourceCtrl.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

class AnimatorCtrl;

/// Shows a guide's pack of pictures one page at a time: in with "In", a tap for each page, out with "Out".
class ImageWindow : public Component {
    DESCRIBED(ImageWindow, Component);

public:
    /// Shows the pack "Tutorial/NAME". A pack that cannot be had ends the show at once.
    Routine Show(std::string tipsName);
    /// The page shown gives way to the next.
    void Next() { _skip = true; }
    bool IsPlay() const { return _isPlay; }

    /// Shows that picture; false past the last one.
    bool SetPage(int page);

    void PlayAnimation(const std::string& name, Action<> onEnd);
    Routine PlayAnimation(std::string name);

    void Init();
    void Dispose() { _ABRes.Unload(); }

private:
    void WhenDestroyed() override { Dispose(); }
    Routine PlayThenCall(std::string name, Action<> onEnd);
    int PageCount() const { return _pack ? static_cast<int>(_pack->Picturs().size()) : 0; }

    Ref<Image> _image;
    Ref<AnimatorCtrl> _animator;
    int _currentPage = 0;
    bool _skip = false;
    std::shared_ptr<const TutorialPack> _pack;
    AssetBundleResourceCtrl<TutorialPack> _ABRes;
    bool _isPlay = false;
};

} // namespace Tamsel
