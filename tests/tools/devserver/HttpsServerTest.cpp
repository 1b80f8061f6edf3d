/*
 * Checks over real local connections how the HTTPS server bounds its connections and sends spoilt
 * replies. The fixture starts the server with one handler, which passes a fixed text through the
 * current fault, so a test changes what the client receives by assigning the fault before it
 * sends. The small limits let a few idle sockets fill the server and keep the waits for their
 * closing short.
 */
#include "devserver/http/HttpsServer.h"

#include "devserver/core/Credentials.h"
#include "devserver/http/Fault.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/net/HttpClient.h"

#include <gmock/gmock.h>

namespace Tamsel::Server {
namespace {

using namespace std::chrono_literals;
using Platform::HttpClient;
using Platform::HttpResponse;
using Platform::Socket;

/// A server with small limits, which answers each request with its spoilt reply.
class HttpsServerTest : public testing::Test {
protected:
    // Port 0 lets the system pick a free port, which Send and Idle then read back from the server.
    explicit HttpsServerTest(ConnectionLimits limits = {.connections = 2, .refusals = 1, .idleSeconds = 2})
        : _credentials(Credentials::LoadOrMake(_folder.Path())),
          _server(Platform::TlsContext::ForServer(_credentials.certificate, _credentials.privateKey), 0, limits) {
        _server.Start([this](const Incoming&, std::stop_token) {
            Reply reply = Reply::Text("the answer");
            _fault.Spoil(reply, [](Reply&) {});
            return reply;
        });
    }

    HttpResponse Send(const Platform::HttpRequest& request = {}) {
        Platform::HttpRequest sent = request;
        sent.url = fmt::format("https://127.0.0.1:{}/test", _server.Port());
        // The certificate comes from the fixture's own temporary folder and no authority vouches
        // for it, so the client has to be told to accept it.
        sent.certificateCheck = [](std::string_view) { return true; };
        return HttpClient().Send(sent);
    }

    std::unique_ptr<Socket> Idle() { return Socket::Connect("127.0.0.1", _server.Port(), {}); }

    void AwaitNoConnections() {
        for (auto waited = 0ms; _server.OpenConnections() > 0; waited += 10ms) {
            ASSERT_LT(waited, 10s) << "idle connections are never closed";
            std::this_thread::sleep_for(10ms);
        }
    }

    Platform::TemporaryFolder _folder;
    Credentials _credentials;
    Fault _fault;
    // Declared last, so it is destroyed first, while the fault that its handler reads still
    // exists.
    HttpsServer _server;
};

TEST_F(HttpsServerTest, BoundsItsConnectionsAndClosesIdleOnes) {
    std::vector<std::unique_ptr<Socket>> idle;
    idle.push_back(Idle());
    idle.push_back(Idle());
    for (auto waited = 0ms; _server.OpenConnections() < 2; waited += 10ms) {
        ASSERT_LT(waited, 10s);
        std::this_thread::sleep_for(10ms);
    }
    // The two silent sockets hold both places, so this third connection falls to the one refusal
    // and gets 503 instead of the answer.
    EXPECT_EQ(Send().status, 503);

    // Far more than it takes are closed at once, and it goes on.
    for (int more = 0; more < 200; ++more) {
        idle.push_back(Idle());
    }
    AwaitNoConnections();
    EXPECT_EQ(Send().body, "the answer");
}

TEST_F(HttpsServerTest, SendsTheSlowAndEndlessFaults) {
    _fault = Fault::Parse("trickle:0.001");
    EXPECT_EQ(Send().body, "the answer");

    // The client's limits end these.
    _fault = Fault::Parse("endless");
    EXPECT_EQ(Send({.largestBody = 100'000}).networkError, "The server's answer is too large.");
    _fault = Fault::Parse("endless:1000000");
    EXPECT_EQ(Send().networkError, "The server's answer is too large.");
    AwaitNoConnections();

    for (const char* wrong : {"trickle", "trickle:0", "endless:-1"}) {
        EXPECT_THROW(Fault::Parse(wrong), std::invalid_argument) << wrong;
    }
}

} // namespace
} // namespace Tamsel::Server
