#pragma once

#include "Prelude.h"
#include "app/scene/GameSceneBase.h"

namespace Tamsel {

namespace Multi {
class WsController;
} // namespace Multi

/// The canvas of the development tools. It only marks where they are put.
class DebugCanvas final : public Component {
    DESCRIBED(DebugCanvas, Component);
};

/// A place for tools that try out special cards. It does nothing of its own.
class SpecialCardsDebugController final : public Component {
    DESCRIBED(SpecialCardsDebugController, Component);
};

/// A screen on which to try things by hand: it prepares as every screen does and has nothing of its own to do.
class TestPlayerScene final : public GameSceneBase<TestPlayerScene> {
    DESCRIBED(TestPlayerScene, Component);

public:
    void StartScene() override {}
    void DisposeScene() override {}

private:
    void AwakeScene() override {}
};

/// Holds the realtime channel for a hand-made try of a room, and closes it when the application quits, so that the
/// server does not wait for a player who has left.
class TestPlayer final : public Component {
    DESCRIBED(TestPlayer, Component);

public:
    int RoomId() const { return _roomId; }

private:
    void WhenStarted() override;
    void WhenQuitting() override;

    int _roomId = 3333;
    Ref<Multi::WsController> _controller;
};

} // namespace Tamsel
