/*
 * Plays a guide as a chain of coroutines. The scene loads the script for a guide id, turns its
 * steps into commands and awaits them one after another, so a step holds back the next until its
 * own Run returns. The commands share one interface object, whose screen button they hook for
 * their own taps and unhook before they finish. However the guide ends, the result passes through
 * End, which tells the caller whether the steps were played.
 */
#include "story/tutorial/guide/TutorialGuideScene.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "story/talk/TalkUI.h"
#include "story/tutorial/ImageWindow.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "util/input/ButtonEx.h"

namespace Tamsel {

DESCRIBE(TutorialGuideScript) {
    FIELDS(Datas);
}

// The user interface

DESCRIBE(TutorialGuideUI) {
    FIELDS(Talk, Frame, Screen, ScreenButton, Images, _anchors);
}

// The image's own colour has to be read before SetScreen makes the image transparent; otherwise a
// later visible step would bring back a transparent colour.
void TutorialGuideUI::WhenStarted() {
    _screenImage = Screen->GetComponent<Image>();
    if (_screenImage) {
        _screenColor = _screenImage->GetColor();
    }
    SetScreen({.IsInterruptTap = true, .IsInvisibleScreen = true});
}

void TutorialGuideUI::Init() {
    // With no current anchor, the SetTalkAnchor(0) below is not taken for a repeat and puts the
    // balloon back on the first anchor.
    _currentAnchor = -1;
    Talk->Hide();
    Frame->Init();
    Images->Init();
    SetTalkAnchor(0);
}

void TutorialGuideUI::SetScreen(const GuideScreenInfo& info) {
    Screen->SetActive(info.IsInterruptTap);
    if (_screenImage) {
        _screenImage->SetColor(info.IsInvisibleScreen ? Color(0, 0, 0, 0) : _screenColor);
    }
}

void TutorialGuideUI::SetTalkAnchor(int anchor) {
    // An index outside the list leaves the balloon where it is: with three anchors, 0 to 2 move
    // it, while -1 and 3 do nothing.
    if (anchor == _currentAnchor || anchor < 0 || anchor >= static_cast<int>(_anchors.size())) {
        return;
    }
    Talk->Owner().SetParent(_anchors[anchor]);
    Talk->Owner().SetLocalPosition({0, 0, 0});
    _currentAnchor = anchor;
}

// The steps

Routine GuideCommand::Talk() {
    UI->SetTalkAnchor(Data.BalloonAnchor);
    co_await UI->Talk->Talk(Data.Message);
}

namespace {

constexpr float QuickGuardMs = 1;
constexpr float ImageGuardMs = 1000;

// Shows a text and ends on a tap. While the text is still being spoken a tap only completes it, so
// a player who taps early needs a second tap to go on.
class GuideMessageCommand final : public GuideCommand {
public:
    Routine Run() override {
        UI->SetScreen(Data.ScreenInfo);
        ButtonEx::SetOnClick(
            UI->ScreenButton,
            [this] {
                if (UI->Talk->IsTalking()) {
                    UI->Talk->Skip();
                } else {
                    finished = true;
                }
            },
            QuickGuardMs);
        // A message points at a control only when its step names one.
        if (!Data.ButtonInfo.Path.empty()) {
            co_await UI->Frame->Show(Data.ButtonInfo, false);
        }
        co_await Talk();
        co_await Until([this] { return finished; });
        ButtonEx::RemoveAllListeners(UI->ScreenButton);
    }
};

// Ends when the player taps the framed control. Taps on the screen button can only skip the text;
// they never finish the step.
class GuideTapCommand final : public GuideCommand {
public:
    Routine Run() override {
        UI->SetScreen(Data.ScreenInfo);
        ButtonEx::SetOnClick(
            UI->ScreenButton,
            [this] {
                if (UI->Talk->IsTalking()) {
                    UI->Talk->Skip();
                }
            },
            QuickGuardMs);
        // Subscribed before the frame is shown, so that a tap made as soon as it appears still
        // counts.
        const Subscription tapped = UI->Frame->OnTap.Add([this] { finished = true; });
        co_await Talk();
        co_await Seconds(0.5f);
        co_await UI->Frame->Show(Data.ButtonInfo, true);
        if (!UI->Frame->IsHooked()) {
            // With nothing to tap the step would never end; the frame has logged why, unless the control found
            // takes no tap that it could hear.
            finished = true;
            astray = true;
        }
        co_await Until([this] { return finished; });
        // The frame, the subscription and the screen button outlive this step, and the
        // subscription's callback holds this command, so all are released before the next step
        // runs.
        UI->Frame->Hide();
        tapped.Dispose();
        ButtonEx::RemoveAllListeners(UI->ScreenButton);
    }
};

// Holds the guide until a screen resets the tag. The tag is set before the first check, as IsWait
// is false for a tag that was not set and the step would pass at once. The loop also ends when the
// manager has no guide any more.
class GuideWaitCommand final : public GuideCommand {
public:
    Routine Run() override {
        UI->SetScreen(Data.ScreenInfo);
        UI->Talk->Hide();
        TutorialGuideManager::SetWait(Data.WaitInfo.Tag);
        co_await While([tag = Data.WaitInfo.Tag] { return TutorialGuideManager::IsWait(tag); });
    }
};

class GuideImageCommand final : public GuideCommand {
public:
    Routine Run() override {
        UI->SetScreen(Data.ScreenInfo);
        if (!Data.Message.empty()) {
            UI->SetTalkAnchor(Data.BalloonAnchor);
            // Not awaited, unlike the text of the other steps: it runs on beside the pictures, and
            // the last line of Run waits for whatever is left of it.
            UI->Talk->Talkz(Data.Message);
        }
        co_await Seconds(0.5f);
        ButtonEx::SetOnClick(
            UI->ScreenButton,
            [this] {
                // Pictures come first: while they play, a tap turns to the next one and leaves the
                // text alone.
                if (UI->Images->IsPlay()) {
                    UI->Images->Next();
                } else if (UI->Talk->IsTalking()) {
                    UI->Talk->Skip();
                }
            },
            ImageGuardMs);
        co_await UI->Images->Show(Data.ImagePackName);
        ButtonEx::RemoveAllListeners(UI->ScreenButton);
        co_await While([this] { return UI->Talk->IsTalking(); });
    }
};

// The step is copied into the command, so the command does not depend on the script's own list.
template <class T> std::shared_ptr<GuideCommand> Make(const GuideData& data, const Ref<TutorialGuideUI>& ui) {
    auto command = std::make_shared<T>();
    command->Data = data;
    command->UI = ui;
    return command;
}

} // namespace

std::shared_ptr<GuideCommand> GuideCommandFactory::Create(const GuideData& data, const Ref<TutorialGuideUI>& ui) {
    switch (data.Type) {
    case GuideType::Message:
        return Make<GuideMessageCommand>(data, ui);
    case GuideType::Tap:
        return Make<GuideTapCommand>(data, ui);
    case GuideType::Wait:
        return Make<GuideWaitCommand>(data, ui);
    case GuideType::Image:
        return Make<GuideImageCommand>(data, ui);
    }
    // Reached by a number in the script that matches no GuideType; RunScript logs such a step and
    // goes on without it.
    return nullptr;
}

// The scene

DESCRIBE(TutorialGuideScene) {
    FIELDS(ui);
}

std::string TutorialGuideScene::ScriptPath(int guideId) {
    // The id is padded to three digits: 7 gives TutorialGuide007.asset, and 1234 keeps all four.
    return fmt::format("Assets/AssetBundles/Tutorial/Guide/TutorialGuide{:03}.asset", guideId);
}

void TutorialGuideScene::Init(int guideId, Action<bool> onEnd) {
    ui->Init();
    // Both members are set before the load begins, since its callbacks read them: the failure
    // branch logs the path and reports through _onEnd.
    scriptPath = ScriptPath(guideId);
    _onEnd = std::move(onEnd);
    GameMainManager::Instance()->AssetBundleFacade()->AssetBundle_LoadAsset<TutorialGuideScript>(
        scriptPath,
        Bind(this, [this](const std::string&,
                          std::shared_ptr<TutorialGuideScript> script) { StartRoutine(RunScript(std::move(script))); }),
        Bind(this, [this](auto&&...) {
            Log::Warning("The guide script {} could not be loaded", scriptPath);
            End(false);
        }));
}

Routine TutorialGuideScene::RunScript(std::shared_ptr<const TutorialGuideScript> script) {
    // The list lives in the coroutine and keeps each command alive while its tap callbacks, which
    // capture the bare command pointer, may still be called. A script without steps goes straight
    // to End(true) and counts as played.
    std::vector<std::shared_ptr<GuideCommand>> commands;
    for (const GuideData& data : script->Datas) {
        if (auto command = GuideCommandFactory::Create(data, ui)) {
            commands.push_back(std::move(command));
        } else {
            Log::Warning("{} has a step of an unknown kind, which is passed over", scriptPath);
        }
    }
    for (const auto& command : commands) {
        co_await command->Run();
        if (command->astray) {
            // What follows the tap, such as a wait for the screen that it opens, would hold the screen for ever.
            Log::Warning("{} stops at a control that is not there; it may play again", scriptPath);
            End(false);
            co_return;
        }
    }
    End(true);
}

void TutorialGuideScene::End(bool played) {
    // The callback is taken out before it is called. It can unload this scene, whose WhenDestroyed
    // calls End(false); that second call then finds nothing to run, and a played guide is not
    // reported again as unplayed.
    if (auto onEnd = std::exchange(_onEnd, {})) {
        onEnd(played);
    }
}

void TutorialGuideScene::WhenDestroyed() {
    if (const auto main = GameMainManager::Instance(); main && main->AssetBundleFacade()) {
        main->AssetBundleFacade()->AssetBundle_Unload(scriptPath);
    }
    // A guide cut short by its scene's end counts as not shown.
    End(false);
}

} // namespace Tamsel
