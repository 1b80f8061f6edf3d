#pragma once

#include "app/scene/GameSceneBase.h"
#include "support/ServerTest.h"

namespace Tamsel {
class CommonDialog;
class GameMainManager;
} // namespace Tamsel

namespace Testing {

/// Takes the title's place, and notes what it is given.
class NotingTitle : public Tamsel::GameSceneBase<NotingTitle> {
    DESCRIBED(NotingTitle, Engine::Component);

public:
    Engine::Routine ReadyScene(Tamsel::ParamArgumentsPtr args) override;
    void StartScene() override {}
    void DisposeScene() override {}
    void OnErrorRecever(Tamsel::NetWorkErrorType error) override;

    Tamsel::ParamArgumentsPtr arguments;
    std::vector<Tamsel::NetWorkErrorType> errors;

    /// Deals with an error as most screens do.
    bool returnsToTitle = false;

private:
    void AwakeScene() override {}
};

/// The game from its splash screen on, with the real account and API client against a development server.
class OnlineGameTest : public ServerTest {
protected:
    static Tamsel::GameMainManager& Main();
    static NotingTitle& Title() { return *NotingTitle::Instance(); }

    void StartGame();
    void WaitForTitle();

    /// StartGame, chooses Guest and waits for the title.
    void StartAsGuest();

    /// Waits for a button of the login window or of a page of the publisher, and clicks it.
    void Click(const std::string& label);

    static std::vector<Engine::Ref<Tamsel::CommonDialog>> Dialogs();
    Tamsel::CommonDialog& WaitForDialog();

    /// Answers the next dialog, and waits until it is gone.
    void AnswerDialog(int result);
};

} // namespace Testing
