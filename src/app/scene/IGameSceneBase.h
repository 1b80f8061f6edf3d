#pragma once

#include "Prelude.h"
#include "app/scene/SceneIDFwd.h"
#include "framework/NetWorkErrorTypeFwd.h"
#include "util/arguments/ParamArguments.h"

namespace Tamsel {

/// What the scene manager asks of a screen. Its component sits on a root node of the screen's scene.
class IGameSceneBase {
public:
    virtual ~IGameSceneBase() = default;

    virtual SceneID GetSceneID() const = 0;
    virtual void SetSceneID(SceneID id) = 0;

    /// Whether moves may cover and uncover the display around this screen.
    virtual bool EnableFade() const = 0;

    /// The host of routines that must end with the screen.
    virtual Component& GetSceneComponent() = 0;

    /// Runs to its end before StartScene. A screen that is still loaded may be readied and started again.
    virtual Routine ReadyScene(ParamArgumentsPtr args) = 0;
    virtual void StartScene() = 0;

    /// The screen has ended and hides itself; it stays loaded until the next replace.
    virtual void DisposeScene() = 0;

    /// The screen above it was popped.
    virtual Routine Resume(ParamArgumentsPtr args) = 0;

    /// Another screen was pushed over it.
    virtual void Overwritten() = 0;

    /// It is about to lose the top.
    virtual void Pause() = 0;
    virtual void OnErrorRecever(NetWorkErrorType error) = 0;

    /// The back key, while no window is open. True when it was handled.
    virtual bool OnBackButtonRecever() = 0;
};

} // namespace Tamsel
