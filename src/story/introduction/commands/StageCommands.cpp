/*
 * Script commands for picture windows, screen layers and items on the stage. Each reads its
 * arguments from the script and passes them to a part of UIController. Windows and fades take time
 * and report back through a callback that finishes the command; layer changes and items are done
 * within Run.
 */
#include "story/introduction/commands/StageCommands.h"

#include "engine/render/Sprite.h"
#include "story/introduction/flow/SceneSettings.h"
#include "story/introduction/flow/UIController.h"
#include "story/introduction/stage/Items.h"

namespace Tamsel::Introduct {

void WindowOpenCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, ImageCategory, "画像種別");
    args.Arg(1, ImageName, "画像名");
}

void WindowOpenCommand::Run() {
    const auto sprite = IntroductionResources::LoadImage(static_cast<int32_t>(ImageCategory), ImageName);
    // _finished is raised by the window's callback, not by this call.
    UIController::Instance()->WindowUI->Open(ImageCategory, sprite, Bind(this, [this] { _finished = true; }));
}

void WindowCloseCommand::Run() {
    const Ref<WindowUI> windows = UIController::Instance()->WindowUI;
    if (windows->Current()) {
        windows->Close(Bind(this, [this] { _finished = true; }));
    }
}

// Closes a window that is still current when the command is dropped early. No callback is passed,
// as the command no longer waits for one.
void WindowCloseCommand::Dispose() {
    Command::Dispose();
    const Ref<WindowUI> windows = UIController::Instance()->WindowUI;
    if (windows->Current()) {
        windows->Close(nullptr);
    }
}

void ScreenSetTypeCommand::Run() {
    UIController::Instance()->ScreenUI->SetScreen(ScreenType);
}

void ScreenFadeCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, ScreenType, "スクリーン種類");
    args.Arg(1, Time, "時間");
    args.Arg(2, Wait, "待つかどうか");
    args.Arg(3, Group, "グループ");
}

void ScreenFadeCommand::Run() {
    const Ref<Introduct::ScreenUI> screens = UIController::Instance()->ScreenUI;
    if (!screens->HasScreen(ScreenType)) {
        Log::Error("{} asks for the screen layer {}, which the stage lacks", EnumToString(Id()),
                   EnumToString(ScreenType));
        // StartFade is not reached, so nothing else would finish the command.
        _finished = true;
        return;
    }
    screens->StartFade({.Type = ScreenType, .Mode = _mode, .Time = Time, .OnEnd = Finisher()});
}

void ItemShowCommand::BindArgs(ArgBinder& args) {
    args.Arg(0, Name, "名前");
    args.Arg(1, X, "X座標");
    args.Arg(2, Y, "Y座標");
}

void ItemShowCommand::Run() {
    UIController::Instance()->ItemStorage->Spawn(Name, X, Y);
}

void ItemHideCommand::Run() {
    UIController::Instance()->ItemStorage->Despawn(Name);
}

void ItemHideCommand::Dispose() {
    Command::Dispose();
    // Asks for the removal again, so the item also goes when the command is disposed before it
    // ran.
    Run();
}

} // namespace Tamsel::Introduct
