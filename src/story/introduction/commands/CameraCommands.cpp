#include "story/introduction/commands/CameraCommands.h"

#include "story/introduction/characters/CharacterModel.h"

namespace Tamsel::Introduct {
namespace {

Ref<CameraController> Camera() {
    return CameraController::Instance();
}

} // namespace

void CameraMoveCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, X, "X座標");
    args.Arg(1, Y, "Y座標");
    args.Arg(2, Time, "時間");
    args.Arg(3, Wait, "待つかどうか");
    args.Arg(4, Group, "グループ");
}

void CameraMoveCommand::Run() {
    Camera()->LookAt(nullptr, Vec3(0));
    Camera()->MoveTo({X, Y, 0}, Time, Bind(this, [this] { _finished = true; }));
}

void CameraMoveSpeedCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, X, "X座標");
    args.Arg(1, Y, "Y座標");
    args.Arg(2, Speed, "速度");
    args.Arg(3, Wait, "待つかどうか");
    args.Arg(4, Group, "グループ");
}

void CameraMoveSpeedCommand::Run() {
    Camera()->LookAt(nullptr, Vec3(0));
    Camera()->MoveAtSpeed({X, Y, 0}, Speed, Bind(this, [this] { _finished = true; }));
}

void CameraLookAtCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター");
    args.Arg(1, X, "オフセットX座標");
    args.Arg(2, Y, "オフセットY座標");
}

void CameraLookAtCommand::Run() {
    const auto model = CharacterStorage::Instance()->Characters[Character];
    Camera()->LookAt(model ? model->Transform() : Ref<Node>(), {X, Y, 0});
}

void CameraAreaCommand::Run() {
    Camera()->SetArea(Area);
}

void CameraAnimationCommand::Run() {
    Camera()->PlayAnimation(Animation);
}

void CameraZoomCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Zoom, "倍率");
    args.Arg(1, Time, "時間");
    args.Arg(2, Wait);
    args.Arg(3, Group);
}

void CameraZoomCommand::Run() {
    ZoomOver(Time);
}

void CameraZoomCommand::ZoomOver(float seconds) {
    Camera()->ZoomTween(Zoom, seconds, Bind(this, [this] { _finished = true; }));
}

void CameraZoomCommand::Dispose() {
    Command::Dispose();
    Camera()->SetZoom(Zoom);
}

void CameraZoomSpeedCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Zoom, "倍率");
    args.Arg(1, Speed, "速度");
    args.Arg(2, Wait);
    args.Arg(3, Group);
}

} // namespace Tamsel::Introduct
