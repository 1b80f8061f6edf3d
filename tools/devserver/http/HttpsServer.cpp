#include "devserver/http/HttpsServer.h"

#include "engine/core/Log.h"
#include "platform/net/HttpReader.h"
#include "platform/net/ThreadGroup.h"
#include "platform/net/Url.h"

#include <fstream>

namespace Tamsel::Server {
namespace {

using namespace Platform;

constexpr size_t LargestRequest = 8 * 1024 * 1024;
constexpr size_t FilePiece = 256 * 1024;

Incoming ReadRequest(HttpReader& reader, const HttpHead& head) {
    if (!head.target.starts_with('/')) {
        throw NetworkError("The request names no path.");
    }
    const std::string path = head.target.substr(0, head.target.find('?')).substr(1);
    Incoming request{head.method, head.target, Url::Unescape(path), head.headers};
    reader.ReadBody([&](std::string_view piece) {
        if (request.body.size() + piece.size() > LargestRequest) {
            throw NetworkError("The request is too large.");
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
bool SendReply(Socket& socket, Reply reply) {
    if (reply.delivery == Reply::Delivery::Nothing) {
        return false;
    }
    const bool isWhole = reply.delivery == Reply::Delivery::Whole;
    const uint64_t size = reply.file.empty() ? reply.body.size() : std::filesystem::file_size(reply.file);
    const uint64_t sent = isWhole ? size : size / 2;
    // Even an empty body must look cut short when it is meant to.
    reply.headers["Content-Length"] = std::to_string(isWhole ? size : size + 1);
    socket.Write(fmt::format("HTTP/1.1 {} {}\r\n{}{}", reply.status, IsSuccessStatus(reply.status) ? "OK" : "Error",
                             FormatHeaders(reply.headers), std::string_view(reply.body).substr(0, sent)));
    if (!reply.file.empty()) {
        SendFile(socket, reply.file, sent);
    }
    return isWhole;
}

} // namespace

HttpsServer::HttpsServer(TlsContext tls, uint16_t port) : _tls(std::move(tls)), _listener(port) {}

void HttpsServer::Start(Handler handler) {
    _handler = std::move(handler);
    _acceptor = std::jthread([this](std::stop_token stop) {
        ThreadGroup connections;
        while (const std::shared_ptr<Socket> socket = _listener.Accept(stop)) {
            connections.Start([this, socket](std::stop_token stopConnection) { Serve(*socket, stopConnection); });
        }
    });
}

void HttpsServer::Serve(Socket& socket, const std::stop_token& stop) const {
    const std::stop_callback interrupt(stop, [&] { socket.Interrupt(); });
    try {
        socket.StartTlsAsServer(_tls);
        HttpReader reader(socket);
        for (bool goesOn = true; goesOn;) {
            const HttpHead head = reader.ReadRequestHead();
            goesOn = SendReply(socket, _handler(ReadRequest(reader, head), stop)) && head.keepAlive;
        }
    } catch (const NetworkError&) {
        // The client has left, or does not speak HTTP; this is how every connection ends.
    } catch (...) {
        Engine::Log::CurrentException("development server");
    }
    // The descriptor may outlast this call, and the client must not wait for it.
    socket.Interrupt();
}

} // namespace Tamsel::Server
