#include "devserver/http/HttpsServer.h"

#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "platform/net/HttpReader.h"
#include "platform/net/ThreadGroup.h"
#include "platform/net/Url.h"

#include <array>
#include <fstream>

namespace Tamsel::Server {
namespace {

using namespace Platform;

using namespace std::chrono_literals;

constexpr size_t LargestRequest = 8 * 1024 * 1024;
constexpr size_t FilePiece = 256 * 1024;
constexpr int ServiceUnavailable = 503;
constexpr auto StopCheckInterval = 50ms;
constexpr double RefusalWaitSeconds = 1;

/// Sleeps in short steps; false when the server stops first.
bool Pause(std::chrono::duration<double> length, const std::stop_token& stop) {
    for (const auto end = std::chrono::steady_clock::now() + length; std::chrono::steady_clock::now() < end;) {
        if (stop.stop_requested()) {
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::duration<double>>(StopCheckInterval, length));
    }
    return !stop.stop_requested();
}

/// The faults that hold a connection: a trickle, a stall and an endless body. They end when the client leaves, which
/// makes a write throw, or when the server stops.
void SendSlowly(Socket& socket, const Reply& reply, const std::string& body, const std::stop_token& stop) {
    using Delivery = Reply::Delivery;
    if (reply.delivery == Delivery::Trickle) {
        for (const char byte : body) {
            if (!Pause(std::chrono::duration<double>(reply.pace), stop)) {
                return;
            }
            socket.Write(std::string_view(&byte, 1));
        }
    } else if (reply.delivery == Delivery::Stall) {
        while (Pause(1s, stop) && !socket.WaitUntilReadable(0ms)) {
        }
    } else {
        const std::string piece = body.empty() ? std::string(FilePiece, '\0') : body;
        for (uint64_t sent = 0; sent < Reply::EndlessLength && !stop.stop_requested(); sent += piece.size()) {
            const uint64_t size = std::min<uint64_t>(piece.size(), Reply::EndlessLength - sent);
            socket.Write(std::string_view(piece).substr(0, size));
            if (reply.pace > 0 && !Pause(std::chrono::duration<double>(size / reply.pace), stop)) {
                return;
            }
        }
    }
}

Incoming ReadRequest(HttpReader& reader, const HttpHead& head) {
    if (!head.target.starts_with('/')) {
        throw UnframedRequest("The request names no path.", Status::BadRequest);
    }
    const std::string path = head.target.substr(0, head.target.find('?')).substr(1);
    Incoming request{head.method, head.target, Url::Unescape(path), head.headers};
    reader.ReadBody([&](std::string_view piece) {
        if (request.body.size() + piece.size() > LargestRequest) {
            throw UnframedRequest("The request is too large.", Status::ContentTooLarge);
        }
        request.body += piece;
    });
    return request;
}

void SendFile(Socket& socket, const std::filesystem::path& path, uint64_t size) {
    std::ifstream file(path, std::ios::binary);
    std::string piece;
    for (uint64_t left = size; left > 0; left -= piece.size()) {
        piece.resize(std::min<uint64_t>(left, FilePiece));
        if (!file.read(piece.data(), std::ssize(piece))) {
            throw NetworkError("The file changed while it was sent.");
        }
        socket.Write(piece);
    }
}

/// Whether the connection may go on. The status line is written here because the maintenance status has four digits.
bool SendReply(Socket& socket, Reply reply, const std::stop_token& stop) {
    using Delivery = Reply::Delivery;
    if (reply.delivery == Delivery::Nothing) {
        return false;
    }
    const bool isWhole = reply.delivery == Delivery::Whole;
    const bool isSlow = reply.delivery != Delivery::Whole && reply.delivery != Delivery::Half;
    const uint64_t size = reply.file.empty() ? reply.body.size() : std::filesystem::file_size(reply.file);
    const uint64_t sent = isWhole ? size : isSlow ? 0 : size / 2;
    // Even an empty body must look cut short when it is meant to.
    const uint64_t length = reply.delivery == Delivery::Endless ? Reply::EndlessLength
                            : reply.delivery == Delivery::Half  ? size + 1
                                                                : size;
    if (reply.delivery == Delivery::Flood) {
        reply.headers["Connection"] = "close";
    } else {
        reply.headers["Content-Length"] = std::to_string(length);
    }
    socket.Write(fmt::format("HTTP/1.1 {} {}\r\n{}{}", reply.status, IsSuccessStatus(reply.status) ? "OK" : "Error",
                             FormatHeaders(reply.headers), std::string_view(reply.body).substr(0, sent)));
    if (isSlow) {
        SendSlowly(socket, reply, reply.file.empty() ? reply.body : Files::Read(reply.file).value_or(""), stop);
        return false;
    }
    if (!reply.file.empty()) {
        SendFile(socket, reply.file, sent);
    }
    return isWhole;
}

/// Answers, and then takes in what the client is still sending: a connection closed on unread bytes is reset, and a
/// reset can take the answer with it before the client reads it.
void RefuseUnframed(Socket& socket, const UnframedRequest& refused, const std::stop_token& stop) {
    constexpr auto Linger = 100ms;
    constexpr size_t MostDrained = 1024 * 1024;
    try {
        SendReply(socket,
                  {.status = refused.Status(),
                   .headers = {{"Content-Type", "text/plain; charset=utf-8"}, {"Connection", "close"}},
                   .body = refused.what()},
                  stop);
        constexpr size_t SinkSize = 16 * 1024;
        std::array<char, SinkSize> sink{};
        for (size_t drained = 0; drained < MostDrained && socket.WaitUntilReadable(Linger);) {
            const size_t count = socket.Read(sink);
            if (count == 0) {
                break;
            }
            drained += count;
        }
    } catch (const NetworkError&) {
        // The client has left already.
    }
}

} // namespace

WaitingConnections::WaitingConnections(double requestSeconds)
    : _requestLength(requestSeconds), _watcher([this](std::stop_token stop) { Watch(stop); }) {}

WaitingConnections::~WaitingConnections() {
    _watcher.request_stop();
    _changed.notify_all();
}

bool WaitingConnections::CutLongestWaiting() {
    constexpr auto LeastWait = 500ms;
    const std::scoped_lock lock(_mutex);
    const auto latest = std::chrono::steady_clock::now() - LeastWait;
    auto longest = _waiting.end();
    for (auto entry = _waiting.begin(); entry != _waiting.end(); ++entry) {
        if (entry->second.since <= latest &&
            (longest == _waiting.end() || entry->second.since < longest->second.since)) {
            longest = entry;
        }
    }
    if (longest == _waiting.end()) {
        return false;
    }
    longest->second.socket->Interrupt();
    _waiting.erase(longest);
    return true;
}

void WaitingConnections::Watch(const std::stop_token& stop) {
    constexpr auto Interval = 100ms;
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        _changed.wait_for(lock, stop, Interval, [] { return false; });
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(_waiting, [&](const auto& entry) {
            const Waiting& waiting = entry.second;
            if (!waiting.deadline || *waiting.deadline > now) {
                return false;
            }
            Engine::Log::Debug("development server: a request that took too long to come was cut");
            waiting.socket->Interrupt();
            return true;
        });
    }
}

