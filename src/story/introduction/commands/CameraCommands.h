#pragma once

#include "story/introduction/characters/CharacterEx.h"
#include "story/introduction/script/Command.h"
#include "story/introduction/stage/CameraController.h"

namespace Tamsel::Introduct {

class CameraMoveCommand final : public Command {
public:
    float X = 0;
    float Y = 0;
    float Time = 0;
    bool Wait = false;
    bool Group = false;

    bool NeedsWait() const override { return Wait; }
    bool IsGroup() const override { return Group; }
    void Run() override;
    bool IsEnd() const override { return _finished; }

protected:
    void BindArgs(ArgBinder& args) override;

private:
    bool _finished = false;
};

class CameraMoveSpeedCommand final : public Command {
public:
    float X = 0;
    float Y = 0;
    float Speed = 0;
    bool Wait = false;
    bool Group = false;

    bool NeedsWait() const override { return Wait; }
    bool IsGroup() const override { return Group; }
    void Run() override;
    bool IsEnd() const override { return _finished; }

protected:
    void BindArgs(ArgBinder& args) override;

private:
    bool _finished = false;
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

/// A zoom over a time. A skip sets the factor at once; a tween under way writes on until it ends.
class CameraZoomCommand : public Command {
public:
    float Zoom = 0;
    float Time = 0;
    bool Wait = false;
    bool Group = false;

    bool NeedsWait() const override { return Wait; }
    bool IsGroup() const override { return Group; }
    void Run() override;
    bool IsEnd() const override { return _finished; }
    void Dispose() override;

protected:
    void BindArgs(ArgBinder& args) override;
    void ZoomOver(float seconds);

private:
    bool _finished = false;
};

/// Hands its speed on as the zoom's time, as the scripts that use it expect.
class CameraZoomSpeedCommand final : public CameraZoomCommand {
public:
    float Speed = 0;
    void Run() override { ZoomOver(Speed); }

protected:
    void BindArgs(ArgBinder& args) override;
};

} // namespace Tamsel::Introduct
