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
    EXPECT_EQ(Send().status, 503);

    // Far more than it takes are closed at once, and it goes on.
    for (int more = 0; more < 200; ++more) {
        idle.push_back(Idle());
    }
    AwaitNoConnections();
    EXPECT_EQ(Send().body, "the answer");
}

TEST_F(HttpsServerTest, AConnectionGivesBackItsTlsBuffersOnlyWhileNothingWaitsInThem) {
    const std::unique_ptr<Socket> socket = Idle();
    socket->StartTlsAsClient(Platform::TlsContext::ForPinningClient(), "127.0.0.1");
    const auto ask = [&] { socket->Write("GET /test HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); };
    const auto readToTheAnswer = [&](std::string read) {
        std::array<char, 4096> buffer{};
        while (!read.ends_with("the answer")) {
            const size_t count = socket->Read(buffer);
            ASSERT_GT(count, 0U);
            read.append(buffer.data(), count);
        }
    };

    ask();
    std::array<char, 1> first{};
    ASSERT_EQ(socket->Read(first), 1U);
    // The rest of the answer was read ahead with that byte, and stays.
    EXPECT_FALSE(socket->ReleaseBuffers());
    readToTheAnswer(std::string(first.data(), 1));
    EXPECT_TRUE(socket->ReleaseBuffers());

    // The connection goes on as before.
    ask();
    readToTheAnswer("");
    EXPECT_TRUE(socket->ReleaseBuffers());
}

TEST_F(HttpsServerTest, SendsTheSlowAndEndlessFaults) {
    _fault = Fault::Parse("trickle:0.001");
    EXPECT_EQ(Send().body, "the answer");

    // The client's limits end these.
    _fault = Fault::Parse("endless");
    EXPECT_EQ(Send({.largestBody = 100'000}).networkError, "The server's answer is too large.");
    _fault = Fault::Parse("endless:1000000");
    EXPECT_EQ(Send().networkError, "The server's answer is too large.");
    // A flood says no length, so only what has come can be held against the limit.
    _fault = Fault::Parse("flood");
    const HttpResponse flooded = Send({.largestBody = 100'000});
    EXPECT_EQ(flooded.networkError, "The server's answer is too large.");
    EXPECT_FALSE(flooded.headers.contains("Content-Length"));
    AwaitNoConnections();

    for (const char* wrong : {"trickle", "trickle:0", "endless:-1", "flood:0"}) {
        EXPECT_THROW(Fault::Parse(wrong), std::invalid_argument) << wrong;
    }
}

/// Clients that send their requests a byte at a time, as an attack on the server's places would.
class SlowClientTest : public HttpsServerTest {
protected:
    explicit SlowClientTest(double requestSeconds = 1)
        : HttpsServerTest({.connections = 2, .refusals = 1, .idleSeconds = 20, .requestSeconds = requestSeconds}) {}

    /// A secure connection that has begun a request and sends no more of it unless Trickle is called.
    std::unique_ptr<Socket> BeginSlowly() {
        std::unique_ptr<Socket> socket = Idle();
        socket->StartTlsAsClient(_tls, "127.0.0.1");
        socket->Write("GET /test HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        return socket;
    }

    /// Sends one more byte of the head; false once the connection is found cut.
    static bool Trickle(Socket& socket) {
        try {
            // Once the server has cut the connection, a write or the one after it finds it reset.
            socket.Write("X");
            return true;
        } catch (const Platform::NetworkError&) {
            return false;
        }
    }

    Platform::TlsContext _tls = Platform::TlsContext::ForPinningClient();
};

TEST_F(SlowClientTest, ARequestThatTakesTooLongToComeIsCut) {
    const std::unique_ptr<Socket> slow = BeginSlowly();
    bool isOpen = true;
    for (auto waited = 0ms; isOpen; waited += 100ms) {
        ASSERT_LT(waited, 10s) << "a request sent a byte at a time holds its connection for good";
        std::this_thread::sleep_for(100ms);
        isOpen = Trickle(*slow);
    }
    AwaitNoConnections();
}

class PatientServerTest : public SlowClientTest {
protected:
    PatientServerTest() : SlowClientTest(600) {}
};

TEST_F(PatientServerTest, SlowClientsThatTakeEveryPlaceGiveWayToANewcomer) {
    std::vector<std::unique_ptr<Socket>> slow;
    for (int index = 0; index < 3; ++index) {
        slow.push_back(BeginSlowly());
    }
    for (auto waited = 0ms; _server.OpenConnections() < 2; waited += 10ms) {
        ASSERT_LT(waited, 10s);
        std::this_thread::sleep_for(10ms);
    }
    // Each newcomer is answered once the slow ones have waited a moment, however they go on trickling.
    for (int newcomer = 0; newcomer < 2; ++newcomer) {
        HttpResponse answer;
        for (auto waited = 0ms; answer.body != "the answer"; waited += 100ms) {
            ASSERT_LT(waited, 10s) << "slow clients keep every other out";
            for (const auto& socket : slow) {
                Trickle(*socket);
            }
            std::this_thread::sleep_for(100ms);
            answer = Send();
        }
    }
}

} // namespace
} // namespace Tamsel::Server
