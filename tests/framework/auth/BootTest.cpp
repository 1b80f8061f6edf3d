/*
 * Boots the framework against the development server and makes single steps of the boot fail. The
 * path is the same each time: the login gives a serial, the gate file fqdn.json gives the domains,
 * and an identification sealed with the app's secret gives the credentials. Faults are armed on
 * the server by path, or put into Deployment and the login factory, and have to be in place before
 * the framework starts. Results are read from the server's request counts, the application's
 * reports and the state that Orvane tells. Waiting is done by stepping the game's own clock.
 */
#include "devserver/core/Backend.h"
#include "devserver/core/Routes.h"
#include "engine/core/LogListener.h"
#include "engine/core/Time.h"
#include "engine/format/Strings.h"
#include "engine/routine/Timers.h"
#include "framework/NetWorkErrorType.h"
#include "framework/auth/AuthRecords.h"
#include "framework/auth/AuthRouter.h"
#include "framework/encryption/ConvertUtil.h"
#include "framework/encryption/Protection.h"
#include "framework/settings/Deployment.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "support/ExpectedErrors.h"
#include "support/ServerTest.h"

namespace KestroFW {
namespace {

using enum Tamsel::NetWorkErrorType;
using namespace testing;

constexpr const char* Identification = "api/v1/identification";

/// A publisher's login that ends with a given code.
struct ScriptedLogin : Trackable, LoginStateProvider, IVhListenerState {
    // A code of 0 lets the boot go on; any other code used in these tests ends it before
    // identification.
    ScriptedLogin(int errorCode, std::string user) : code(errorCode), serial(std::move(user)) {}

    Routine GetState(Engine::Action<const IVhListenerState&> callback) override {
        // The answer comes a frame later, as a real login's would not come within the call itself.
        co_await NextFrame();
        callback(*this);
    }

    bool IsDone() const override { return true; }
    int VhErrorCode() const override { return code; }
    VHA::VHRequestTypeTag VhRequestTag() const override { return {}; }
    std::string VhResultJsonString() const override { return {}; }
    std::string VhMessage() const override { return {}; }
    std::string VhSn() const override { return serial; }
    std::string VhToken() const override { return "vh-token"; }
    std::string VhaCode() const override { return "vha-code"; }

    int code;
    std::string serial;
};

/// Identifications that answer without one of the two credentials, under API domains of their own.
Tamsel::Server::Reply AnswerWith(Tamsel::Server::Call& call, IdentificationResponseParams answer) {
    // The answer is sealed as a proper one is: JSON, encrypted with the app's secret, then
    // URL-safe Base64. The client can open it, so the missing credential is the only thing wrong.
    const std::string& appSecret = call.GetBackend().credentials.appSecret;
    return Tamsel::Server::Reply::Text(ConvertUtil::ToUrlSafeBase64String(
        Protection::OpenSSLEncrypt(Json::Write(answer, Json::Dialect::Plain), appSecret)));
}

// Both addresses match the API domains that AnUnusableIdentificationFailsAtOnce sets, which is how
// a boot is led to them.
const Tamsel::Server::Routes unusableAnswers = {
    Tamsel::Server::Post(
        "api/test/tokenless", [](Tamsel::Server::Call& call) { return AnswerWith(call, {.secret = "secret"}); },
        Tamsel::Server::Proof::Application),
    Tamsel::Server::Post(
        "api/test/secretless", [](Tamsel::Server::Call& call) { return AnswerWith(call, {.token = "token"}); },
        Tamsel::Server::Proof::Application),
};

class FrameworkBootTest : public Testing::ServerTest {
protected:
    // Static, so that lambdas without a capture can call it from a table of cases. The factory
    // copies both values and makes a new login each time; it has to be set before the framework
    // starts.
    static void LoginAs(std::string serial, int code = 0) {
        Orvane::VhListenerFactory() = [=] { return std::make_shared<ScriptedLogin>(code, serial); };
    }