WaitingConnections::Entry::Entry(WaitingConnections& all, Socket& socket) : _all(all), _socket(socket) {
    Wait();
}

WaitingConnections::Entry::~Entry() {
    Done();
}

void WaitingConnections::Entry::Wait() {
    const std::scoped_lock lock(_all._mutex);
    if (_key) {
        _all._waiting.erase(*_key);
    }
    _key = _all._next++;
    _all._waiting.emplace(*_key, Waiting{&_socket, std::chrono::steady_clock::now(), std::nullopt});
}

void WaitingConnections::Entry::Begun() {
    const std::scoped_lock lock(_all._mutex);
    if (const auto entry = _key ? _all._waiting.find(*_key) : _all._waiting.end();
        entry != _all._waiting.end() && !entry->second.deadline) {
        entry->second.deadline = std::chrono::steady_clock::now() +
                                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(_all._requestLength);
    }
}

void WaitingConnections::Entry::Done() {
    const std::scoped_lock lock(_all._mutex);
    if (_key) {
        _all._waiting.erase(*_key);
        _key.reset();
    }
}

HttpsServer::HttpsServer(TlsContext tls, uint16_t port, ConnectionLimits limits)
    : _tls(std::move(tls)), _listener(port), _limits(limits), _waiting(limits.requestSeconds) {}

