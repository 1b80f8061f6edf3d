#pragma once

#include "story/introduction/characters/CharacterEx.h"
#include "story/introduction/script/Command.h"
#include "story/introduction/stage/CameraController.h"

namespace Tamsel::Introduct {

/// A move of the camera to a point, which ends when the camera arrives; a skip lets it run on to its target. The
/// third argument says how long the move takes.
class CameraMoveCommandBase : public WaitingCommand<Command> {
public:
    float X = 0;
    float Y = 0;

protected:
    /// The point, the wait and the group; the third argument is the subclass's.
    void BindArgs(ArgBinder& args) override;
};

class CameraMoveCommand final : public CameraMoveCommandBase {
public:
    float Time = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CameraMoveSpeedCommand final : public CameraMoveCommandBase {
public:
    float Speed = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CameraLookAtCommand final : public Command {
public:
    Introduct::Character Character = Character::Velisse;
    float X = 0;
    float Y = 0;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override;
};

class CameraAreaCommand final : public Command {
public:
    CameraArea Area = CameraArea::Labo;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override { args.Arg(0, Area, "移動範囲"); }
};

class CameraAnimationCommand final : public Command {
public:
    CameraAnimation Animation = CameraAnimation::Idle;
    void Run() override;

protected:
    void BindArgs(ArgBinder& args) override { args.Arg(0, Animation, "アニメーション"); }
};

/// A zoom to a factor, which ends with its tween. A skip sets the factor at once; a tween under way writes on until it
/// ends.
class CameraZoomCommandBase : public WaitingCommand<Command> {
public:
    float Zoom = 0;
    void Dispose() override;

protected:
    /// The factor, the wait and the group; the second argument is the subclass's.
    void BindArgs(ArgBinder& args) override;
    void ZoomOver(float seconds);
};

class CameraZoomCommand final : public CameraZoomCommandBase {
public:
    float Time = 0;
    void Run() override { ZoomOver(Time); }

protected:
    void BindArgs(ArgBinder& args) override;
};

/// Hands its speed on as the zoom's time, as the scripts that use it expect.
class CameraZoomSpeedCommand final : public CameraZoomCommandBase {
public:
    float Speed = 0;
    void Run() override { ZoomOver(Speed); }

protected:
    void BindArgs(ArgBinder& args) override;
};

} // namespace Tamsel::Introduct
