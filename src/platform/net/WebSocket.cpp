/*
 * Runs a WebSocket over TLS on one thread that serves an io_context. Opening goes step by step,
 * each handler starting the next: Resolve, OnTcp, OnTls, OnOpen; then a read loop, a write queue
 * and a watchdog take turns on that thread. The public operations post their changes to the queues
 * there and read the connection's state through atomics. The end is reported by Closed or Fail,
 * whichever comes first, and hasEnded silences the other. The destructor must stop and join the
 * thread before the connection goes.
 */
#include "platform/net/WebSocket.h"

#include "platform/net/Url.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>

#include <pthread.h>

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

namespace Platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

constexpr auto WatchInterval = std::chrono::milliseconds(100);
constexpr const char* ForcedCloseReason = "closed forcibly";

// In the steady clock's own units, so a change of the device's time neither fakes nor hides a
// silence.
int64_t Ticks() {
    return Clock::now().time_since_epoch().count();
}

bool IsAddress(const std::string& host) {
    boost::system::error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

} // namespace

struct WebSocketClient::Connection {
    Connection(WebSocketOptions givenOptions, WebSocketEvents givenEvents)
        : options(std::move(givenOptions)), events(std::move(givenEvents)), tls(asio::ssl::context::tls_client),
          resolver(io), watchdog(io) {
        // OpenSSL's own verification is off: the decision falls to certificateCheck in OnTls,
        // before the WebSocket handshake sends its headers.
        tls.set_verify_mode(asio::ssl::verify_none);
        buffer.reserve(options.receiveBufferSize);
    }

    void Start() {
        const std::optional<Url> url = Url::Parse(options.url);
        if (!url || !url->isSecure) {
            // Posted, not called, so that the failure reaches the owner on the connection's thread
            // and not inside the constructor.
            asio::post(io, [self = this] { self->Fail("not a wss address: " + self->options.url); });
        } else {
            // The resolver takes an IPv6 address without brackets: "[::1]" becomes "::1", while
            // authority keeps them for the handshake.
            host = url->host.starts_with('[') ? url->host.substr(1, url->host.size() - 2) : url->host;
            authority = url->Authority();
            target = url->pathAndQuery;
            stream.emplace(io, tls);
            asio::post(io, [self = this, port = url->port] { self->Resolve(port); });
        }
        thread = std::thread([self = this] { self->io.run(); });
    }

    void Resolve(uint16_t port) {
        // A single deadline for connecting and TLS, counted from before the lookup, so a slow
        // lookup leaves less time for them.
        Lowest().expires_after(options.openLimit);
        resolver.async_resolve(host, std::to_string(port),
                               [self = this](beast::error_code error, tcp::resolver::results_type found) {
                                   if (error) {
                                       return self->Fail("the address could not be found: " + error.message());
                                   }
                                   self->Lowest().async_connect(
                                       found, [self](beast::error_code failure, auto&&) { self->OnTcp(failure); });
                               });
    }

    void OnTcp(beast::error_code error) {
        if (error) {
            return Fail("the connection failed: " + error.message());
        }
        // The server name extension carries names, not literal addresses, so it is not set for an
        // address.
        if (!IsAddress(host)) {
            SSL_set_tlsext_host_name(stream->next_layer().native_handle(), host.c_str());
        }
        stream->next_layer().async_handshake(asio::ssl::stream_base::client,
                                             [self = this](beast::error_code failure) { self->OnTls(failure); });
    }

    void OnTls(beast::error_code error) {
        if (error) {
            return Fail("TLS failed: " + error.message());
        }
        const std::string certificate = PeerCertificate(stream->next_layer().native_handle());
        // Refuses also when no check was given or the certificate comes back empty, not just when
        // the check says no.
        if (!options.certificateCheck || certificate.empty() || !options.certificateCheck(certificate)) {
            return Fail("the server's certificate was refused");
        }
        // The WebSocket stream has timeouts of its own, which the lower stream's timer must not
        // cut across; the handshake below gets a fresh openLimit.
        Lowest().expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = options.openLimit;
        // Silence is judged by Watch against the limit from KeepAlive, not by the stream.
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        stream->set_option(timeouts);
        stream->set_option(
            websocket::stream_base::decorator([headers = options.headers](websocket::request_type& request) {
                for (const auto& [name, value] : headers) {
                    request.set(name, value);
                }
            }));
        stream->binary(true);
        stream->control_callback(
            [self = this](websocket::frame_type kind, beast::string_view) { self->OnControl(kind); });
        stream->async_handshake(authority, target, [self = this](beast::error_code failure) { self->OnOpen(failure); });
    }

    void OnOpen(beast::error_code error) {
        if (error) {
            return Fail("the handshake failed: " + error.message());
        }
        // Set before the event, so that a Send made inside connected is accepted; reading starts
        // after it, so no message comes ahead of connected.
        isOpen = true;
        lastArrival = Ticks();
        Watch();
        if (events.connected) {
            events.connected();
        }
        Read();
        WriteNext();
    }

