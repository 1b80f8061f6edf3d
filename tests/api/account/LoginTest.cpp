/*
 * Drives the sign-in from the splash to the title against a test server, by clicking labels,
 * answering dialogs and stepping until a condition holds. A typical test starts the game, picks an
 * account or lets the stored one be used, waits for the title or a dialog, and then compares
 * request counts, since the count of identifications tells how many attempts got as far as the
 * server. Failures come from the SDK's next request, from a fault armed on the server, or from an
 * account backend that is handed to AccountWrapper before the start.
 */
#include "api/account/AccountWrapper.h"
#include "api/account/NotQuillAccount.h"
#include "app/account/AccountChanger.h"
#include "app/account/UserDeleteStateMachine.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/OutOfMemory.h"
#include "framework/NetWorkErrorType.h"
#include "framework/settings/Deployment.h"
#include "masterdata/EndPoint.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/publisher/VHAccount.h"
#include "support/ExpectedErrors.h"
#include "support/OnlineGameTest.h"
#include "ui/dialog/CommonDialog.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {
namespace {

constexpr char Identification[] = "api/v1/identification";

/// Fails without an error code, as a result of the wrong kind does.
struct CodelessAccount : IAccount {
    // Differs from what a backend below returns, so that VhSn tells which of the two is in use.
    std::string VhSn() const override { return "1"; }
    std::string VhToken() const override { return "2"; }
    std::string VhaCode() const override { return "3"; }
    Tamsel::LoginType LoginType() const override { return Tamsel::LoginType::Guest; }
    bool NeedsLogin(int) const override { return false; }
    // These flows call neither callback and return an empty routine; a test that needs one to end
    // has to override it.
    Routine LoginState(Tamsel::LoginType, Action<>, OnAccountFailed) override { return {}; }
    Routine GetUserInfoState(Action<>, OnAccountFailed) override { return {}; }
    Routine ChangeAccount(Tamsel::LoginType, Action<>, OnAccountFailed) override { return {}; }

    Routine EnterState(Action<>, OnAccountFailed onFailed) override {
        // The failure is reported before the routine is even returned, so the caller must be ready
        // for it during the call and not only at a later step.
        onFailed(0, "wrong kind");
        return {};
    }
};

class LoginTest : public Testing::OnlineGameTest {
protected:
    static AccountWrapper& Account() { return *AccountWrapper::Instance(); }

    // Reads the error that was handed to the title scene among its arguments, so a title must be
    // on screen first.
    static NetWorkErrorType TitleError() {
        return ParamArgumentsEx::Get<NetWorkErrorType>(Title().arguments, TamselDefine::TitleError);
    }

    // The routine is held together with the flow it belongs to, since this function's own pointer
    // is gone when it returns. A caller may drop the handle, and the flow still runs on; it is
    // needed only to ask IsRunning.
    template <class Flow> static RoutineHandle Begin() {
        const auto flow = std::make_shared<Flow>();
        return StartDetached(Holding(flow, flow->Run()));
    }

