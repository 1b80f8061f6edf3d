/*
 * Carries out the script's camera commands through the one CameraController. BindArgs fills a
 * command's fields from numbered script arguments, and Run hands those fields to the controller.
 * Moves and zooms also pass a Finisher() for the controller to call, while the look-at, area and
 * animation commands start their change and wait for nothing.
 */
#include "story/introduction/commands/CameraCommands.h"

#include "story/introduction/characters/CharacterModel.h"

namespace Tamsel::Introduct {
namespace {

Ref<CameraController> Camera() {
    return CameraController::Instance();
}

} // namespace

void CameraMoveCommandBase::BindArgs(ArgBinder& args) {
    args.Arg(0, X, "X座標");
    args.Arg(1, Y, "Y座標");
    args.Arg(3, Wait, "待つかどうか");
    args.Arg(4, Group, "グループ");
}

void CameraMoveCommand::BindArgs(ArgBinder& args) {
    CameraMoveCommandBase::BindArgs(args);
    args.Arg(2, Time, "時間");
}

void CameraMoveCommand::Run() {
    // A null target replaces the node set by an earlier look-at command, so following does not
    // compete with the move.
    Camera()->LookAt(nullptr, Vec3(0));
    Camera()->MoveTo({X, Y, 0}, Time, Finisher());
}

void CameraMoveSpeedCommand::BindArgs(ArgBinder& args) {
    CameraMoveCommandBase::BindArgs(args);
    args.Arg(2, Speed, "速度");
}

void CameraMoveSpeedCommand::Run() {
    Camera()->LookAt(nullptr, Vec3(0));
    Camera()->MoveAtSpeed({X, Y, 0}, Speed, Finisher());
}

void CameraLookAtCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Character, "キャラクター");
    args.Arg(1, X, "オフセットX座標");
    args.Arg(2, Y, "オフセットY座標");
}

void CameraLookAtCommand::Run() {
    const auto model = CharacterStorage::Instance()->Characters[Character];
    // A character that is not loaded gives an empty Ref, the same null target the moves pass, and
    // nothing is logged.
    Camera()->LookAt(model ? model->Transform() : Ref<Node>(), {X, Y, 0});
}

void CameraAreaCommand::Run() {
    Camera()->SetArea(Area);
}

void CameraAnimationCommand::Run() {
    Camera()->PlayAnimation(Animation);
}

void CameraZoomCommandBase::BindArgs(ArgBinder& args) {
    args.Arg(0, Zoom, "倍率");
    // One place earlier than in the moves, since a zoom has one target value where a move has two.
    args.Arg(2, Wait);
    args.Arg(3, Group);
}

void CameraZoomCommandBase::ZoomOver(float seconds) {
    Camera()->ZoomTween(Zoom, seconds, Finisher());
}

void CameraZoomCommandBase::Dispose() {
    Command::Dispose();
    Camera()->SetZoom(Zoom);
}

void CameraZoomCommand::BindArgs(ArgBinder& args) {
    CameraZoomCommandBase::BindArgs(args);
    args.Arg(1, Time, "時間");
}

void CameraZoomSpeedCommand::BindArgs(ArgBinder& args) {
    CameraZoomCommandBase::BindArgs(args);
    args.Arg(1, Speed, "速度");
}

} // namespace Tamsel::Introduct