    void Read() {
        stream->async_read(buffer, [self = this](beast::error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        // Once this side is closing, an error from the read is the expected end and not a failure.
        // The server's own reason is passed on if it gave one.
        if (error == websocket::error::closed || (error && isClosing)) {
            const auto& given = stream->reason().reason;
            const std::string reason = given.empty() ? std::string(isClosing ? ForcedCloseReason : "")
                                                     : std::string(given.data(), given.size());
            return Closed(reason);
        }
        if (error) {
            return Fail("the connection broke: " + error.message());
        }
        lastArrival = Ticks();
        std::vector<std::string> batch;
        batch.emplace_back(beast::buffers_to_string(buffer.data()));
        buffer.consume(buffer.size());
        // A read that had completed before the end was reported must not bring a message after
        // closed or failed.
        if (events.messages && !hasEnded) {
            events.messages(std::move(batch));
        }
        Read();
    }

    void OnControl(websocket::frame_type kind) {
        lastArrival = Ticks();
        if (kind == websocket::frame_type::ping && events.pinged && !hasEnded) {
            events.pinged();
        } else if (kind == websocket::frame_type::pong && !pongs.empty()) {
            // Pongs are matched to pings by order: the oldest waiting callback is taken, and an
            // empty one still uses up its place.
            const std::function<void()> pong = std::move(pongs.front());
            pongs.pop_front();
            if (pong) {
                pong();
            }
        }
    }

    /// One write at a time: messages, pings and the close frame share the socket's sending side, in order.
    void WriteNext() {
        if (isWriting || !isOpen || outbox.empty()) {
            return;
        }
        isWriting = true;
        // The entry stays at the front until OnWritten, because asio::buffer merely points at its
        // bytes; adding to the back of a deque does not move it.
        Outgoing& next = outbox.front();
        const auto done = [self = this](beast::error_code error, auto&&...) { self->OnWritten(error); };
        switch (next.kind) {
        case Outgoing::Kind::Message:
            stream->async_write(asio::buffer(next.bytes), done);
            break;
        case Outgoing::Kind::Ping:
            stream->async_ping({}, done);
            break;
        case Outgoing::Kind::Close:
            stream->async_close(websocket::close_reason(websocket::close_code::going_away, ForcedCloseReason), done);
            break;
        }
    }

    void OnWritten(beast::error_code error) {
        isWriting = false;
        const Outgoing::Kind kind = outbox.front().kind;
        outbox.pop_front();
        if (kind == Outgoing::Kind::Close) {
            // The read that is still waiting reports the end.
            beast::error_code ignored;
            Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
            return;
        }
        // A close from the other side ends a write too; the read that is waiting reports it.
        if (error == websocket::error::closed || (error && isClosing)) {
            return;
        }
        if (error) {
            return Fail("a message could not be sent: " + error.message());
        }
        WriteNext();
    }

    void Watch() {
        watchdog.expires_after(WatchInterval);
        watchdog.async_wait([self = this](beast::error_code error) {
            if (error || self->hasEnded) {
                return;
            }
            // Looked at every 100 ms, so the failure can come about that much after the limit:
            // with 5000 ms, a look at 4950 ms of silence passes and the next, at about 5050 ms,
            // fails. A limit of 0 switches the check off.
            const int64_t limit = self->aliveLimit;
            if (limit > 0 && Ticks() - self->lastArrival > limit) {
                return self->Fail("the server stopped answering");
            }
            self->Watch();
        });
    }

    void CloseNow() {
        if (hasEnded || isClosing) {
            return;
        }
        isClosing = true;
        // Before the opening is complete there is no WebSocket to send a close frame on, so the
        // end is reported at once.
        if (!isOpen) {
            return Closed(ForcedCloseReason);
        }
        // What was queued before goes out first; nothing is queued after the close.
        outbox.push_back({Outgoing::Kind::Close, {}});
        WriteNext();
    }

    void Closed(const std::string& reason) {
        if (hasEnded) {
            return;
        }
        End();
        if (events.closed) {
            events.closed(reason);
        }
    }

    void Fail(const std::string& error) {
        if (hasEnded) {
            return;
        }
        End();
        if (events.failed) {
            events.failed(error);
        }
    }

    // Closing the socket makes operations still waiting on it finish with an error; what their
    // handlers then report is dropped at hasEnded. The stream is absent if the address did not
    // read.
    void End() {
        hasEnded = true;
        isOpen = false;
        watchdog.cancel();
        if (stream) {
            beast::error_code ignored;
            Lowest().socket().close(ignored);
        }
    }

    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(*stream); }

    const WebSocketOptions options;
    const WebSocketEvents events;
    // Declared ahead of the resolver, timer and stream built on it, so that it is destroyed after
    // them; tls stands before stream for the same reason.
    asio::io_context io;
    // Keeps the thread waiting for work after the connection has ended, until the client is destroyed.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::ssl::context tls;
    tcp::resolver resolver;
    asio::steady_timer watchdog;
    std::optional<Stream> stream;
    std::string host;
    std::string authority;
    std::string target;
    beast::flat_buffer buffer;
    struct Outgoing {
        enum class Kind { Message, Ping, Close };
        Kind kind;
        std::string bytes;
    };

    std::deque<Outgoing> outbox;
    std::deque<std::function<void()>> pongs;
    bool isWriting = false;
    bool isClosing = false;
    bool hasEnded = false;
    // Atomic because callers' threads read or set these three; the queues and flags above belong
    // to the connection's thread alone.
    std::atomic<bool> isOpen = false;
    std::atomic<int64_t> lastArrival = 0;
    std::atomic<int64_t> aliveLimit = 0;
    std::thread thread;
};

/// What a client that could not be made tells its owner, on a thread of its own.
struct WebSocketClient::Unmade {
    std::function<void(std::string)> failed;
    std::string reason;
    pthread_t thread{};
    bool isRunning = false;

