#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/title/DownloadConfirmWindow.h"
#include "app/title/DownloadProgressDescriptor.h"
#include "app/title/MaintenanceUI.h"
#include "engine/host/Device.h"
#include "framework/NetWorkErrorType.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/EndPoint.h"
#include "masterdata/dto/UserDtos.h"
#include "support/ScriptedNetwork.h"
#include "support/WindowTest.h"
#include "userdata/TutorialManager.h"

namespace Tamsel {
namespace {

using Error = NetWorkErrorType;
using testing::Contains;
using testing::Not;

class TitleSceneTest : public Testing::WindowTest {
protected:
    /// The version check is never answered, so the failures decide the title's state.
    void OpenWith(std::initializer_list<Error> failures) {
        StartAt(SceneID::Title);
        Settle();
        for (const Error failure : failures) {
            GameSceneManager::ReportError(failure);
        }
        Settle();
    }
};

TEST_F(TitleSceneTest, TheMostImportantFailureIsTheOneThatIsHandled) {
    OpenWith({Error::UpdateUser, Error::TimeOut, Error::AuthFailed, Error::None, Error::NetWorkError});
    EXPECT_THAT(network->sent, Contains("RETURN " + Main().GetCommonTxt("ErrorAuthFailed")).Times(1));
}

TEST_F(TitleSceneTest, TheUpdateDialogReturnsAfterEveryVisitToTheStore) {
    int visits = 0;
    Device::UrlOpened().Add([&](auto&) { ++visits; });
    OpenWith({Error::UpdateApp});
    for (int expected = 1; expected <= 2; ++expected) {
        Settle();
        PressBack();
        Settle();
        EXPECT_EQ(visits, expected);
    }
}

TEST_F(TitleSceneTest, WithoutItsPictureTheTitleShowsItsOwnButton) {
    // A player with the introduction behind them: the usual title, whose picture is a download.
    TutorialManager::Instance()->SetStatus(std::make_shared<UserTutorialStatusDto>());
    bundles->Provide("Title/TitleUIStainedGlass_Chapter.prefab", nullptr);
    OpenWith({Error::UpdateApp});
    EXPECT_NE(Scenes::Find("PlainBackground"), nullptr);
}

// Past the version check, a request that timed out is reported as a maintenance, and a picture that could not be
// had as a failed connection. Either is told, and leads back to the title.
TEST_F(TitleSceneTest, AMaintenanceWhileTheStepsRunIsTold) {
    TutorialManager::Instance()->SetStatus(std::make_shared<UserTutorialStatusDto>());
    network->answers[EndPoint::GetVersionCheck] = "0";
    OpenWith({Error::Maintenance});
    EXPECT_THAT(network->sent, Contains("RETURN " + Main().GetCommonTxt("ErrorTimeOut")));
}

TEST_F(TitleSceneTest, APictureThatCannotBeHadIsTold) {
    TutorialManager::Instance()->SetStatus(std::make_shared<UserTutorialStatusDto>());
    network->answers[EndPoint::GetVersionCheck] = "0";
    bundles->Provide("Title/TitleUIStainedGlass_Chapter.prefab", nullptr);
    OpenWith({});
    EXPECT_THAT(network->sent, Contains("RETURN " + Main().GetCommonTxt("ErrorNetWorkFaild")));
}

// The lists come behind the sign-in. While a slow one is still on its way the title waits to ask for its picture,
// which would fail meanwhile, and tells no failure; a list that fails is told once.
class TitleListsTest : public TitleSceneTest {
protected:
    void OpenWhileTheListsCome() {
        TutorialManager::Instance()->SetStatus(std::make_shared<UserTutorialStatusDto>());
        network->answers[EndPoint::GetVersionCheck] = "0";
        bundles->listsComing = true;
        OpenWith({});
        StepSeconds(5);
        EXPECT_THAT(network->sent, Not(Contains(told)));
        EXPECT_THAT(bundles->requested, Not(Contains(picture)));
    }

    const std::string told = "RETURN " + Main().GetCommonTxt("ErrorNetWorkFaild");
    const testing::Matcher<const std::string&> picture = testing::EndsWith("TitleUIStainedGlass_Chapter.prefab");
};

TEST_F(TitleListsTest, ListsStillOnTheirWayAreAwaitedAndTheTitleGoesOnOnceTheyCome) {
    OpenWhileTheListsCome();
    bundles->listsComing = false;
    Settle();
    EXPECT_THAT(network->sent, Not(Contains(told)));
    EXPECT_THAT(bundles->requested, Contains(picture));
    EXPECT_EQ(Scenes::Find("PlainBackground"), nullptr) << "the picture is the title";
}

TEST_F(TitleListsTest, ListsThatFailOnTheirWayAreToldOnce) {
    OpenWhileTheListsCome();
    GameSceneManager::ReportError(Error::NetWorkError);
    Settle();
    EXPECT_THAT(network->sent, Contains(told).Times(1));
}

TEST_F(TitleSceneTest, AnUnusableMaintenanceFileGivesTheFixedMessage) {
    for (const char* body : {"", "null", "<html>", "[1]"}) {
        EXPECT_THAT(MaintenanceInfomation::From(body).Message, testing::StartsWith("メンテナンス中です")) << body;
    }
    Make<MaintenanceUI>("Notice: Title/Maintenance")
        ->Show(MaintenanceInfomation::From(R"({"message":"Soon","twitter":"https://example.com/","info":null})"));
    EXPECT_TRUE(Shows("Soon"));
    EXPECT_TRUE(Scenes::Find("Social")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Scenes::Find("Notices")->GetComponent<Button>()->IsInteractable());
}

TEST_F(TitleSceneTest, EachOpeningShowsItsOwnSizeAndAnswersOnce) {
    const auto window = Make<DownloadConfirmWindow>("Window: Title/_DownloadConfirm");
    std::vector<bool> answers;
    const auto note = [&](bool voices) { answers.push_back(voices); };
    for (const int size : {12, 7}) {
        window->OpenNotIncludesVoices(size, note);
        EXPECT_TRUE(Shows(fmt::format("{} MB", size)));
        Click("Ok");
        Click("Ok");
        Settle();
        EXPECT_FALSE(window->Owner().ActiveSelf());
    }
    window->OpenIncludesVoices(9, 4, note);
    Step();
    Click("Ok");
    EXPECT_EQ(answers, std::vector({false, false, true}));
}

TEST_F(TitleSceneTest, ProgressStaysWithinItsBounds) {
    const auto view = Make<DownloadProgressDescriptor>("View: Title/DownloadProgress");
    for (const auto& [value, percent] : {std::pair(1.004f, "100"), {-0.2f, "0"}, {0.579f, "57"}}) {
        view->SetProgress(value, 2, 3);
        EXPECT_TRUE(Shows(percent) && Shows("(2/3)")) << value;
    }
}

} // namespace
} // namespace Tamsel