    /// Boots a new run of the game, and gives what it reported until the first failure.
    std::vector<Tamsel::NetWorkErrorType> FailedBoot(const Engine::Action<>& arrange) {
        // The order matters: the old run ends, its requests are forgotten so that counts belong to
        // this boot alone, and the fault is arranged before the new run can send anything.
        Restart();
        _server.ForgetRequests();
        arrange();
        StartFramework();
        StepUntil([&] { return !_application->reports.empty(); });
        // The boot goes on a while after its first report, so a second report would show up in the
        // list that callers compare as a whole.
        Settle();
        EXPECT_FALSE(Orvane::Auth_IsAuthenticated());
        // A failed boot must leave no credentials behind: asking for the token throws, and none is
        // stored.
        EXPECT_THROW(Orvane::AccessToken(), NullReference);
        EXPECT_EQ(Orvane::Persist_Load("token", "accesstoken.orvane"), "");
        return _application->reports;
    }
};

TEST_F(FrameworkBootTest, LooksUpTheGateIdentifiesAndKeepsTheCredentialsOutOfSight) {
    // The listener holds a copy of the Cell that shares its text, so the test can read here what
    // was logged during the boot.
    Cell<std::string> log;
    const Log::Listener listener([log](const Log::Entry& entry) { *log += entry.text; });
    LoginAs("42");
    LogOn();

    const auto requests = _server.Requests();
    EXPECT_EQ(requests.at(0).path, "fqdn.json");
    EXPECT_EQ(requests.at(0).Header("X-App-Version"), "1.1.0");
    EXPECT_EQ(requests.at(1).path, Identification);
    // The body is opened in the reverse order of sealing, Base64 first and decryption second. The
    // pattern leaves the last digit of the timestamp open, which allows the boot ten seconds.
    EXPECT_THAT(Protection::OpenSSLDecrypt(ConvertUtil::FromUrlSafeBase64String(requests.at(1).body),
                                           Deployment::Current().appSecret),
                MatchesRegex(R"(\{"timestamp":176758200.,"advId":"","deviceVersion":".+","deviceCategory":"Android",)"
                             R"("storeCategory":"GooglePlay","deviceId":"","userId":"42","issuer":".+",)"
                             R"("vhToken":"vh-token","vhaCode":"vha-code"\})"));
    EXPECT_EQ(_application->cdnDomain, _server.Origin() + "content/");
    EXPECT_EQ(Orvane::UserId(), "42");
    EXPECT_THAT(_application->reports, IsEmpty());

    // Loading through the facade gives the token back, while the bytes of the file, read directly
    // below, must not contain it.
    EXPECT_THAT(Orvane::Persist_Load("token", "accesstoken.orvane"), HasSubstr(Orvane::AccessToken()));
    // The log and the raw file are joined so that each secret is looked for in both at once.
    const std::string visible =
        *log + *Platform::Files::Read(Platform::Directories::Data() / "token/accesstoken.orvane");
    for (const std::string& secret : {Orvane::AccessToken(), Orvane::UserSecret(), Deployment::Current().appSecret}) {
        EXPECT_THAT(visible, Not(HasSubstr(secret)));
    }
}

TEST_F(FrameworkBootTest, RetriesAfterTwoFourAndEightSecondsAndThenOnlyWhenAsked) {
    // Five faults: four for the boot's own attempts and one for the attempt asked for by hand. The
    // sixth request is then answered properly.
    _server.Arm(Identification, "500", 5);
    StartFramework();
    std::vector<double> gaps;
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // While the boot is still at work, asking for an attempt is refused and must not disturb
        // the waits.
        EXPECT_FALSE(Orvane::Auth_AttemptAuthentication());
        const double start = Time::Now();
        StepUntil([&] { return _server.RequestCount(Identification) == attempt; });
        gaps.push_back(Time::Now() - start);
    }
    // The first gap is just the start and may be anything. The others must reach 2, 4 and 8
    // seconds, and each stays below twice its wait so that a doubled delay would be noticed.
    EXPECT_THAT(gaps, ElementsAre(_, AllOf(Ge(2), Lt(4)), AllOf(Ge(4), Lt(8)), AllOf(Ge(8), Lt(16))));
    StepUntil(&Orvane::Auth_IsBootAuthFailed);
    // Each attempt starts at the gate again, not at the step that failed. The player is told once,
    // after the last one.
    EXPECT_EQ(_server.RequestCount("fqdn.json"), 4);
    EXPECT_THAT(_application->reports, ElementsAre(AuthFailed));