    static void* Report(void* given) {
        const auto* unmade = static_cast<const Unmade*>(given);
        if (unmade->failed) {
            unmade->failed(unmade->reason);
        }
        return nullptr;
    }
};

// A client that cannot be made (no descriptor for its event loop, no thread) fails as a connection that could not be
// opened would: on a thread of its own, once the constructor has returned, so that its owner may hold a lock meanwhile.
// Out of descriptors, nothing on that way may need one, so it goes without formatting and on a plain thread.
WebSocketClient::WebSocketClient(WebSocketOptions options, WebSocketEvents events) {
    // Copied first, as events is moved from before a failure can be known.
    std::function<void(std::string)> failed = events.failed;
    try {
        _connection = std::make_unique<Connection>(std::move(options), std::move(events));
        _connection->Start();
    } catch (const std::exception& error) {
        // The thread is the last thing that Start makes, so after an exception none runs and the
        // connection can go without a join.
        _connection.reset();
        _unmade = std::make_unique<Unmade>();
        _unmade->failed = std::move(failed);
        _unmade->reason = std::string("the connection could not be made: ") + error.what();
        // Without even a thread, the owner's own time limit for the opening ends it.
        _unmade->isRunning = pthread_create(&_unmade->thread, nullptr, &Unmade::Report, _unmade.get()) == 0;
    }
}

// Handlers run on the client's thread alone and reach the connection by a plain pointer: once the thread has been
// joined, nothing runs any more, and the handlers still queued are dropped unrun with the connection.
WebSocketClient::~WebSocketClient() {
    if (_unmade && _unmade->isRunning) {
        pthread_join(_unmade->thread, nullptr);
    }
    if (!_connection) {
        return;
    }
    // Lets the handler in progress finish and leaves queued messages unsent. Because of the join,
    // the client must not be destroyed from inside one of its own handlers: a thread cannot join
    // itself.
    _connection->io.stop();
    if (_connection->thread.joinable()) {
        _connection->thread.join();
    }
}

// True means queued, not sent: a message posted after Close, or still waiting when the connection
// breaks, is dropped. Posting keeps the queue on one thread, in the order of the calls.
bool WebSocketClient::Send(std::string bytes) {
    if (!_connection || !_connection->isOpen) {
        return false;
    }
    asio::post(_connection->io, [connection = _connection.get(), message = std::move(bytes)]() mutable {
        if (!connection->isClosing) {
            connection->outbox.push_back({Connection::Outgoing::Kind::Message, std::move(message)});
            connection->WriteNext();
        }
    });
    return true;
}

void WebSocketClient::Ping(std::function<void()> pong) {
    if (!_connection) {
        return;
    }
    asio::post(_connection->io, [connection = _connection.get(), answer = std::move(pong)]() mutable {
        // Tested here and not before posting, as the state may change meanwhile; a ping dropped
        // here never calls its pong.
        if (!connection->isOpen || connection->isClosing) {
            return;
        }
        connection->pongs.push_back(std::move(answer));
        connection->outbox.push_back({Connection::Outgoing::Kind::Ping, {}});
        connection->WriteNext();
    });
}

bool WebSocketClient::KeepAlive(std::chrono::milliseconds limit) {
    if (!_connection) {
        return false;
    }
    const int64_t ticks = std::chrono::duration_cast<Clock::duration>(limit).count();
    _connection->aliveLimit = ticks;
    // False before the opening is complete too, though the limit is kept and Watch applies it from
    // then on.
    return _connection->isOpen && Ticks() - _connection->lastArrival <= ticks;
}

void WebSocketClient::Close() {
    if (!_connection) {
        return;
    }
    // Posted, so closed is not called from inside Close.
    asio::post(_connection->io, [connection = _connection.get()] { connection->CloseNow(); });
}

} // namespace Platform
