#include "devserver/realtime/RealtimeServer.h"

#include "Prelude.h"
#include "battle/realtime/Identification.h"
#include "devserver/realtime/EventLoops.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <regex>
#include <sys/socket.h>
#include <thread>

namespace Tamsel::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
// Every step of a connection runs on the one thread of its event loop, which takes them in turn as a strand would: no
// step pays for a strand's queue, nor for an executor that could be any.
using Executor = asio::io_context::executor_type;
using Socket = tcp::socket::rebind_executor<Executor>::other;
using Stream = websocket::stream<beast::ssl_stream<beast::basic_stream<tcp, Executor>>>;

// The rooms' own work is small beside the secure framing of what they send, which each connection does on its own
// loop; so the channel serves on as many threads as the machine has cores, up to eight.
const int Threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2U, 8U));
constexpr auto OpenLimit = std::chrono::seconds(10);
constexpr const char* ChannelPath = "/tamsel";
constexpr auto AcceptRetryDelay = std::chrono::milliseconds(100);

/// Why a handshake is refused, or empty when its headers are those of the channel.
std::string CheckHeaders(const http::request<http::string_body>& request) {
    using namespace Multi;
    if (request.target() != ChannelPath) {
        return "the channel lives at /tamsel";
    }
    for (const char* name : ChannelHeaders) {
        if (request.find(name) == request.end()) {
            return fmt::format("the header {} is missing", name);
        }
    }
    static const std::regex session("[0-9a-f]{32}");
    static const std::regex context("[0-9]{19}");
    if (!std::regex_match(std::string(request[SessionHeader]), session)) {
        return "the session id is not 32 hexadecimal digits";
    }
    if (!std::regex_match(std::string(request[ContextIdHeader]), context)) {
        return "the context id is not 19 digits";
    }
    const std::string type(request[ConnectTypeHeader]);
    if (type != "1" && type != "2") {
        return "the connect type is neither 1 nor 2";
    }
    return {};
}

/// What the connections count together.
struct Tally {
    std::atomic<int> open = 0;
    std::atomic<size_t> largestQueue = 0;
    size_t queueLimit = 0;
};

/// One client's connection: its handshake, then its frames in and out, every step on the socket's event loop.
class Connection : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(Socket socket, asio::ssl::context& tls, RealtimeServer::Authorizer& authorizer, PeerListener& rooms,
               Tally& tally)
        : _stream(std::move(socket), tls), _loop(_stream.get_executor()), _authorizer(authorizer), _rooms(rooms),
          _tally(tally) {
        ++_tally.open;
    }

    ~Connection() override { --_tally.open; }

    /// The listener's thread only hands the connection over: its first step runs on its own loop, as all others do.
    void Start() {
        asio::dispatch(_loop, [self = shared_from_this()] {
            beast::get_lowest_layer(self->_stream).expires_after(OpenLimit);
            self->_stream.next_layer().async_handshake(asio::ssl::stream_base::server, [self](beast::error_code error) {
                if (!error) {
                    self->ReadHandshake();
                }
            });
        });
    }

    int Player() const override { return _player; }
    const std::string& SessionId() const override { return _session; }
    bool IsReconnection() const override { return _isReconnection; }
    int64_t ContextId() const override { return _contextId; }

    // What the rooms give is gathered here, and taken to the loop in one go: a room's frames for one connection
    // cost one wake-up however many they are.
    void Deliver(std::shared_ptr<const std::string> frame) override { Hand(std::move(frame)); }

    void Close() override { Hand(nullptr); }

    void Drop() override {
        asio::post(_loop, [self = shared_from_this()] { self->End(); });
    }

