#pragma once

#include "app/scene/GameSceneBase.h"
#include "app/scene/SceneID.h"

namespace Tamsel {

/// The screen of a gallery page that talks to the server: it lets the login run, hears the network's errors and tells
/// them in a dialog, and leaves the gallery where it is.
class GalleryScreen final : public GameSceneBase<GalleryScreen> {
    DESCRIBED(GalleryScreen, Component);

public:
    bool EnableFade() const override { return false; }
    Routine ReadyScene(ParamArgumentsPtr) override { return {}; }
    void StartScene() override {}
    void DisposeScene() override {}
    void OnErrorRecever(NetWorkErrorType error) override;
    /// The gallery itself answers the back key.
    bool OnBackButtonRecever() override { return true; }

private:
    /// The gallery has loaded the main scene already; the page's services hand the screen over themselves.
    void AwakeObject() override { AwakeScene(); }
    void AwakeScene() override { SetSceneID(SceneID::Gallery); }
};

} // namespace Tamsel