    void WaitForNextTitle() {
        // The Ref turns false once the old title is destroyed. WaitForTitle alone could be content
        // with the title that is still on screen.
        StepUntil([old = Ref(&Title())] { return !old; });
        WaitForTitle();
    }
};

TEST_F(LoginTest, ACanceledLoginAsksAgainAndTheNextStartDoesNot) {
    StartGame();
    Click("Google");
    Click("Cancel");
    // Cancel has led back to the choice of accounts, so another can be picked without a new start.
    // After the restart below nothing is clicked: the stored guest is used, as the equal serial
    // shows.
    Click("Start as a guest");
    WaitForTitle();
    const std::string serial = Account().VhSn();
    EXPECT_EQ(Account().LoginType(), LoginType::Guest);
    EXPECT_FALSE(Main().NowLoading());

    Restart();
    StartGame();
    WaitForTitle();
    EXPECT_EQ(Account().VhSn(), serial);

    // Only the choice of Guest has reset the player, whose introduction was over.
    EXPECT_EQ(_server.RequestCount(EndPoint::GetUserReset), 1);
}

TEST_F(LoginTest, AGuestBeforeTheIntroductionIsNotReset) {
    // With the switch off the player has not finished the introduction, so choosing a guest sends
    // no reset, and the single identification is enough.
    _server.SetSwitch("finished-accounts", "off");
    StartAsGuest();
    EXPECT_EQ(_server.RequestCount(EndPoint::GetUserReset), 0);
    EXPECT_EQ(_server.RequestCount(Identification), 1);
}

TEST_F(LoginTest, TheLoginAfterAResetSurvivesALostSdkLogin) {
    StartGame();
    Click("Start as a guest");
    StepUntil([&] { return _server.RequestCount(EndPoint::GetUserReset) > 0; });
    // Set only after the reset has been requested, because it hits the very next SDK request; set
    // earlier, the first login would use it up.
    VHA::VHAccount::Instance()->FailNextRequest(VHA::CODE_NOT_LOGGED_IN);
    WaitForTitle();
    // One identification belongs to the login before the reset and one to the login after it; the
    // lost SDK login adds none.
    EXPECT_EQ(_server.RequestCount(Identification), 2);
}

TEST_F(LoginTest, EachFailureShowsOneDialogAndLogsInAgain) {
    // This failure happens in the SDK, before the server is asked, which is why no identification
    // is counted at the first dialog.
    VHA::VHAccount::Instance()->FailNextRequest(KestroFW::IVhListenerState::NoNetwork);
    StartGame();
    WaitForDialog();
    EXPECT_EQ(_server.RequestCount(Identification), 0);

    // Armed while the first dialog is open, so that the second attempt gets past the
    // identification and fails later. The third meets no fault and needs no click, as the guest
    // has been picked already.
    _server.Arm(EndPoint::GetTutorialStatus, "500");
    AnswerDialog(CommonDialog::Dismissed);
    Click("Start as a guest");
    AnswerDialog(CommonDialog::Dismissed);
    WaitForTitle();
    EXPECT_TRUE(Account().IsLogined());
}

TEST_F(LoginTest, AFailureWithoutACodeIsNoLogin) {
    // The first backend stays until Dispose, so one handed over before the start is the one the
    // boot uses.
    Account().Init(std::make_shared<CodelessAccount>());
    StartGame();
    WaitForDialog();
    // The backend gave 0, which names no error; the wrapper keeps -1 for it, so the failure cannot
    // be taken for a success.
    EXPECT_EQ(Account().VhErrorCode(), -1);
    EXPECT_EQ(_server.RequestCount(Identification), 0);
}

TEST_F(LoginTest, ALoginThatRanOutOfMemorySaysSoOnce) {
    struct Exhausted : CodelessAccount {
        Routine EnterState(Action<>, OnAccountFailed onFailed) override {
            // Leaves a mark that memory ran out. The boot takes it and shows the memory message in
            // place of the account's own text.
            OutOfMemory::Note();
            onFailed(0, "out of memory");
            return {};
        }
    };
    Account().Init(std::make_shared<Exhausted>());
    StartGame();
    EXPECT_EQ(WaitForDialog().WarningMessage(), Main().GetCommonTxt("ErrorOutOfMemory"));
    // The boot has already taken the mark; left standing, it would give a later failure the wrong
    // message.
    EXPECT_FALSE(OutOfMemory::Take());
}

// A step of the boot that throws, such as the key that seals the credentials not fitting in memory, ends the sign-in
// with its message rather than leaving the splash waiting for ever.
TEST_F(LoginTest, ABootStepThatRunsOutOfMemorySaysSo) {
    struct Starved : CodelessAccount {
        // A getter has no failure callback, so the exception is its only way to report.
        std::string VhToken() const override { throw std::bad_alloc(); }
    };
    Account().Init(std::make_shared<Starved>());
    StartGame();
    EXPECT_EQ(WaitForDialog().WarningMessage(), Main().GetCommonTxt("ErrorOutOfMemory"));
    EXPECT_EQ(_server.RequestCount(Identification), 0);
}

TEST_F(LoginTest, AServerThatStaysBusyIsToldAsBusy) {
    _server.Arm("fqdn.json", "503", 0);
    StartGame();
    // This wait names its own limit, 60, instead of the default; WaitForDialog then finds the
    // dialog already up.
    StepUntil([] { return !Dialogs().empty(); }, 60);
    EXPECT_EQ(WaitForDialog().WarningMessage(), Main().GetCommonTxt("ErrorServerBusy"));
}

TEST_F(LoginTest, TheBackendIsMadeOnceUntilItIsDropped) {
    struct Other : CodelessAccount {
        std::string VhSn() const override { return "other"; }
    };
    Account().Init(std::make_shared<CodelessAccount>());
    // Ignored while a backend is in place, so the serial stays "1". After Dispose the getter gives
    // an empty text, and only then does Init accept the other backend.
    Account().Init(std::make_shared<Other>());
    EXPECT_EQ(Account().VhSn(), "1");
    Account().Dispose();
    EXPECT_EQ(Account().VhSn(), "");
    Account().Init(std::make_shared<Other>());
    EXPECT_EQ(Account().VhSn(), "other");
}

TEST_F(LoginTest, MaintenanceIsHandedToTheTitleAndCanEnd) {
    // Unlike a lost network, maintenance reaches the title without a dialog being answered and
    // without a login.
    VHA::VHAccount::Instance()->FailNextRequest(KestroFW::IVhListenerState::UnderMaintenance);
    StartGame();
    WaitForTitle();
    EXPECT_EQ(TitleError(), NetWorkErrorType::Maintenance);

    // Nobody has logged in yet, so the way back must end at the login window.
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
    Click("Start as a guest");
    WaitForTitle();
    EXPECT_TRUE(Account().IsLogined());
}

TEST_F(LoginTest, ThePreTitleRetriesAndPassesOnWhatTheTitleMustKnow) {
    StartAsGuest();
    // The faults are used in the order they were armed: the first attempt meets the 500 and ends
    // in a dialog, the second meets the 599 and goes on to the title with UpdateApp. Each attempt
    // identifies itself anew, which makes two.
    _server.Arm(EndPoint::GetTutorialStatus, "500");
    _server.Arm(EndPoint::GetTutorialStatus, "599");
    // Forgets what was recorded, not the faults armed above.
    _server.ForgetRequests();
    // The scene's own argument has to survive the failed attempt, with the error added beside it.
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle, ParamArguments::Of({{"Kept", 7}}));
    AnswerDialog(CommonDialog::Dismissed);
    WaitForTitle();
    EXPECT_EQ(_server.RequestCount(Identification), 2);
    EXPECT_EQ(TitleError(), NetWorkErrorType::UpdateApp);
    EXPECT_EQ(ParamArgumentsEx::Get<int>(Title().arguments, "Kept"), 7);
}