private:
    void ReadHandshake() {
        http::async_read(_stream.next_layer(), _buffer, _request,
                         [self = shared_from_this()](beast::error_code error, size_t) {
                             if (!error) {
                                 self->Admit();
                             }
                         });
    }

    void Admit() {
        std::string refusal = websocket::is_upgrade(_request) ? CheckHeaders(_request) : "not a WebSocket handshake";
        // Every handshake is shown to the authorizer, which keeps it among the requests that arrived; the signature
        // is checked as an API call's "Authorization" would be.
        Incoming incoming{.method = "GET", .target = std::string(_request.target()), .path = "realtime/tamsel"};
        for (const auto& field : _request) {
            incoming.headers[std::string(field.name_string())] = std::string(field.value());
        }
        incoming.headers["Authorization"] = std::string(_request[Multi::AuthorizationHeader]);
        const std::optional<int> player = _authorizer(incoming, refusal.empty());
        if (refusal.empty() && player) {
            _player = *player;
        } else if (refusal.empty()) {
            refusal = "the signature does not prove a logged-on player";
        }
        if (!refusal.empty()) {
            Log::Debug("Realtime: refused: {}", refusal);
            auto answer = std::make_shared<http::response<http::string_body>>(http::status::unauthorized, 11);
            answer->set(http::field::content_type, "text/plain");
            answer->body() = refusal;
            answer->prepare_payload();
            http::async_write(_stream.next_layer(), *answer,
                              [self = shared_from_this(), answer](beast::error_code, size_t) { self->End(); });
            return;
        }
        _session = std::string(_request[Multi::SessionHeader]);
        _isReconnection = _request[Multi::ConnectTypeHeader] == "2";
        _contextId = std::stoll(std::string(_request[Multi::ContextIdHeader]));
        beast::get_lowest_layer(_stream).expires_never();
        _stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _stream.binary(true);
        _stream.async_accept(_request, [self = shared_from_this()](beast::error_code error) {
            if (error) {
                return self->End();
            }
            self->_isOpen = true;
            self->_rooms.Opened(self);
            self->Read();
            self->WriteNext();
        });
    }

    void Read() {
        _stream.async_read(_buffer, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) {
                return self->End();
            }
            std::string frame = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            self->_rooms.Received(self, std::move(frame));
            self->Read();
        });
    }

    /// Queues a frame, or the close frame when none, behind what was handed before; wakes the loop once for all
    /// that are handed until it takes them. A client that lets more than the limit wait, as one does that sends and
    /// never reads, is cut rather than let grow the server without end.
    void Hand(std::shared_ptr<const std::string> frame) {
        const size_t size = frame ? frame->size() : 0;
        size_t queued = 0;
        bool isOver = false;
        bool wakes = false;
        {
            const std::scoped_lock guard(_handedLock);
            if (_isOverflowing) {
                return;
            }
            queued = _queued.fetch_add(size, std::memory_order_relaxed) + size;
            isOver = _isOverflowing = queued > _tally.queueLimit;
            if (!isOver) {
                _handed.push_back(std::move(frame));
                wakes = !std::exchange(_isTaking, true);
            }
        }
        size_t largest = _tally.largestQueue.load(std::memory_order_relaxed);
        while (queued > largest && !_tally.largestQueue.compare_exchange_weak(largest, queued)) {
        }
        if (isOver) {
            Log::Warning("Realtime: player {} is cut: {} bytes wait to be sent to a client that does not read them, "
                         "over the limit of {}",
                         _player, queued, _tally.queueLimit);
            Drop();
        } else if (wakes) {
            asio::post(_loop, [self = shared_from_this()] { self->Take(); });
        }
    }

    /// A frame is no longer waiting: it was written, or will never be.
    void Gone(const std::shared_ptr<const std::string>& frame) {
        if (frame) {
            _queued.fetch_sub(frame->size(), std::memory_order_relaxed);
        }
    }

    void Take() {
        std::vector<std::shared_ptr<const std::string>> taken;
        {
            const std::scoped_lock guard(_handedLock);
            taken.swap(_handed);
            _isTaking = false;
        }
        for (std::shared_ptr<const std::string>& frame : taken) {
            // Nothing is queued behind the close frame, nor once the connection has ended.
            if (_hasEnded || _isClosing) {
                Gone(frame);
                continue;
            }
            _isClosing = frame == nullptr;
            _outbox.push_back(std::move(frame));
        }
        WriteNext();
    }

    /// One write at a time; an empty entry is the close frame, which goes out after what was queued before it.
    void WriteNext() {
        if (_isWriting || !_isOpen || _hasEnded) {
            return;
        }
        if (_outbox.empty()) {
            return Cork(false);
        }
        if (_outbox.size() > 1) {
            Cork(true);
        }
        _isWriting = true;
        const auto done = [self = shared_from_this()](beast::error_code error, auto&&...) {
            self->_isWriting = false;
            const bool wasClose = self->_outbox.front() == nullptr;
            self->Gone(self->_outbox.front());
            self->_outbox.pop_front();
            if (error || wasClose) {
                return self->End();
            }
            self->WriteNext();
        };
        if (_outbox.front()) {
            _stream.async_write(asio::buffer(*_outbox.front()), done);
        } else {
            Cork(false);
            _stream.async_close(websocket::close_reason(websocket::close_code::normal, "closed by the server"), done);
        }
    }

    /// While frames wait behind the one being written, the socket holds back what they become, and sends it in as
    /// few segments as it fills once the outbox is empty: the frames of a busy connection cost the system one send,
    /// and the client one read, in place of one each.
    void Cork(bool on) {
#ifdef TCP_CORK
        if (_isCorked == on) {
            return;
        }
        _isCorked = on;
        const int value = on ? 1 : 0;
        ::setsockopt(beast::get_lowest_layer(_stream).socket().native_handle(), IPPROTO_TCP, TCP_CORK, &value,
                     sizeof value);
#endif
    }

    void End() {
        if (_hasEnded) {
            return;
        }
        _hasEnded = true;
        beast::error_code ignored;
        beast::get_lowest_layer(_stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_stream).socket().close(ignored);
        if (_isOpen) {
            _rooms.Ended(shared_from_this());
        }
    }

    Stream _stream;
    // The socket's event loop, run by one thread: every step of one session runs on it in turn, and what other threads
    // hand the connection is posted to it.
    Executor _loop;
    RealtimeServer::Authorizer& _authorizer;
    PeerListener& _rooms;
    Tally& _tally;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    std::mutex _handedLock;
    std::vector<std::shared_ptr<const std::string>> _handed;
    bool _isTaking = false;
    // Set once the client has let too much wait: nothing more is handed to it.
    bool _isOverflowing = false;
    // The bytes handed and not yet written.
    std::atomic<size_t> _queued = 0;
    std::deque<std::shared_ptr<const std::string>> _outbox;
    std::string _session;
    int _player = 0;
    int64_t _contextId = 0;
    bool _isReconnection = false;
    bool _isOpen = false;
    bool _isWriting = false;
    bool _isCorked = false;
    bool _isClosing = false;
    bool _hasEnded = false;
};

} // namespace

