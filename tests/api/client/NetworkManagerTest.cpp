/*
 * Checks what the network client makes of each kind of answer, starting from a finished guest
 * login. A refused or damaged answer reaches the title as an error without a dialog, while a lost
 * connection brings up one dialog, whose answer sends the requests again or gives them up. Faults
 * are armed for a path and used up by the requests that meet them, so the order of arming, calling
 * and settling decides which request fails. Equal X-Request-Id headers show a resend, different
 * ones a new request.
 */
#include "api/client/INetworkManager.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "devserver/http/Message.h"
#include "engine/core/LogListener.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "framework/NetWorkErrorType.h"
#include "framework/encryption/ConvertUtil.h"
#include "framework/http/TamselDefaultHeader.h"
#include "masterdata/EndPoint.h"
#include "masterdata/MasterManager.h"
#include "masterdata/text/LangTextManager.h"
#include "support/OnlineGameTest.h"
#include "ui/dialog/CommonDialog.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Error = NetWorkErrorType;

class NetworkManagerTest : public Testing::OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        // Drops what the login itself has sent, so that counts and ids start from nothing in each
        // test.
        _server.ForgetRequests();
    }

    static INetworkManager& Api() { return *Main().NetworkManager(); }

    std::vector<std::string> RequestIds(std::string_view path) const {
        std::vector<std::string> ids;
        for (const auto& request : _server.Requests(path)) {
            ids.push_back(request.Header("X-Request-Id"));
        }
        return ids;
    }

    // The fault is armed on the part that both paths share, so its two uses take one post each.
    // Settling in between loses them one after the other: the second is lost while the first one's
    // dialog is already waiting.
    void LoseTwoPosts() {
        _server.Arm("api/user", "drop", 2);
        Api().UpdateTutorialStatusReview([this] { ++_answers; });
        Settle();
        Api().UpdateTutorialStatusStanceView([this] { ++_answers; });
        Settle();
    }

    int _answers = 0;
};

TEST_F(NetworkManagerTest, SortsFailuresForTheScene) {
    // The attempts are both the uses armed and the requests expected. A 408 is sent four times
    // before it is given up; with three uses armed, the fourth request would succeed and run into
    // ADD_FAILURE.
    const struct {
        const char* fault;
        int attempts;
        Error error;
    } cases[] = {
        {"400:1003", 1, Error::BadRequest},      {"500", 1, Error::Other},        {"nonsense", 1, Error::Other},
        {"408", 4, Error::Maintenance},          {"9001", 1, Error::Maintenance}, {"damaged", 1, Error::AuthFailed},
        {"bad-signature", 1, Error::AuthFailed},
    };
    for (const auto& [fault, attempts, error] : cases) {
        SCOPED_TRACE(fault);
        // The same title serves all cases and gathers their errors, so it is emptied before each.
        Title().errors.clear();
        _server.ForgetRequests();
        _server.Arm(EndPoint::GetIsNewUser, fault, attempts);
        Api().GetIsNewUser([](bool) { ADD_FAILURE(); });
        StepUntil([] { return !Title().errors.empty(); });
        EXPECT_THAT(Title().errors, ElementsAre(error));
        EXPECT_EQ(_server.RequestCount(EndPoint::GetIsNewUser), attempts);
        EXPECT_THAT(Dialogs(), IsEmpty());
    }
}

TEST_F(NetworkManagerTest, ATimeOutIsReportedAsMaintenanceAndLoggedAsWhatItWas) {
    for (const char* fault : {"408", "9001"}) {
        SCOPED_TRACE(fault);
        std::vector<std::string> warnings;
        // The listener refers to the warnings, so it is declared after them and destroyed before
        // them.
        const Log::Listener listener([&warnings](const Log::Entry& entry) {
            if (entry.level == Log::Level::Warning) {
                warnings.push_back(entry.text);
            }
        });
        Title().errors.clear();
        _server.Arm(EndPoint::GetIsNewUser, fault, 4);
        Api().GetIsNewUser([](bool) { ADD_FAILURE(); });
        StepUntil([] { return !Title().errors.empty(); });
        EXPECT_THAT(Title().errors, ElementsAre(Error::Maintenance));
        // The scene hears the same for both faults; only the log tells them apart. The 408 gives
        // one warning for the whole request, not one for each of its four attempts.
        EXPECT_EQ(
            std::ranges::count_if(warnings, [](auto& text) { return text.find("no answer in time") != text.npos; }),
            std::string_view(fault) == "408" ? 1 : 0);
        // The 408 has used all four uses by now, the 9001 only one, so three of them would still
        // be waiting.
        _server.Arm(EndPoint::GetIsNewUser, "none");
    }
}