TEST_F(LoginTest, DeletionNeedsTwoConfirmationsAndLogsInAfresh) {
    StartAsGuest();
    _server.ForgetRequests();
    // The first run agrees once and then declines, which must end the flow before a reset is sent.
    const RoutineHandle declined = Begin<UserDeleteStateMachine>();
    AnswerDialog(CommonDialog::Accepted);
    AnswerDialog(CommonDialog::Declined);
    Settle();
    EXPECT_FALSE(declined.IsRunning());
    EXPECT_EQ(_server.RequestCount(EndPoint::GetUserReset), 0);

    Begin<UserDeleteStateMachine>();
    AnswerDialog(CommonDialog::Accepted);
    AnswerDialog(CommonDialog::Accepted);
    // The title of the first login is still on screen when the second dialog is accepted.
    WaitForNextTitle();
    // The one reset is the deletion's own. The login after it sends no other and so needs one
    // identification, not the two of a guest whose progress is reset.
    EXPECT_EQ(_server.RequestCount(EndPoint::GetUserReset), 1);
    EXPECT_EQ(_server.RequestCount(Identification), 1);
}

TEST_F(LoginTest, AReturnToTheTitleDuringTheFarewellKeepsTheServersAddress) {
    StartAsGuest();
    Begin<UserDeleteStateMachine>();
    AnswerDialog(CommonDialog::Accepted);
    AnswerDialog(CommonDialog::Accepted);

    // The new login has read the gate while the farewell shows; the home menu's way back to the title is taken then.
    _server.ForgetRequests();
    // Only a read made since the requests were forgotten counts; that of the first login would end
    // this wait at once.
    StepUntil([&] { return _server.RequestCount("fqdn.json") > 0; });
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
    WaitForNextTitle();
    // The login that was broken off never got as far as this request, so the one counted belongs
    // to the way back to the title.
    EXPECT_EQ(_server.RequestCount(EndPoint::GetTutorialStatus), 1);
    EXPECT_THAT(Main().ApplicationSettingManager()->GetApiDomain(), testing::StartsWith("https://"));
}

