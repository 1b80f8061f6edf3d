/*
 * Runs the framework against a development server of the test's own, with a simulated clock and a
 * separate player profile. The constructor and Restart both go through PrepareRun, and
 * StartFramework or LogOn then starts the application. Get and Post look synchronous to a test:
 * they hand over callbacks that fill a shared cell, and Await steps frames until it has a value.
 */
#include "support/ServerTest.h"

#include "devserver/http/Message.h"
#include "engine/core/MainThread.h"
#include "engine/core/WallClock.h"
#include "framework/Orvane.h"
#include "framework/auth/DefaultVhListener.h"
#include "framework/settings/Deployment.h"
#include "platform/files/Directories.h"

namespace Testing {

using namespace KestroFW;

namespace {

void Note(const Cell<std::optional<HttpOutcome>>& outcome, HttpOutcome ending) {
    // A request must end once, by success or failure; a second ending fails the test and replaces
    // the first.
    EXPECT_FALSE(outcome->has_value()) << "a request ended twice";
    outcome.Set(std::move(ending));
}

HttpSucceeded Succeeded(const Cell<std::optional<HttpOutcome>>& outcome) {
    return [outcome](auto&, const std::string& body) { Note(outcome, {true, body}); };
}

HttpFailed Failed(const Cell<std::optional<HttpOutcome>>& outcome) {
    return [outcome](auto&, int code, const std::string& reason, OrvaneStatus status) {
        Note(outcome, {false, reason, code, status});
    };
}

} // namespace

DateTimeOffset ServerTest::StartTime() {
    // Noon at an offset of nine hours is 03:00 UTC; PrepareRun passes the offset on as 540
    // minutes.
    return {2026, 1, 5, 12, 0, 0, TimeSpan(9, 0, 0)};
}

ServerTest::ServerTest() : _server({.data = _folder.Path() / "server", .content = Resources::DefaultFolder()}) {
    _server.SetClock(StartTime());
    // Tests begin where the introduction has been played, unless they say otherwise.
    _server.SetSwitch("introduction", "off");
    // PrepareRun loads the deployment file that the server names, so the server has to exist by
    // now.
    PrepareRun(StartTime());
}

void ServerTest::Restart() {
    // The time is read before the base class restarts, so that the next run carries on from it
    // instead of from StartTime.
    const DateTimeOffset now = DateTimeOffset::Now();
    ContentTest::Restart();
    PrepareRun(now);
}

void ServerTest::PrepareRun(DateTimeOffset time) {
    WallClock::Simulate(time.UtcTicks(), static_cast<int>(time.Offset().TotalMinutes()));
    Platform::Directories::UseProfile(_folder.Path() / "player");
    Deployment::Current() = Deployment::Load(_server.DeploymentFile());
    Orvane::VhListenerFactory() = [] { return std::make_shared<DefaultVhListener>(); };
    _application = std::make_shared<RecordingApplication>();
}

void ServerTest::StartFramework() {
    Orvane::EntryPoint(_application);
}

void ServerTest::LogOn() {
    StartFramework();
    StepUntil(&Orvane::Auth_IsAuthenticated);
    Settle();
}

void ServerTest::Settle() {
    // The test below is "more than", so nine idle checks in a row are needed; a new request or
    // unfinished work sets the count back to zero.
    constexpr int QuietFrames = 8;
    int quiet = 0;
    size_t seen = 0;
    StepUntil([&] {
        const size_t arrived = _server.Requests().size();
        // The exchange stores the new count and returns the old one. With seen at 3 and 5 requests
        // arrived, this check is not idle, and the next one is if there are still 5. Unfinished
        // background work skips the exchange, so seen keeps its older value.
        const bool isIdle = BackgroundWork::WaitUntilIdle({}) && std::exchange(seen, arrived) == arrived;
        quiet = isIdle ? quiet + 1 : 0;
        return quiet > QuietFrames;
    });
}

HttpOutcome ServerTest::Get(const std::string& path) {
    return Get(path, {});
}

HttpOutcome ServerTest::Get(const std::string& path, const HttpOptions& options) {
    const Cell<std::optional<HttpOutcome>> outcome;
    Orvane::Http_Get(_server.Origin() + path, Succeeded(outcome), Failed(outcome), options);
    return Await(outcome);
}

HttpOutcome ServerTest::Post(const std::string& path, std::string body) {
    return Post(path, std::move(body), {});
}

HttpOutcome ServerTest::Post(const std::string& path, std::string body, const HttpOptions& options) {
    const Cell<std::optional<HttpOutcome>> outcome;
    Orvane::Http_Post(_server.Origin() + path, body, Succeeded(outcome), Failed(outcome), options);
    return Await(outcome);
}

HttpOutcome ServerTest::Await(const Cell<std::optional<HttpOutcome>>& outcome) {
    StepUntil([&] { return outcome->has_value(); });
    return **outcome;
}

std::vector<std::string> ServerTest::RequestedPaths(std::string_view path) const {
    std::vector<std::string> paths;
    for (const Tamsel::Server::Incoming& request : _server.Requests(path)) {
        paths.push_back(request.path);
    }
    return paths;
}

} // namespace Testing
