/*
 * Opens TLS WebSocket connections to a numeric address and port, and passes whole frames between
 * the caller and the server. A connection moves through connect, TLS handshake, pin check and
 * upgrade, each step starting the next from its completion handler, and any failure leads to the
 * one ending. The caller's threads only post work; stream, outbox and flags are touched on the
 * connection's event loop alone, so they need no lock. The callbacks are the exception: they are
 * cleared from the caller's thread and therefore have a mutex. Pending handlers hold the
 * connection by shared pointer, while the pins and the TLS context stay with the channel.
 */
#include "devserver/realtime/ScriptedChannel.h"

#include "Prelude.h"
#include "devserver/realtime/EventLoops.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/CertificateCheck.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <mutex>
#include <thread>

namespace Tamsel::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
// Each connection runs on the one thread of its event loop, which takes its steps in turn as a strand would; the loop's
// executor is named by its type, so that no step pays for one that could be any.
using Stream = websocket::stream<beast::ssl_stream<beast::basic_stream<tcp, asio::io_context::executor_type>>>;

constexpr auto OpenLimit = std::chrono::seconds(10);

/// Connects, checks the server's certificate against the pins, shakes hands and then reads and writes frames, every
/// step on the connection's event loop.
class Connection final : public ScriptedSocket, public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, asio::ssl::context& tls, const std::vector<std::string>& pins,
               ScriptedEvents events)
        : _stream(io.get_executor(), tls), _pins(pins), _events(std::move(events)) {}

    // Needs the object to be owned by a shared pointer already, since the handlers keep it alive
    // through `shared_from_this`.
    void Open(tcp::endpoint endpoint, std::string host, std::string path,
              std::vector<std::pair<std::string, std::string>> headers) {
        asio::dispatch(_stream.get_executor(), [self = shared_from_this(), endpoint, host = std::move(host),
                                                path = std::move(path), headers = std::move(headers)]() mutable {
            // The deadline is set once and not renewed for the TLS handshake, so connecting and
            // TLS share the same ten seconds.
            beast::get_lowest_layer(self->_stream).expires_after(OpenLimit);
            beast::get_lowest_layer(self->_stream)
                .async_connect(endpoint, [self, host = std::move(host), path = std::move(path),
                                          headers = std::move(headers)](beast::error_code error) mutable {
                    if (error) {
                        return self->End("the connection failed: " + error.message());
                    }
                    self->ShakeHands(std::move(host), std::move(path), std::move(headers));
                });
        });
    }

    // Frames may be sent before the connection is open: they wait in the outbox until the
    // upgrade's handler starts the first write. Once the connection has ended they are dropped
    // without notice.
    void Send(std::string frame) override {
        asio::post(_stream.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
            if (!self->_hasEnded) {
                self->_outbox.push_back(std::move(frame));
                self->WriteNext();
            }
        });
    }

    // Waits for a callback that is running on the loop, then clears them all. A callback must not
    // call this on its own socket, because it runs with the same non-recursive lock held. The
    // posted end finds no callback left, so a cut is not reported through `ended`.
    void Cut() override {
        {
            const std::scoped_lock guard(_eventsLock);
            _events = {};
        }
        asio::post(_stream.get_executor(), [self = shared_from_this()] { self->End({}); });
    }

