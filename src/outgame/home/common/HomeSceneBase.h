#pragma once

#include "app/scene/GameSceneBase.h"

namespace Tamsel::Home {

/// Implemented by a screen that has windows or sub-screens of its own to close.
class HomeSceneBackButtonInteraptModule {
public:
    virtual ~HomeSceneBackButtonInteraptModule() = default;

    /// True when the screen has used up the back key itself.
    virtual bool InteraptBackButton() = 0;
};

/// What the screens under the common header and footer share, apart from their own Instance().
class HomeSceneCommon : public GameSceneCommon, public HomeSceneBackButtonInteraptModule {
public:
    /// Loads the common layer and leaves its menu hidden. A screen awaits it first in its own ReadyScene.
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override {}
    /// Remembers the header's title, which the screen laid over this one will name after itself.
    void Pause() override;
    /// Gives the header back the title it had when this screen was paused; the screen may name it anew.
    Routine Resume(ParamArgumentsPtr args) override;
    bool OnBackButtonRecever() override;
    bool InteraptBackButton() override { return false; }

    static bool IsAtHome();

    /// Lets the current screen close something of its own, or else leaves it for the screen below or for home.
    static void GoBack();

protected:
    /// ReadyScene sets the tips itself, once the help button exists.
    void SetSceneTips() override {}

private:
    void BindCameras() const;

    std::optional<std::string> _pausedHeaderTitle;
};

/// Base of the out-game screen T.
template <class T> using HomeSceneBase = GameSceneBase<T, HomeSceneCommon>;

} // namespace Tamsel::Home