TEST_F(LoginTest, AStepThatCannotBeDoneIsToldAndTheLoginTriedAgain) {
    StartAsGuest();
    _server.ForgetRequests();
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
    StepUntil([&] { return _server.RequestCount(Identification) > 0; });

    // The addresses are lost between the identification and the tutorial's request.
    Main().ApplicationSettingManager()->SetEntryPoints("", "");
    // Announced before WaitForDialog, since it is the stepping in there that makes the request
    // fail.
    Testing::ExpectLoggedError("not an address");
    EXPECT_EQ(WaitForDialog().WarningMessage(), Main().GetCommonTxt("ErrorAuthFailed"));
    AnswerDialog(CommonDialog::Dismissed);
    WaitForTitle();
    // The second attempt starts over with the identification and has its addresses again. The
    // request without an address never left the client, so only one for the tutorial is counted
    // below.
    EXPECT_EQ(_server.RequestCount(Identification), 2);
    EXPECT_EQ(_server.RequestCount(EndPoint::GetTutorialStatus), 1);
}

TEST_F(LoginTest, ALinkedAccountKeepsItsPlayerAndIsRefusedBothFlows) {
    StartAsGuest();
    const std::string serial = Account().VhSn();
    Begin<AccountChanger>();
    AnswerDialog(CommonDialog::Accepted);
    Click("Twitter");
    WaitForNextTitle();
    // The link changes the login type but not the serial: the player stays the same.
    EXPECT_EQ(Account().LoginType(), LoginType::Twitter);
    EXPECT_EQ(Account().VhSn(), serial);

    _server.ForgetRequests();
    const RoutineHandle linking = Begin<AccountChanger>();
    // The refused link ends without leaving a dialog. Waiting for its end makes sure that the
    // dialog read next is the deletion's.
    StepUntil([&] { return !linking.IsRunning(); });
    Begin<UserDeleteStateMachine>();
    EXPECT_EQ(WaitForDialog().Title(), "Cannot delete");
    AnswerDialog(CommonDialog::Accepted);
    Settle();
    EXPECT_THAT(Dialogs(), testing::IsEmpty());
    EXPECT_THAT(RequestedPaths(), testing::IsEmpty());
}

TEST_F(LoginTest, ADamagedLoginIsReadFromItsCopyAndKeptAside) {
    namespace fs = std::filesystem;
    const fs::path file = Platform::Directories::System() / "publisher.json";
    StartAsGuest();
    const std::string serial = Account().VhSn();
    const std::string whole = *Platform::Files::Read(file);
    // After a login both files hold the same text, so either can replace the other.
    EXPECT_EQ(Platform::Files::Read(Platform::Directories::System() / "publisher.copy.json"), whole);

    // From an empty file to the first half of a real one. 0x93 cannot begin a character in UTF-8,
    // and the two texts after it are well-formed JSON but still no login.
    const std::string damages[] = {"", std::string(200, '\x93'), R"({"type":1})", R"([{"type":1,"code":"X"}])",
                                   whole.substr(0, whole.size() / 2)};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        Restart();
        // Written between the restart and the start, so that it is the new start that finds the
        // damage.
        Platform::Files::Write(file, damage);
        StartGame();
        WaitForTitle();
        EXPECT_EQ(Account().VhSn(), serial);
        // The file is whole again, and the damaged text lies beside it; each round replaces what
        // the round before had put aside.
        EXPECT_EQ(Platform::Files::Read(file), whole);
        EXPECT_EQ(Platform::Files::Read(fs::path(file) += ".damaged"), damage);
    }

    // Too large to be a login: it is not even read, and not kept either.
    Restart();
    // Left by the last round; the check at the end would find it otherwise.
    fs::remove(fs::path(file) += ".damaged");
    // 3 << 30 is 3,221,225,472 bytes, more than a 32-bit int holds, hence the wider type.
    fs::resize_file(file, uintmax_t{3} << 30);
    StartGame();
    WaitForTitle();
    EXPECT_EQ(Account().VhSn(), serial);
    EXPECT_EQ(Platform::Files::Read(file), whole);
    EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged"));
}

