/*
 * Runs the client's HTTP layer against a test server that can be armed with faults path by path,
 * and checks what the callbacks are told. Requests go in at three levels: the fixture's Get, which
 * hands back one finished outcome, the Orvane::Http_ calls with callbacks, and HTTPConnection::Get
 * started as a routine of its own. Signed requests need LogOn first, while plain transfers and
 * file downloads do without it. An armed fault is used up by the requests it hits, so the order
 * and number of Arm calls decide which request meets which fault. Callbacks capture locals by
 * reference, so a test steps frames until its transfer has ended.
 */
#include "devserver/http/Message.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/http/HTTPConnection.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/Deployment.h"
#include "masterdata/EndPoint.h"
#include "platform/files/Files.h"
#include "support/ServerTest.h"

#include <chrono>
#include <thread>

namespace KestroFW {
namespace {

using enum Tamsel::NetWorkErrorType;
using namespace testing;
using Testing::HttpOutcome;

constexpr const char* Path = Tamsel::EndPoint::GetVersionCheck;

using SignedRequestTest = Testing::ServerTest;

TEST_F(SignedRequestTest, SortsEveryKindOfAnswer) {
    struct Case {
        const char* fault;
        bool succeeds;
        int code;
        OrvaneStatus status;
        std::vector<Tamsel::NetWorkErrorType> reports;
    };
    // Members left out of a row are zero or empty: no code, no status flag, no report. "299"
    // succeeds and still reports UpdateApp, so a report does not imply a failure. A code of 200
    // with succeeds false means that the status line was good but the answer was turned down
    // afterwards, or broke off as in "cut".
    const Case cases[] = {
        {"none", true},
        {"empty", true},
        {"299", true, 0, {}, {UpdateApp}},
        {"498", false, 498, {}, {UpdateResource}},
        {"599", false, 599, {}, {UpdateApp}},
        {"504", false, 504},
        {"400:1003", false, 400},
        {"9001", false, 9001, {.inMaintenance = true}},
        {"401", false, 401, {.isAuthFailed = true}},
        {"bad-signature", false, 200, {.isAuthFailed = true}},
        {"damaged", false, 200, {.isAuthFailed = true}},
        {"header:Content-Type=text/plain", false, 200, {.isAuthFailed = true}},
        {"header:Content-Type=image/png", false, 200, {.isAuthFailed = true}},
        {"header:Content-Type=application/x-unsigned", false, 200, {.isAuthFailed = true}},
        {"refuse", false, 0, {.hasNetworkerror = true}},
        {"cut", false, 200, {.hasNetworkerror = true}},
    };
    LogOn();
    // Counted over the whole loop and not per row, so that a row which wrongly announces
    // maintenance shows in the sum.
    int maintenances = 0;
    Orvane::Maintenance_SetOnMaintenance([&] { return Orvane::AsCoroutine([&] { ++maintenances; }); });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        _server.Arm(Path, each.fault);
        const HttpOutcome outcome = Get(Path);
        EXPECT_EQ(outcome.succeeded, each.succeeds) << outcome.text;
        EXPECT_EQ(outcome.code, each.code);
        EXPECT_EQ(outcome.status.ToString(), each.status.ToString());
        // The exchange empties the list for the next row. Without it the UpdateApp of "299" would
        // still be there when "498" is compared.
        EXPECT_EQ(std::exchange(_application->reports, {}), each.reports);
    }
    // Of the sixteen rows only "9001" sets inMaintenance, so one call means that the other fifteen
    // made none.
    EXPECT_EQ(maintenances, 1);
}

TEST_F(SignedRequestTest, ResendsTheSameRequestWhileRetriesRemain) {
    LogOn();
    _server.Arm(Path, "408");
    // One 408 and two 504 make three failures. With retryCount 3 a request may be sent 1 + 3 = 4
    // times, so the fourth sending is the one that succeeds.
    _server.Arm(Path, "504", 2);
    EXPECT_TRUE(
        Get(Path, {.requestHeader = {{"master_revision", "7"}}, .retryCount = 3, .requestId = "mine"}).succeeded);
    const auto requests = _server.Requests(Path);
    ASSERT_EQ(requests.size(), 4U);
    // The whole header set is compared, so a resend keeps the caller's id and headers and adds
    // nothing that differs from the first sending.
    EXPECT_EQ(requests.front().headers, requests.back().headers);
    EXPECT_EQ(requests.back().Header("X-Request-Id"), "mine");
    EXPECT_EQ(requests.back().Header("master_revision"), "7");

    // One retry allows two sendings, and both meet a 504, so the caller gets the 504. This also
    // uses up both faults, and the next case starts with none left.
    _server.Arm(Path, "504", 2);
    EXPECT_EQ(Get(Path, {.retryCount = 1}).code, 504);
    // A 500 is not retried. Only one is armed, so a second sending would have succeeded and the
    // code would not be 500.
    _server.Arm(Path, "500");
    EXPECT_EQ(Get(Path, {.retryCount = 3}).code, 500);
}

TEST_F(SignedRequestTest, AFaultMeantForAnotherPlayerWaitsForHim) {
    constexpr const char* Status = Tamsel::EndPoint::GetUserStatus;
    LogOn();
    // The last argument picks the player whose request takes the fault. The one for player 2 stays
    // armed while player 1, who is logged on, gets his answer.
    _server.Arm(Status, "500", 1, 2);
    EXPECT_TRUE(Get(Status).succeeded);
    _server.Arm(Status, "500", 1, 1);
    EXPECT_EQ(Get(Status).code, 500);
    // The fault for player 1 was armed for one request and is spent, and the one for player 2
    // still does not touch him.
    EXPECT_TRUE(Get(Status).succeeded);
}

TEST_F(SignedRequestTest, ARequestPastItsLimitIsAbortedAs408) {
    LogOn();
    // The delay is far longer than the limit, so no answer can end the request before its time is
    // up.
    _server.Arm(Path, "delay:600");
    std::string failure;
    int frames = 0;
    Orvane::Http_Get(_server.Origin() + Path, nullptr,
                     [&](auto&, int code, auto& reason, auto) { failure = fmt::format("{} {}", code, reason); },
                     {.onProcessing = [&](auto&) { ++frames; }});
    // 9.9 seconds lie just under the limit of 10, and the next 0.3 seconds take the clock to 10.2.
    // Together the two steps show that the request ends neither early nor much too late.
    StepSeconds(9.9f);
    EXPECT_EQ(failure, "");
    StepSeconds(0.3f);
    EXPECT_EQ(failure, "408 timeout. sec:10");
    // Progress is called once a frame while the request runs: 10 seconds at 30 frames a second
    // make 300. The tolerance of 1 leaves room for the frame in which the limit falls.
    EXPECT_NEAR(frames, 300, 1);
    Settle();
}

TEST_F(SignedRequestTest, ARequestDoneAtOnceIsReportedInItsFirstStep) {
    std::string failure;
    int progressCalls = 0;
    TransferOptions options = TransferOptions::Pinned(10);
    options.onProcessing = [&](auto&) { ++progressCalls; };
    const auto failed = [&](auto&, int code, auto& reason, const HttpHeaders& headers) {
        failure = fmt::format("{} {} {}", code, reason, headers.contains("X-NET-ERROR"));
    };
    // The address has a single slash, so it is turned down before anything is sent. The failure
    // callback runs inside StartDetached, which is why the result is checked without stepping a
    // frame.
    RoutineHandle transfer = StartDetached(HTTPConnection::Get("id", {}, "http:/nowhere", nullptr, failed, options));
    EXPECT_EQ(failure, "0 The server's address is not valid. true");
    EXPECT_EQ(progressCalls, 0);
    // Frames that pass after the report must not bring a progress call either.
    Settle();
    EXPECT_EQ(progressCalls, 0);
}

// Both parameters are taken by value because a coroutine outlives the call that starts it:
// references could dangle at the first resume. Copies of a Flag share one state, so a Set on
// another copy ends the wait.
Routine NoteTheFrameOf(Flag answered, std::shared_ptr<int> frame) {
    co_await Until([answered] { return static_cast<bool>(answered); });
    *frame = Engine::Time::FrameCount();
}

/// Notes the first frame whose pass over the components finds the flag set.
class FrameWatcher : public Component {
    DESCRIBED(FrameWatcher, Component);

public:
    Flag watched;
    // Stays at -1 until the flag is first found set. The check for a negative value then keeps
    // later frames from overwriting it.
    int seenIn = -1;

private:
    void EachFrame() override {
        if (seenIn < 0 && watched) {
            seenIn = Engine::Time::FrameCount();
        }
    }
};

DESCRIBE(FrameWatcher) {}

TEST_F(SignedRequestTest, AnAnswerReachesARoutineThatWaitsForItInTheFrameInWhichItCameAndComponentsInTheNext) {
    StartFramework();
    const Flag answered;
    const auto answeredIn = std::make_shared<int>(-1);
    const auto seenIn = std::make_shared<int>(-1);
    // Stepped after the dispatcher in each frame, as a screen's components are: the answer must not come halfway
    // through the components' frames, which all see it in the frame after, as they see what a routine hands over.
    const Engine::Ref<FrameWatcher> watcher = Node::Create("Watcher")->AddComponent<FrameWatcher>();
    watcher->watched = answered;
    // Begun before the transfer, as a screen that asks for something is, and so stepped before it in every frame.
    RoutineHandle waiting = StartDetached(NoteTheFrameOf(answered, seenIn));
    // The server refuses this request: a refusal is an answer too.
    const auto answer = [answered, answeredIn](auto&&...) {
        answered.Set();
        *answeredIn = Engine::Time::FrameCount();
    };
    RoutineHandle transfer =
        StartDetached(HTTPConnection::Get("id", {}, _server.GateUrl(), answer, answer, TransferOptions::Pinned(0)));
    // Ends in the frame in which the waiting routine resumed. If the answer comes in frame 7, both
    // numbers are 7 here, and the watcher notes 8 after one more Step.
    StepUntil([&] { return *seenIn >= 0; });
    EXPECT_EQ(*seenIn, *answeredIn);
    Step();
    EXPECT_EQ(watcher->seenIn, *answeredIn + 1);
    Settle();
}

TEST_F(SignedRequestTest, AnAnswerThatComesOnceTheLimitHasPassedIsATimeOut) {
    StartFramework();
    std::string outcome;
    int progressCalls = 0;
    TransferOptions options = TransferOptions::Pinned(0.01);
    options.onProcessing = [&](auto&) { ++progressCalls; };
    const auto succeeded = [&](auto&, int code, auto&&...) { outcome = fmt::format("{}", code); };
    const auto failed = [&](auto&, int code, auto& reason, auto&&...) { outcome = fmt::format("{} {}", code, reason); };
    RoutineHandle transfer =
        StartDetached(HTTPConnection::Get("id", {}, _server.GateUrl(), succeeded, failed, options));
    // The answer comes between two frames, and the next frame's clock is past the limit.
    for (int waits = 0; waits < 200 && _server.RequestCount("fqdn.json") == 0; ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Twenty times the limit of 10 ms, and time for the answer to arrive. The single Step that
    // follows finds both an answer and a passed limit, and the limit wins.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Step();
    EXPECT_EQ(outcome, "408 timeout. sec:0.01");
    EXPECT_EQ(progressCalls, 0);
    Settle();
}

TEST_F(SignedRequestTest, AStoppedTransferEndsWithoutACallback) {
    _server.Arm("fqdn.json", "delay:600");
    const Flag called;
    RoutineHandle transfer = StartDetached(
        HTTPConnection::Get("id", {}, _server.GateUrl(), called.Setter(), called.Setter(), TransferOptions::Pinned(0)));
    // The stop has to hit a transfer that is under way, so the request must have reached the
    // server first.
    StepUntil([&] { return _server.RequestCount("fqdn.json") == 1; });
    transfer.Stop();
    Settle();
    EXPECT_FALSE(called);
}

TEST_F(SignedRequestTest, IsRefusedUntilTheClientIsLoggedOn) {
    EXPECT_EQ(Get(Path).text, "Orvane is null.");
    _application->hasScene = false;
    StartFramework();
    const Flag failed;
    // An id of 36 characters, the length of a UUID as text, is returned even for a request that
    // will be refused. The refusal is not told within the call itself, so the flag is still unset
    // on the next line.
    EXPECT_EQ(Orvane::Http_Get(_server.Origin() + Path, nullptr, failed.Setter()).size(), 36U);
    EXPECT_FALSE(failed);
    const HttpOutcome outcome = Get(Path);
    // 10401 lies outside the range of HTTP status codes: the client makes this refusal itself, and
    // the server counts no request at all.
    EXPECT_EQ(outcome.code, 10401);
    EXPECT_EQ(outcome.text, "not authenticated.");
    EXPECT_EQ(_server.RequestCount("*"), 0);
}

TEST_F(SignedRequestTest, ByteAnswersAreNotCheckedButAnOpenConnectionIsPinnedAgain) {
    constexpr const char* Bytes = Tamsel::EndPoint::DefinitionFiles;
    LogOn();
    // Both faults make a signed request fail with isAuthFailed in the table of the first test. A
    // request for bytes takes the same answers as a success.
    for (const char* fault : {"bad-signature", "header:Content-Type=image/png"}) {
        SCOPED_TRACE(fault);
        _server.Arm(Bytes, fault);
        const Flag succeeded;
        Orvane::Http_GetByBytes(_server.Origin() + Bytes, succeeded.Setter(), nullptr);
        StepUntil([&] { return static_cast<bool>(succeeded); });
    }

    // An answer that says it is JSON would be signed, so a request that reads bytes does not take it unchecked.
    std::optional<OrvaneStatus> refused;
    Orvane::Http_GetByBytes(_server.Origin() + Path, nullptr,
                            [&](auto&, int, auto&, OrvaneStatus status) { refused = status; });
    StepUntil([&] { return refused.has_value(); });
    EXPECT_TRUE(refused->isAuthFailed);

    // With no thumbprint left to match, the next request fails as a network error although a
    // connection was already open. The count stays at the 1 of the byte request above, so nothing
    // was sent before the check.
    Deployment::Current().trustedThumbprints.clear();
    EXPECT_TRUE(Get(Path).status.hasNetworkerror);
    EXPECT_EQ(_server.RequestCount(Path), 1);
}

TEST_F(SignedRequestTest, FollowsVersionHeadersOfSuccessfulAnswers) {
    LogOn();
    std::vector<std::string> versions;
    Orvane::Debug_SetOverridePoint_OnNewAppRequested([&](const std::string& version) { versions.push_back(version); });
    // Armed for two answers, so the second Get could bring the header as well. The forced failure
    // keeps that version from being announced, and the list holds a single "2.0".
    _server.Arm(Path, "header:appversion=2.0", 2);
    Get(Path);
    Orvane::Switches().forceFailHttp = true;
    EXPECT_EQ(Get(Path).text, "intentional http failure.");
    EXPECT_THAT(versions, ElementsAre("2.0"));
    // Entries without a colon and empty ones are dropped, and of "b:2:3" only the first two fields
    // are kept.
    EXPECT_THAT(Orvane::GetListIdentityAndNewVersionDescriptions("a:1,broken,,b:2:3"),
                ElementsAre(Pair("a", "1"), Pair("b", "2")));
}

TEST_F(SignedRequestTest, DownloadsToAFileWithoutALogon) {
    _application->hasScene = false;
    StartFramework();
    const std::filesystem::path file = _folder.Path() / "downloads/gate";
    // Arms one fault, downloads to the target and steps until a callback has filled outcome. It
    // returns "done" or the reason of the failure, so each case below is a single comparison.
    const auto download = [&](const char* fault, const std::filesystem::path& target) {
        _server.Arm("fqdn.json", fault);
        std::string outcome;
        Orvane::Http_GetReturnFile(
            _server.GateUrl(), target, [&](auto&&...) { outcome = "done"; },
            [&](auto&, int, const std::string& reason, const HttpHeaders& headers) {
                outcome = reason;
                EXPECT_FALSE(headers.contains("X-NET-ERROR"));
            },
            {{"X-App-Version", AuthSettings::AUTH_APP_VERSION}});
        StepUntil([&] { return !outcome.empty(); });
        return outcome;
    };
    EXPECT_THAT(download("404", file), HasSubstr("404"));
    EXPECT_EQ(download("302", file), "httpResponseCodeError:");
    EXPECT_THAT(download("cut", file), HasSubstr("lost"));
    // Three downloads have failed by now, one of them cut off midway, and none has left a partial
    // file beside the target.
    EXPECT_THAT(Platform::Files::List(file.parent_path()), IsEmpty());
    EXPECT_EQ(download("none", file), "done");
    // The value of fqdn is itself JSON kept as a string, hence the escaped quotes inside it.
    EXPECT_THAT(*Platform::Files::Read(file), StartsWith(R"({"fqdn":"{\"api\":)"));
    EXPECT_EQ(_application->storeFailures, 0) << "a failed exchange is no failure of the disk";

    // A folder that is a file cannot take the download, as a full disk cannot: the application hears of it.
    Platform::Files::Write(_folder.Path() / "blocked", "");
    EXPECT_THAT(download("none", _folder.Path() / "blocked/gate"), HasSubstr("cannot"));
    EXPECT_EQ(_application->storeFailures, 1);
}

} // namespace
} // namespace KestroFW