TEST_F(NetworkManagerTest, ARequestBeforeTheLoginIsRefusedAsOther) {
    bool loggedOut = false;
    Api().DisConnect([&] { loggedOut = true; });
    // The logout takes a while; a request made before its end could still go out under the old
    // login.
    StepUntil([&] { return loggedOut; });
    Api().GetIsNewUser([](bool) { ADD_FAILURE(); });
    StepUntil([] { return !Title().errors.empty(); });
    EXPECT_THAT(Title().errors, ElementsAre(Error::Other));
    // The refusal comes from the client itself, so nothing reaches the server.
    EXPECT_EQ(_server.RequestCount(EndPoint::GetIsNewUser), 0);
    EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(NetworkManagerTest, AnEmptyAnswerIsTheDefault) {
    _server.Arm(EndPoint::GetUserTapjoyStatus, "empty");
    // Optional, so that an answer of None can be told from a callback that never ran.
    std::optional<TapjoyStatus> status;
    Api().GetUserTapjoyStatus([&](TapjoyStatus answer) { status = answer; });
    Settle();
    EXPECT_EQ(status, TapjoyStatus::None);
}

TEST_F(NetworkManagerTest, OneDialogResendsEveryLostPostUnderItsOldId) {
    LoseTwoPosts();
    ASSERT_EQ(Dialogs().size(), 1);
    // Read while only the two lost posts are recorded: ids[0] is the review's, ids[1] the stance
    // view's. After the dialog is answered the resends would be among them.
    const auto ids = RequestIds("api/user");

    AnswerDialog(CommonDialog::Accepted);
    Settle();
    EXPECT_EQ(_answers, 2);
    EXPECT_THAT(RequestIds(EndPoint::UpdateReview), ElementsAre(ids[0], ids[0]));
    EXPECT_THAT(RequestIds(EndPoint::UpdateStanceView), ElementsAre(ids[1], ids[1]));
    EXPECT_THAT(Title().errors, IsEmpty());
}

TEST_F(NetworkManagerTest, DecliningLeadsThroughOneDialogBackToTheTitle) {
    Title().returnsToTitle = true;
    LoseTwoPosts();
    AnswerDialog(CommonDialog::Declined);

    // It is logged out by now, so this fails too.
    Settle();
    Api().GetIsNewUser({});
    Settle();
    // The request made after the logout adds neither a second error nor a second dialog.
    EXPECT_THAT(Title().errors, ElementsAre(Error::NetWorkError));
    ASSERT_EQ(Dialogs().size(), 1);

    // Taken before the dismissal, which starts the way back and destroys this title.
    const Ref<Testing::NotingTitle> old = Title();
    AnswerDialog(CommonDialog::Dismissed);
    StepUntil([&] { return !old; });
    WaitForTitle();
    // The declined posts are dropped for good and their callbacks never run. The one
    // identification is that of the new login.
    EXPECT_EQ(_answers, 0);
    EXPECT_EQ(_server.RequestCount("api/v1/identification"), 1);
}

TEST_F(NetworkManagerTest, AnAnswerCutShortIsALostConnection) {
    // An answer that breaks off is offered for a resend like one that never came, whereas a
    // complete but damaged one is reported as AuthFailed.
    _server.Arm(EndPoint::GetTutorialStatus, "cut");
    Api().GetTutorialStatus([this](auto) { ++_answers; });
    EXPECT_FALSE(WaitForDialog().Message().empty());
    AnswerDialog(CommonDialog::Accepted);
    Settle();
    EXPECT_EQ(_answers, 1);
}

TEST_F(NetworkManagerTest, ALostGetSaysWhyWithoutATitleAndItsOkSendsItAgain) {
    _server.Arm(EndPoint::GetIsNewUser, "refuse");
    Api().GetIsNewUser([this](bool) { ++_answers; });
    const CommonDialog& dialog = WaitForDialog();
    EXPECT_EQ(dialog.Title(), "");
    EXPECT_FALSE(dialog.Message().empty());
    // The dialog is read before this click, as the reference need not outlive it.
    Click("OK");
    Settle();
    EXPECT_EQ(_answers, 1);
    const auto ids = RequestIds(EndPoint::GetIsNewUser);
    EXPECT_THAT(ids, ElementsAre(ids[0], ids[0]));
}

TEST_F(NetworkManagerTest, ALostResetNamesItsFailureAndIsSentAgainAsANewRequest) {
    // The expected message comes from the loaded master data. Without it both sides could be empty
    // and still compare equal.
    MasterManager::Instance()->Reload();
    StepUntil([] { return MasterManager::Instance()->IsMasterLoaded(); });
    _server.Arm(EndPoint::GetUserReset, "refuse");
    Api().GetUserReset([this](int) { ++_answers; });
    const CommonDialog& dialog = WaitForDialog();
    EXPECT_EQ(dialog.Message(), LangTextManager::Text(TamselDefine::ErrorCode, "None"));
    EXPECT_FALSE(dialog.Message().empty());
    AnswerDialog(CommonDialog::Accepted);
    Settle();
    EXPECT_EQ(_answers, 1);
    const auto ids = RequestIds(EndPoint::GetUserReset);
    ASSERT_EQ(ids.size(), 2);
    // Unlike the lost posts and the lost get above, a reset is made anew and gets an id of its
    // own.
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(NetworkManagerTest, ReturningToTheTitleWithdrawsTheRetryDialog) {
    LoseTwoPosts();
    Api().DispReturnTitle("Farewell");
    // Ignored, since the first farewell is already up: its text stays and no second dialog is
    // added.
    Api().DispReturnTitle("Again");
    EXPECT_EQ(WaitForDialog().WarningMessage(), "Farewell");
    EXPECT_EQ(Dialogs().size(), 1);
    // These are the two lost posts; withdrawing their dialog sends nothing again.
    EXPECT_EQ(_server.RequestCount("api/user"), 2);
    EXPECT_THAT(Title().errors, IsEmpty());
}

TEST_F(NetworkManagerTest, TheReturnToTheTitleWorksFromALiveLogin) {
    const Ref<Testing::NotingTitle> old = Title();
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
    StepUntil([&] { return !old; });
    WaitForTitle();
    EXPECT_EQ(_server.RequestCount(EndPoint::GetExternalResources), 1);
}

TEST_F(NetworkManagerTest, MissionProgressOnAPostAnswerIsNoticedButOnAGetIsNot) {
    MasterManager::Instance()->Reload();
    StepUntil([] { return MasterManager::Instance()->IsMasterLoaded(); });
    // The two answers differ only in their progress, 3 of 10 here and 4 of 10 below, so the text
    // of a notice tells which answer raised it.
    _server.Arm(EndPoint::GetTutorialStatus, "mission:101,1,1,3,10");
    _server.Arm(EndPoint::GetLoginInformation, "mission:101,1,1,4,10");
    std::shared_ptr<LoginInformationResponse> login;
    Api().GetTutorialStatus({});
    Api().GetLoginInformation({}, [&](auto answer) { login = answer; });
    StepUntil([&] { return login != nullptr; });
    EXPECT_EQ(login->UpdateMissionResponses.size(), 1);

    std::set<std::string> shown;
    // Notices come and go, so their text is gathered over 200 frames; the set keeps a text that is
    // seen on many frames only once.
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        if (const Ref<Node> goal = Scenes::Find("Notice/Goal"); goal && goal->ActiveInHierarchy()) {
            shown.insert(goal->GetComponent<Text>()->GetText());
        }
    }
    EXPECT_THAT(shown, ElementsAre("(4/10)"));
}

TEST_F(NetworkManagerTest, RequestsNameTheDeviceAndTheLoadedMasterData) {
    // Sent before the master data is loaded, which is why its revision is empty; the same call
    // after the load names one.
    Api().GetIsNewUser({});
    MasterManager::Instance()->Reload();
    StepUntil([] { return MasterManager::Instance()->IsMasterLoaded(); });
    Api().GetIsNewUser({});
    Settle();

    const auto requests = _server.Requests(EndPoint::GetIsNewUser);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Header("master_revision"), "");
    EXPECT_EQ(requests[1].Header("master_revision"), std::to_string(MasterManager::Instance()->Revision()));

    const std::string header = TamselDefaultHeader::GetInstance().Serialize();
    EXPECT_THAT(requests[1].Header("Authorization"), HasSubstr(header + "."));
    // Only dvv may be empty; rsv, sca and iss need at least one character.
    EXPECT_THAT(KestroFW::ConvertUtil::FromUrlSafeBase64String(header),
                testing::MatchesRegex(
                    R"(\{ "apv":"1.1.0", "rsv":".+", "dvv":".*", "dca":"Android", "sca":".+", "iss":".+" \})"));
}

} // namespace
} // namespace Tamsel