private:
    void ShakeHands(std::string host, std::string path, std::vector<std::pair<std::string, std::string>> headers) {
        _stream.next_layer().async_handshake(
            asio::ssl::stream_base::client, [self = shared_from_this(), host = std::move(host), path = std::move(path),
                                             headers = std::move(headers)](beast::error_code error) mutable {
                if (error) {
                    return self->End("TLS failed: " + error.message());
                }
                const std::optional<std::string> thumbprint = Platform::Crypto::CertificateThumbprint(
                    Platform::PeerCertificate(self->_stream.next_layer().native_handle()));
                // The check comes before the upgrade, so path and headers go only to a server
                // whose certificate matches a pin. A missing thumbprint is refused, and so is
                // every server when the list of pins is empty.
                if (!thumbprint || std::ranges::count(self->_pins, *thumbprint) == 0) {
                    return self->End("the server's certificate was refused");
                }
                self->Upgrade(host, path, std::move(headers));
            });
    }

    void Upgrade(const std::string& host, const std::string& path,
                 std::vector<std::pair<std::string, std::string>> headers) {
        // The WebSocket stream brings its own timers, which must not run beside the lower layer's.
        // The upgrade thus gets a fresh ten seconds, and opening may take about twenty in all.
        beast::get_lowest_layer(_stream).expires_never();
        websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = OpenLimit;
        _stream.set_option(timeouts);
        _stream.set_option(
            websocket::stream_base::decorator([headers = std::move(headers)](websocket::request_type& request) {
                for (const auto& [name, value] : headers) {
                    // `set` replaces a field of the same name, so of two equal names the later
                    // value is sent.
                    request.set(name, value);
                }
            }));
        _stream.binary(true);
        _stream.async_handshake(host, path, [self = shared_from_this()](beast::error_code error) {
            if (error) {
                return self->End("the handshake failed: " + error.message());
            }
            self->_isOpen = true;
            self->Read();
            self->WriteNext();
        });
    }

    void Read() {
        _stream.async_read(_buffer, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) {
                return self->End(error == websocket::error::closed ? "closed by the server"
                                                                   : "the connection broke: " + error.message());
            }
            // The frame is copied out before the buffer is emptied, as the next read fills the
            // same buffer.
            std::string frame = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            {
                const std::scoped_lock guard(self->_eventsLock);
                if (self->_events.received) {
                    self->_events.received(std::move(frame));
                }
            }
            self->Read();
        });
    }

    /// One write at a time, in the order they were queued.
    void WriteNext() {
        // Called after each queued frame, after the upgrade and after each write; whichever call
        // finds the stream open and idle starts the next write.
        if (_isWriting || !_isOpen || _hasEnded || _outbox.empty()) {
            return;
        }
        _isWriting = true;
        _stream.async_write(asio::buffer(_outbox.front()),
                            [self = shared_from_this()](beast::error_code error, size_t) {
                                self->_isWriting = false;
                                // Comes before the error check, so that `End` finds no write in
                                // progress and may clear the whole outbox.
                                self->_outbox.pop_front();
                                if (error) {
                                    return self->End("the connection broke: " + error.message());
                                }
                                self->WriteNext();
                            });
    }

    // The first reason wins: a broken connection can fail both its read and its write, and the
    // second call returns at once.
    void End(const std::string& why) {
        if (_hasEnded) {
            return;
        }
        _hasEnded = true;
        // The frame being written stays until its write completes, which takes it off the front: the write reads it.
        _outbox.erase(_isWriting ? std::next(_outbox.begin()) : _outbox.begin(), _outbox.end());
        beast::error_code ignored;
        beast::get_lowest_layer(_stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
        // Closing makes the pending operations complete with errors, and their handlers then
        // release the connection.
        beast::get_lowest_layer(_stream).socket().close(ignored);
        const std::scoped_lock guard(_eventsLock);
        if (_events.ended) {
            // The callbacks are moved out first, so `ended` is told at most once and nothing is
            // received after it.
            std::exchange(_events, {}).ended(why);
        }
    }

    Stream _stream;
    const std::vector<std::string>& _pins;
    // Held while an event is told, so that once `Cut` returns none is told any more.
    std::mutex _eventsLock;
    ScriptedEvents _events;
    beast::flat_buffer _buffer;
    // A deque, because adding at the back leaves the front string, which a write may be reading,
    // where it is.
    std::deque<std::string> _outbox;
    bool _isOpen = false;
    bool _isWriting = false;
    bool _hasEnded = false;
};

} // namespace

struct ScriptedChannel::State {
    explicit State(std::vector<std::string> givenPins)
        : pins(std::move(givenPins)), tls(asio::ssl::context::tls_client) {
        // The pins judge the certificate once the handshake is done, as the game's own client does.
        tls.set_verify_mode(asio::ssl::verify_none);
    }

    const std::vector<std::string> pins;
    asio::ssl::context tls;
    // Declared last and so destroyed first, before the pins and the TLS context that the
    // connections refer to.
    std::unique_ptr<EventLoops> loops;
};

ScriptedChannel::ScriptedChannel(int threads, std::vector<std::string> pins)
    : _state(std::make_unique<State>(std::move(pins))) {
    _state->loops = std::make_unique<EventLoops>(threads);
    _state->loops->Start();
}

ScriptedChannel::~ScriptedChannel() {
    // Stopped while the state is still whole, since steps on the loops use its pins and TLS
    // context.
    _state->loops->Stop();
}

std::shared_ptr<ScriptedSocket> ScriptedChannel::Connect(const std::string& host, const std::string& path,
                                                         std::vector<std::pair<std::string, std::string>> headers,
                                                         ScriptedEvents events) {
    auto connection = std::make_shared<Connection>(_state->loops->Next(), _state->tls, _state->pins, std::move(events));
    // The last colon parts address from port; names are not resolved. Without a colon the port
    // becomes 0 and is refused, as is 70000, which would not fit the 16 bits of a port. The throw
    // comes before anything is opened, so no callback is told.
    const size_t colon = host.rfind(':');
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(host.substr(0, colon), error);
    const int port = colon == std::string::npos ? 0 : std::atoi(host.c_str() + colon + 1);
    if (error || port <= 0 || port > 65535) {
        throw std::invalid_argument(fmt::format("not an address and a port: {}", host));
    }
    connection->Open(tcp::endpoint(address, static_cast<uint16_t>(port)), host, path, std::move(headers));
    return connection;
}

} // namespace Tamsel::Server
