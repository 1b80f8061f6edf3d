/*
 * Checks the two ways in which WebRequest ends an exchange that takes too long: too few bytes
 * within a window, and too much time in all. A HesitantPeer promises a long body and sends a piece
 * only when the test says so, while the test steps the device's clock past one window after
 * another. Each piece must be counted before the clock moves, or it would fall into a later
 * window.
 */
#include "platform/net/WebRequest.h"

#include "engine/core/WallClock.h"
#include "platform/net/HttpReader.h"
#include "platform/net/Socket.h"
#include "support/EngineTest.h"

#include <semaphore>

namespace Platform {
namespace {

/// A server that sends the head of an answer and then the given pieces, one for each time that it is told to.
class HesitantPeer {
public:
    // The thread starts here and uses the listener and the semaphore at once, so _thread has to
    // stay the last member: it is then made after them and joined before they go.
    explicit HesitantPeer(std::vector<std::string> pieces)
        : _thread([this, pieces](std::stop_token stop) { Serve(pieces, stop); }) {}
    // The stop is requested before the release, so that a Serve woken from its wait for a piece
    // sees it and returns instead of writing.
    ~HesitantPeer() {
        _thread.request_stop();
        _next.release(1000);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_listener.Port()) + "/"; }
    void SendNext() { _next.release(); }

private:
    void Serve(const std::vector<std::string>& pieces, const std::stop_token& stop) try {
        if (const auto socket = _listener.Accept(stop)) {
            HttpReader(*socket).ReadRequestHead();
            // The announced length keeps the exchange open, so that it ends by a limit and not by
            // a finished body.
            socket->Write("HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n");
            for (const std::string& piece : pieces) {
                _next.acquire();
                if (stop.stop_requested()) {
                    return;
                }
                socket->Write(piece);
            }
            // Returning here would close the socket, and the client would see a broken answer
            // instead of a slow one. The destructor's release ends this wait.
            _next.acquire();
        }
    } catch (const NetworkError&) {
        // The client has given up.
    }

    LoopbackListener _listener{0};
    std::counting_semaphore<> _next{0};
    std::jthread _thread;
};

class WebRequestTest : public Testing::EngineTest {
protected:
    WebRequestTest() { Engine::WallClock::Simulate(Engine::WallClock::UtcTicks(), 0); }

    /// Steps the device's clock on until just past the end of the next window.
    void PassWindow() { StepSeconds(static_cast<float>(WebRequest::WindowSeconds) + 1); }
};

TEST_F(WebRequestTest, AnExchangeThatFallsBelowTheLeastRateEnds) {
    HesitantPeer peer({std::string(WebRequest::LeastBytes, 'x'), "y"});
    WebRequest request({.url = peer.Url()});
    request.Send();
    peer.SendNext();
    StepUntil([&] { return request.DownloadedBytes() == WebRequest::LeastBytes; });
    PassWindow();
    EXPECT_FALSE(request.IsDone()) << "a window that moved enough lets it go on";

    peer.SendNext();
    // The second window brings a single byte, which is below LeastBytes, where the first brought
    // exactly that many.
    StepUntil([&] { return request.DownloadedBytes() == WebRequest::LeastBytes + 1; });
    PassWindow();
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Response().networkError, "The server answers too slowly.");
}

TEST_F(WebRequestTest, TheWholeExchangeHasATimeLimitThatGrowsWithItsBody) {
    EXPECT_LT(WebRequest::TimeLimit({.largestBody = 1000}), WebRequest::TimeLimit({.largestBody = 100'000'000}));

    // Bytes that keep coming at the least rate do not hold it past its limit.
    std::vector<std::string> pieces(40, std::string(WebRequest::LeastBytes, 'x'));
    HesitantPeer peer(pieces);
    WebRequest request({.url = peer.Url()});
    request.Send();
    double waited = 0;
    for (size_t piece = 0; piece < pieces.size() && !request.IsDone(); ++piece) {
        peer.SendNext();
        // A request that ends early gets no more bytes, so waiting for the count alone would never
        // finish.
        StepUntil(
            [&] { return request.IsDone() || request.DownloadedBytes() == (piece + 1) * WebRequest::LeastBytes; });
        PassWindow();
        waited += WebRequest::WindowSeconds + 1;
    }
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Response().networkError, "The server took too long to answer.");
    // Every window had its least bytes, so only the limit on the whole time can have ended the
    // request, and not before that time had passed.
    EXPECT_GT(waited, WebRequest::TimeLimit(request.Request()));
}

} // namespace
} // namespace Platform
