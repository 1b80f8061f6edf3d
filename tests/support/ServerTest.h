#pragma once

#include "devserver/DevServer.h"
#include "framework/Orvane.h"
#include "platform/files/TemporaryFolder.h"
#include "support/ContentTest.h"

namespace Testing {

/// An application without screens, which notes what the framework tells it.
struct RecordingApplication : KestroFW::IApplication {
    bool IsCurrentScene() const override { return hasScene; }
    void ReportToCurrentScene(Tamsel::NetWorkErrorType error) override { reports.push_back(error); }
    void SetEntryPoints(const std::string& api, const std::string& contents) override {
        apiDomain = api;
        cdnDomain = contents;
    }
    std::string GetApiDomain() const override { return apiDomain; }
    std::string GetCdnDomain() const override { return cdnDomain; }

    bool hasScene = true;
    std::vector<Tamsel::NetWorkErrorType> reports;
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

    // A signed request for an API path, stepped to its end.
    HttpOutcome Get(const std::string& path, KestroFW::HttpOptions options = {});
    HttpOutcome Post(const std::string& path, std::string body, KestroFW::HttpOptions options = {});

    /// The path of every request that the server has seen.
    std::vector<std::string> RequestedPaths(std::string_view path = "*") const;

    Platform::TemporaryFolder _folder;
    Tamsel::Server::DevServer _server;
    std::shared_ptr<RecordingApplication> _application;

private:
    void PrepareRun(Engine::DateTimeOffset time);
    HttpOutcome Await(const Engine::Action<KestroFW::HttpSucceeded, KestroFW::HttpFailed>& send);
};

} // namespace Testing