struct RealtimeServer::State {
    State(const std::string& certificate, const std::string& privateKey, Authorizer givenAuthorizer, size_t queueLimit)
        : tls(asio::ssl::context::tls_server), authorizer(std::move(givenAuthorizer)),
          acceptor(loops.First(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        tally.queueLimit = queueLimit;
        tls.use_certificate_chain(asio::buffer(certificate));
        tls.use_private_key(asio::buffer(privateKey), asio::ssl::context::pem);
    }

    void Accept() {
        acceptor.async_accept(loops.Next().get_executor(), [this](beast::error_code error, Socket socket) {
            if (error == asio::error::operation_aborted || !acceptor.is_open()) {
                return;
            }
            if (error) {
                Refused(error);
                return;
            }
            if (isRefusing) {
                isRefusing = false;
                Log::Warning("Realtime: accepting connections again");
            }
            std::make_shared<Connection>(std::move(socket), tls, authorizer, *rooms, tally)->Start();
            Accept();
        });
    }

    /// A connection that could not be taken, most often for want of descriptors, leaves the next one waiting in the
    /// queue: the listener tries again shortly, and says once why it refuses until it accepts again.
    void Refused(const beast::error_code& error) {
        if (!isRefusing) {
            isRefusing = true;
            Log::Warning("Realtime: a connection could not be accepted ({}); trying again", error.message());
        }
        retry.expires_after(AcceptRetryDelay);
        retry.async_wait([this](beast::error_code waited) {
            if (!waited) {
                Accept();
            }
        });
    }

    // What the sessions use lies before the context, whose end destroys the sessions that its handlers still hold.
    asio::ssl::context tls;
    Authorizer authorizer;
    Tally tally;
    PeerListener* rooms = nullptr;
    EventLoops loops{Threads};
    tcp::acceptor acceptor;
    asio::steady_timer retry{loops.First()};
    bool isRefusing = false;
};

RealtimeServer::RealtimeServer(const std::string& certificate, const std::string& privateKey, Authorizer authorizer,
                               size_t queueLimit)
    : _state(std::make_unique<State>(certificate, privateKey, std::move(authorizer), queueLimit)) {}

RealtimeServer::~RealtimeServer() {
    _state->loops.Stop();
    if (_state->rooms) {
        _state->rooms->Shutdown();
    }
}

void RealtimeServer::Start(PeerListener& listener) {
    _state->rooms = &listener;
    _state->Accept();
    _state->loops.Start();
}

uint16_t RealtimeServer::Port() const {
    return _state->acceptor.local_endpoint().port();
}

std::string RealtimeServer::QueueHost() const {
    return fmt::format("127.0.0.1:{}", Port());
}

int RealtimeServer::OpenConnections() const {
    return _state->tally.open;
}

size_t RealtimeServer::LargestQueue() const {
    return _state->tally.largestQueue;
}

} // namespace Tamsel::Server