void HttpsServer::Start(Handler handler) {
    _handler = std::move(handler);
    _acceptor = std::jthread([this](std::stop_token stop) {
        ThreadGroup connections;
        while (const std::shared_ptr<Socket> socket = _listener.Accept(stop)) {
            const int open = ++_open;
            // When every place is taken, the connection that has waited longest for its request makes room; the
            // places it leaves are free once its thread has seen the cut, so for a moment a few more are open.
            const bool isServed = open <= _limits.connections ||
                                  (open <= 2 * _limits.connections + _limits.refusals && _waiting.CutLongestWaiting());
            if (!isServed && open > _limits.connections + _limits.refusals) {
                --_open;
                continue;
            }
            try {
                connections.Start([this, socket, isServed](std::stop_token ending) {
                    isServed ? Serve(*socket, ending) : Refuse(*socket, ending);
                    --_open;
                });
            } catch (const std::system_error& error) {
                // No thread could be made for it; the connection closes, and the next may fare better.
                --_open;
                Engine::Log::Warning("development server: a connection was closed unserved: {}", error.what());
            }
        }
    });
}

bool HttpsServer::AwaitBytes(Socket& socket, const std::stop_token& stop, double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!socket.WaitUntilReadable(StopCheckInterval)) {
        if (stop.stop_requested() || std::chrono::steady_clock::now() > end) {
            return false;
        }
    }
    return true;
}

void HttpsServer::Refuse(Socket& socket, const std::stop_token& stop) const {
    const std::stop_callback interrupt(stop, [&] { socket.Interrupt(); });
    try {
        // A refusal holds its place only briefly, so that the places go round among those who ask.
        if (AwaitBytes(socket, stop, std::min(_limits.idleSeconds, RefusalWaitSeconds))) {
            socket.StartTlsAsServer(_tls);
            socket.Write(
                fmt::format("HTTP/1.1 {} Busy\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", ServiceUnavailable));
        }
    } catch (const NetworkError&) {
        // The client has left already.
    }
    socket.Interrupt();
}

void HttpsServer::Serve(Socket& socket, const std::stop_token& stop) const {
    const std::stop_callback interrupt(stop, [&] { socket.Interrupt(); });
    WaitingConnections::Entry waiting(_waiting, socket);
    try {
        if (!AwaitBytes(socket, stop, _limits.idleSeconds)) {
            throw NetworkError("The client said nothing.");
        }
        waiting.Begun();
        socket.StartTlsAsServer(_tls);
        HttpReader reader(socket);
        for (bool goesOn = true; goesOn;) {
            // A connection that stays idle gives its place to others.
            if (!reader.HasSurplus() && !AwaitBytes(socket, stop, _limits.idleSeconds)) {
                break;
            }
            waiting.Begun();
            const HttpHead head = reader.ReadRequestHead(LargestRequest);
            const Incoming request = ReadRequest(reader, head);
            waiting.Done();
            goesOn = SendReply(socket, _handler(request, stop), stop) && head.keepAlive;
            waiting.Wait();
        }
    } catch (const UnframedRequest& refused) {
        // What follows cannot be told apart from this request, so the connection ends after the answer.
        RefuseUnframed(socket, refused, stop);
    } catch (const NetworkError&) {
        // The client has left, or does not speak HTTP; this is how every connection ends.
    } catch (...) {
        Engine::Log::CurrentException("development server");
    }
    // The descriptor may outlast this call, and the client must not wait for it.
    socket.Interrupt();
}

} // namespace Tamsel::Server
