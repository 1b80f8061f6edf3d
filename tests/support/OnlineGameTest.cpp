/*
 * Drives the game from its splash screen by finding buttons and dialogs among the live components
 * and stepping frames until a condition holds. StartGame swaps the title scene for NotingTitle,
 * which records its arguments and errors for the test to read. Clicks and dialog answers act on
 * the components directly, without simulated pointer input.
 */
#include "support/OnlineGameTest.h"

#include "api/account/AccountWrapper.h"
#include "app/main/ApplicationServices.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/assets/PackedFormat.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/Orvane.h"
#include "platform/publisher/PageWindow.h"
#include "ui/dialog/CommonDialog.h"

namespace Testing {

using namespace Tamsel;

namespace {

Ref<Button> FindButton(const std::string& label) {
    const Ref<VHA::PageWindow> page = Scenes::FindComponent<VHA::PageWindow>();
    // An open publisher page takes precedence over the game's own windows; with neither there is
    // nothing to search and the result is null.
    const Ref<Component> top = page ? Ref<Component>(page) : Ref<Component>(GameMainManager::Instance());
    for (const auto& button : top ? top->Owner().GetComponentsInChildren<Button>() : std::vector<Ref<Button>>()) {
        const Ref<Text> text = button->Owner().GetComponentInChildren<Text>();
        // A button without a handler is passed over, so Click goes on waiting until one is set.
        if (text && text->GetText() == label && button->OnClick) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

DESCRIBE(NotingTitle) {}

Routine NotingTitle::ReadyScene(ParamArgumentsPtr args) {
    arguments = args;
    co_return;
}

void NotingTitle::OnErrorRecever(NetWorkErrorType error) {
    errors.push_back(error);
    if (returnsToTitle) {
        GameSceneBase::OnErrorRecever(error);
    }
}

GameMainManager& OnlineGameTest::Main() {
    return *GameMainManager::Instance();
}

void OnlineGameTest::StartGame() {
    Scenes::SetSource(
        [title = MakeTemplate("Title: {NotingTitle: }")](const std::string& name) -> std::shared_ptr<const Template> {
            return name == "Title" ? title : Resources::Load<Template>(std::string(PackedFormat::ScenePrefix) + name);
        });
    // This replaces the listener factory that ServerTest set, and comes before EntryPoint starts
    // the framework.
    KestroFW::Orvane::VhListenerFactory() = [] { return AccountWrapper::Instance(); };
    KestroFW::Orvane::EntryPoint(std::make_shared<ApplicationServices>());
    Scenes::Load("Splash", Scenes::LoadMode::Alone);
}

void OnlineGameTest::WaitForTitle() {
    StepUntil([] {
        // The manager may not exist in the first frames, so null counts as not there yet.
        const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
        return scenes && scenes->CurrentSceneID() == SceneID::Title && !scenes->Busy();
    });
    Settle();
}

void OnlineGameTest::StartAsGuest() {
    StartGame();
    Click("Start as a guest");
    WaitForTitle();
}

void OnlineGameTest::Click(const std::string& label) {
    StepUntil([&] { return FindButton(label) != nullptr; });
    FindButton(label)->OnClick();
    Step();
}

std::vector<Ref<CommonDialog>> OnlineGameTest::Dialogs() {
    return GameMainManager::Instance() ? Main().WndAnchor()->GetComponentsInChildren<CommonDialog>()
                                       : std::vector<Ref<CommonDialog>>();
}

CommonDialog& OnlineGameTest::WaitForDialog() {
    StepUntil([] { return !Dialogs().empty(); });
    // The dialog gets half a second of stepping after it appears, before a test touches it.
    StepSeconds(0.5f);
    return *Dialogs().back();
}

void OnlineGameTest::AnswerDialog(int result) {
    // The Ref turns false once the dialog is destroyed, which is how the wait below ends.
    const Ref<CommonDialog> dialog = WaitForDialog();
    dialog->Result = result;
    StepUntil([&] { return !dialog; });
}

} // namespace Testing
