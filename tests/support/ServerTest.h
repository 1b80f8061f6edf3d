#pragma once

#include "devserver/DevServer.h"
#include "framework/IApplication.h"
#include "framework/OrvaneStatus.h"
#include "platform/files/TemporaryFolder.h"
#include "support/ContentTest.h"

namespace KestroFW {
struct HttpOptions;
} // namespace KestroFW

namespace Testing {

/// An application without screens, which notes what the framework tells it.
struct RecordingApplication : KestroFW::IApplication {
    bool IsCurrentScene() const override { return hasScene; }
    void ReportToCurrentScene(Tamsel::NetWorkErrorType error) override { reports.push_back(error); }
    void ReportStoreFailed() override { ++storeFailures; }
    void SetEntryPoints(const std::string& api, const std::string& contents) override {
        apiDomain = api;
        cdnDomain = contents;
    }
    std::string GetApiDomain() const override { return apiDomain; }
    std::string GetCdnDomain() const override { return cdnDomain; }

    bool hasScene = true;
    std::vector<Tamsel::NetWorkErrorType> reports;
    int storeFailures = 0;
    std::string apiDomain;
    std::string cdnDomain;
};

/// How a signed request ended.
struct HttpOutcome {
    bool succeeded = false;

    /// The body, or the reason of the failure.
    std::string text;
    int code = 0;
    KestroFW::OrvaneStatus status;
};

/// A running engine with a player's folder, a simulated clock and a development server of its own on the packed
/// content. Call LogOn, or StartFramework, to bring up the framework.
class ServerTest : public ContentTest {
protected:
    /// Where the clocks of game and server start: noon on a Monday.
    static Engine::DateTimeOffset StartTime();

    ServerTest();

    /// Quits the game and starts a new engine. The player's files, the clock and the server carry on.
    void Restart();

    /// Runs the entry point, with a login that is made on the device. The boot begins with the next frame.
    void StartFramework();

    /// StartFramework, and steps until the client is logged on and the requests that follow have ended.
    void LogOn();

    /// Steps until no request has been in flight for a few frames.
    void Settle();

    // A signed request for an API path, stepped to its end. The options are declared only: a test that gives some
    // includes framework/http/HttpTypes.h, as one that calls the framework includes framework/Orvane.h and one that
    // reads what the server received devserver/http/Message.h.
    HttpOutcome Get(const std::string& path);
    HttpOutcome Get(const std::string& path, const KestroFW::HttpOptions& options);
    HttpOutcome Post(const std::string& path, std::string body);
    HttpOutcome Post(const std::string& path, std::string body, const KestroFW::HttpOptions& options);

    /// The path of every request that the server has seen.
    std::vector<std::string> RequestedPaths(std::string_view path = "*") const;

    Platform::TemporaryFolder _folder;
    Tamsel::Server::DevServer _server;
    std::shared_ptr<RecordingApplication> _application;

private:
    void PrepareRun(Engine::DateTimeOffset time);

    /// Steps until the request that notes its end in `outcome` has ended.
    HttpOutcome Await(const Engine::Cell<std::optional<HttpOutcome>>& outcome);
};

} // namespace Testing