    // The retries are used up until an answer is accepted.
    EXPECT_TRUE(Orvane::Auth_AttemptAuthentication());
    StepUntil(&Orvane::Auth_IsBootAuthFailed);
    // An attempt asked for by hand gets no retries of its own while earlier failures still count:
    // one request, and it has failed.
    EXPECT_EQ(_server.RequestCount(Identification), 5);
    EXPECT_TRUE(Orvane::Auth_AttemptAuthentication());
    StepUntil(&Orvane::Auth_IsAuthenticated);
}

// A server that says it is busy has not handled the request: it is asked again after 2, 4 and 8 seconds, and only one
// that stays busy through them fails the request, which is then told as busy.
TEST_F(FrameworkBootTest, ABusyServerIsAskedAgainAfterTwoFourAndEightSeconds) {
    // With a count of 0 the fault does not wear off, so all four requests meet it.
    EXPECT_THAT(FailedBoot([&] { _server.Arm("fqdn.json", "503", 0); }), ElementsAre(NetWorkError));
    EXPECT_EQ(_server.RequestCount("fqdn.json"), 4) << "once, and three times more";
    EXPECT_TRUE(Orvane::Http_IsServerBusy());

    Restart();
    // Takes away the lasting fault first. Then the gate is busy twice and the identification once,
    // which the retries can get over.
    _server.Arm("fqdn.json", "none");
    _server.Arm("fqdn.json", "503", 2);
    _server.Arm(Identification, "503", 1);
    _server.ForgetRequests();
    std::vector<double> gates;
    // Looks at the count in each frame and notes the time for every new request. The times are
    // thus exact to a frame, and the subscription has to live until the boot is over.
    const Engine::Subscription watching = EveryFrames(1, [&] {
        while (static_cast<size_t>(_server.RequestCount("fqdn.json")) > gates.size()) {
            gates.push_back(Time::Now());
        }
    });
    LogOn();
    ASSERT_EQ(gates.size(), 3u);
    EXPECT_THAT((std::vector{gates[1] - gates[0], gates[2] - gates[1]}),
                ElementsAre(AllOf(Ge(2), Lt(3)), AllOf(Ge(4), Lt(5))));
    // One busy answer and one good one. The retry stays within the request, so the gate is not
    // asked again for it.
    EXPECT_EQ(_server.RequestCount(Identification), 2);
    EXPECT_FALSE(Orvane::Http_IsServerBusy());
}

TEST_F(FrameworkBootTest, MaintenanceEndsTheBootAndARetryLeavesIt) {
    // Maintenance is reported as AuthFailed like other refusals; only Auth_InMaintenance tells it
    // apart.
    EXPECT_THAT(FailedBoot([&] { _server.Arm(Identification, "9001"); }), ElementsAre(AuthFailed));
    EXPECT_TRUE(Orvane::Auth_InMaintenance());
    // The fault was armed for one request, so this attempt gets a proper answer.
    EXPECT_TRUE(Orvane::Auth_AttemptAuthentication());
    StepUntil(&Orvane::Auth_IsAuthenticated);
}

TEST_F(FrameworkBootTest, AnUnusableIdentificationFailsAtOnce) {
    // An empty answer cannot be decrypted, and says so.
    Testing::ExpectLoggedError("Cannot decrypt");
    for (const char* fault : {"401", "damaged", "empty"}) {
        EXPECT_THAT(FailedBoot([&] { _server.Arm(Identification, fault); }), ElementsAre(AuthFailed)) << fault;
        // An answer that arrived but is of no use would be the same next time, so there is no
        // retry, unlike after a 500.
        EXPECT_EQ(_server.RequestCount(Identification), 1);
    }
    EXPECT_THAT(FailedBoot([] { Deployment::Current().issuer = "stranger"; }), ElementsAre(AuthFailed));
    EXPECT_THAT(FailedBoot([] { Deployment::Current().appSecret = "guess"; }), ElementsAre(AuthFailed));

    // The gate names nothing, so the domain given here stays.
    for (const char* domain : {"api/test/tokenless/", "api/test/secretless/"}) {
        EXPECT_THAT(FailedBoot([&] {
                        _server.Arm("fqdn.json", "empty");
                        _application->apiDomain = _server.Origin() + domain;
                    }),
                    ElementsAre(AuthFailed))
            << domain;
        EXPECT_TRUE(Orvane::Auth_IsBootAuthFailed());
    }
}

TEST_F(FrameworkBootTest, AFailedGateOrLoginIsReportedAndNothingIsSent) {
    // Thumbprints that do not match and an empty list end alike: with no thumbprint to compare,
    // the server is refused and the comparison is not skipped. The login's codes decide the
    // report: -9 gives Maintenance, 10009 NetWorkError and 10006 AuthFailed.
    const std::pair<Engine::Action<>, Tamsel::NetWorkErrorType> cases[] = {
        {[&] { _server.Arm("fqdn.json", "500"); }, NetWorkError},
        {[&] { _server.Arm("fqdn.json", "damaged"); }, NetWorkError},
        {[&] { _server.Arm("fqdn.json", "empty"); }, NetWorkError},
        {[] { Deployment::Current().trustedThumbprints = {std::string(40, '0')}; }, NetWorkError},
        {[] { Deployment::Current().trustedThumbprints.clear(); }, NetWorkError},
        {[] { LoginAs("1", -9); }, Maintenance},
        {[] { LoginAs("1", 10009); }, NetWorkError},
        {[] { LoginAs("1", 10006); }, AuthFailed},
    };
    for (const auto& [arrange, report] : cases) {
        EXPECT_THAT(FailedBoot(arrange), ElementsAre(report));
        EXPECT_TRUE(Orvane::Auth_IsBootAuthFailed());
        // The boot stops before it sends anything about the player.
        EXPECT_EQ(_server.RequestCount(Identification), 0);
    }
}

TEST_F(FrameworkBootTest, LogsOutAndOnAgainThroughAnEmptyGateFile) {
    std::string& pin = Deployment::Current().trustedThumbprints.at(0);
    // Thumbprints are hex digits, so the boot must accept them in upper case too.
    pin = Strings::ToUpper(pin);
    LogOn();
    const std::string firstToken = Orvane::AccessToken();
    const Flag loggedOut;
    Orvane::Auth_Logout(loggedOut.Setter(), nullptr);
    Step();
    EXPECT_TRUE(loggedOut);
    // Logging out ends the session but leaves the last token readable. A second logout is refused
    // through its failure callback, within the call.
    EXPECT_EQ(Orvane::AccessToken(), firstToken);
    std::string refusal;
    Orvane::Auth_Logout(nullptr, [&](const std::string& reason) { refusal = reason; });
    EXPECT_EQ(refusal, "not logged in yet.");

    // An empty gate file names no domains, so the ones learnt at the first login have to stay in
    // use.
    _server.Arm("fqdn.json", "empty");
    EXPECT_TRUE(Orvane::Auth_AttemptAuthentication());
    StepUntil(&Orvane::Auth_IsAuthenticated);
    EXPECT_NE(Orvane::AccessToken(), firstToken);
}

TEST_F(FrameworkBootTest, RefreshesTheTokenWithRetries) {
    LogOn();
    const auto router = Orvane::Auth_Router();
    // Four faults use up the first request and its three retries.
    _server.Arm("api/v1/auth/token", "500", 4);
    router->Expired();
    StepUntil([&] { return router->IsTokenRefreshFailed(); });
    EXPECT_EQ(_server.RequestCount("api/v1/auth/token"), 4);
    const Flag told;
    // The refresh has already failed when the callback is set. It is called at once, since nobody
    // would tell it later.
    Orvane::Auth_SetOnRefreshAuthFailed(told.Setter());
    EXPECT_TRUE(told);

    // The faults are spent, so a further expiry starts a new round that succeeds.
    router->Expired();
    StepUntil(&Orvane::Auth_IsAuthenticated);
}

TEST_F(FrameworkBootTest, TakeoverMovesThePlayerAndTrustsOnlyTheSystemsAuthorities) {
    // Asks for a takeover code, or uses the one given, and waits for the outcome as text. The
    // callbacks write to a local variable, so the function must not return before one has been
    // called. The wait ends on a text that is not empty, so a reply needs a body.
    const auto ask = [&](std::optional<std::string> code) {
        std::string outcome;
        const auto succeeded = [&](const std::string& body) { outcome = body; };
        const auto failed = [&](int status, auto&) { outcome = fmt::format("failed {}", status); };
        code ? Orvane::Takeover_Execute(*code, succeeded, failed) : Orvane::Takeover_GetCode(succeeded, failed);
        StepUntil([&] { return !outcome.empty(); });
        return outcome;
    };
    const auto startAs = [&](std::string serial) {
        Restart();
        LoginAs(serial);
        LogOn();
    };
    startAs("old phone");
    // Status 0 means that no HTTP answer came. The boot reached the same server by its thumbprint,
    // but a takeover goes by the system's authorities, which do not know its certificate.
    EXPECT_EQ(ask({}), "failed 0");

    // OpenSSL takes its default authorities from the file this variable names. Set before the next
    // run starts, it makes the test server's certificate one of them.
    setenv("SSL_CERT_FILE", (_folder.Path() / "server/certificate.pem").c_str(), 1);
    startAs("old phone");
    const std::string code = ask({});
    startAs("new phone");
    EXPECT_EQ(ask(code), "1");
    // A code works once; the same one is refused the second time.
    EXPECT_EQ(ask(code), "failed 400");
    // The variable belongs to the whole process, and later tests would otherwise go on accepting
    // this certificate.
    unsetenv("SSL_CERT_FILE");
}

} // namespace
} // namespace KestroFW
