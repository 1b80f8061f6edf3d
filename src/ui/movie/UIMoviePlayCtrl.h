#pragma once

#include "framework/assets/PrefabController.h"
#include "ui/dialog/DlgCtrl.h"
#include "util/playback/PlayModule.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// Plays one movie over the screen. A tap on its button asks whether to skip it.
class UIMoviePlayCtrl : public PlayMotionModuleCtrlObject {
    DESCRIBED(UIMoviePlayCtrl, PlayMotionModuleCtrlObject);

public:
    /// How far callers dim the screen while it plays.
    float ScreenAlpha() const { return _screenAlpha; }
    bool IsPlaying() const override { return static_cast<bool>(Thread); }

    using Super::Play;
    /// The default movie, at once.
    void Play(float delay = 0) override;
    /// End handlers that are pending fire first. Without such a file the play ends inside the call.
    void Play(const std::string& name, float delay = 0) override;
    void SkipMovie();
    /// Every way of ending passes through here, and fires the end handlers once.
    void Dispose();

private:
    void WhenEnabled() override;
    void WhenDestroyed() override;
    Routine Run(std::string name, float delay);
    Routine Show(std::string path, float delay);
    void SetTapAction(Action<> action) const;

    Ref<Image> _movieBackGround;
    PrefabController _moviePrefab;
    std::string _defaultPath;
    bool _playOnEnable = false;
    float _screenAlpha = 0.4f;
    /// Shipped with the application rather than downloaded.
    bool _isIncludesMovie = false;

    RoutineHandle Thread;
    bool MovieSkipRequest = false;
    DlgCtrl SkipConfirm;
};

} // namespace Tamsel