TEST_F(LoginTest, ALoginThatNoCopyHoldsIsToldAndLeftAsItIsUntilThePlayerChooses) {
    namespace fs = std::filesystem;
    const fs::path files[] = {Platform::Directories::System() / "publisher.json",
                              Platform::Directories::System() / "publisher.copy.json"};
    StartAsGuest();
    const std::string serial = Account().VhSn();
    Restart();
    for (const fs::path& file : files) {
        // Both files break off in the middle of a key, so neither can mend the other.
        Platform::Files::Write(file, "[{\"type\":3,\"ser");
    }
    StartGame();
    Click("OK");
    // Closing the notice must not touch the files; a second goes by to give the game time to do so
    // if it would.
    StepSeconds(1);
    for (const fs::path& file : files) {
        EXPECT_EQ(Platform::Files::Read(file), "[{\"type\":3,\"ser");
    }

    Click("Start as a guest");
    WaitForTitle();
    // The choice gives a new player, and only now are both broken files put aside, each under its
    // own name.
    EXPECT_NE(Account().VhSn(), serial);
    for (const fs::path& file : files) {
        EXPECT_EQ(Platform::Files::Read(fs::path(file) += ".damaged"), "[{\"type\":3,\"ser");
    }
    const std::string fresh = Account().VhSn();
    Restart();
    StartGame();
    WaitForTitle();
    EXPECT_EQ(Account().VhSn(), fresh);
}

TEST_F(LoginTest, ListsThatCannotBeStoredAreToldAsSuchAndTheLoginIsTriedAgain) {
    const std::filesystem::path folder = Platform::Directories::Data() / "assetbundles";
    // A plain file with the folder's name makes storing below it fail without a full disk.
    Platform::Files::Write(folder, "a file in the folder's place");
    StartGame();
    Click("Start as a guest");
    EXPECT_EQ(WaitForDialog().WarningMessage(), Main().GetCommonTxt("ErrorStoreFailed"));
    // Removed while the dialog is open, because dismissing it starts the next attempt.
    std::filesystem::remove(folder);
    AnswerDialog(CommonDialog::Dismissed);
    WaitForTitle();
    EXPECT_TRUE(Account().IsLogined());

    // The same on the way back to the title.
    std::filesystem::remove_all(folder);
    // The folder was real and filled this time, so it took remove_all; for this single file remove
    // is enough.
    Platform::Files::Write(folder, "a file in the folder's place");
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
    EXPECT_EQ(WaitForDialog().WarningMessage(), Main().GetCommonTxt("ErrorStoreFailed"));
    std::filesystem::remove(folder);
    AnswerDialog(CommonDialog::Dismissed);
    WaitForTitle();
    EXPECT_TRUE(Account().IsLogined());
}

TEST_F(LoginTest, TheOfflineAccountLogsInWithoutTheSdk) {
    // Set before the start, so that the login already goes by it.
    KestroFW::Deployment::Current().offlineAccount = true;
    StartAsGuest();
    EXPECT_EQ(Account().VhSn().size(), 17);
    EXPECT_EQ(Account().VhaCode(), "VqjnhvWufVeou");
    // The login is complete although the SDK itself has seen none.
    EXPECT_EQ(VHA::VHAccount::Instance()->GetLoginType(), VHA::VHLoginType::NotLogined);
}

// The offline account links to nothing: it asks as a link would, and a change only tells that it cannot be made.
TEST_F(LoginTest, TheOfflineAccountAsksBeforeALinkAndOnlyTellsOfAChange) {
    KestroFW::Deployment::Current().offlineAccount = true;
    StartAsGuest();
    const auto account = std::make_shared<NotQuillAccount>();
    const Flag linked;
    // Captured by copy below and still read here afterwards: the copies of a Cell share one value.
    const Cell<int> failure(0);
    StartDetached(
        Holding(account, account->LoginState(LoginType::Google, linked.Setter(),
                                             [failure](int code, const std::string&) { failure.Set(code); })));
    AnswerDialog(CommonDialog::Declined);
    Settle();
    EXPECT_FALSE(linked);
    // Declining the question is reported as a cancel by the user, not as an error of its own.
    EXPECT_EQ(*failure, VHA::CODE_USER_CANCELED);

    const Flag changed;
    // No failure callback is given: the change ends through the success callback, and the system
    // message tells the player that nothing was changed.
    StartDetached(Holding(account, account->ChangeAccount(LoginType::Google, changed.Setter(), {})));
    StepUntil([changed] { return static_cast<bool>(changed); });
    EXPECT_TRUE(Main().IsSystemMessageBusy());
}

} // namespace
} // namespace Tamsel
