#include "platform/net/HttpClient.h"

#include "engine/core/OutOfMemory.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Directories.h"
#include "platform/files/SpoolFile.h"
#include "platform/net/HttpReader.h"
#include "platform/net/Url.h"

#include <fmt/core.h>

namespace Platform {
namespace {

using namespace std::chrono_literals;

// Shorter than servers usually wait, because a request that meets a closing connection is not sent again.
constexpr std::chrono::seconds IdleLimit = 15s;
constexpr size_t MostIdleConnections = 16;
constexpr size_t UploadPiece = 64 * 1024;
/// In the data folder; it holds only files without names, which go with their answers.
constexpr const char* SpoolFolder = "Spool";

std::string FormatHead(const HttpRequest& request, const Url& url) {
    HttpHeaders headers = request.headers;
    headers["Host"] = url.Authority();
    if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
        headers["Content-Length"] = std::to_string(request.body.size());
    }
    return fmt::format("{} {} HTTP/1.1\r\n{}", request.method, url.pathAndQuery, FormatHeaders(headers));
}

void Upload(Socket& socket, const std::string& head, std::string_view body, HttpProgress& progress) {
    socket.Write(head + std::string(body.substr(0, UploadPiece)));
    progress.sentBytes = std::min(body.size(), UploadPiece);
    for (size_t sent = UploadPiece; sent < body.size(); sent += UploadPiece) {
        progress.upload = static_cast<float>(sent) / body.size();
        socket.Write(body.substr(sent, UploadPiece));
        progress.sentBytes = std::min(body.size(), sent + UploadPiece);
    }
    progress.upload = 1;
}

[[noreturn]] void ThrowTooLarge() {
    throw NetworkError("The server's answer is too large.");
}

} // namespace

/// The share of the client's memory budget that one answer holds while it arrives.
class HttpClient::Holding {
public:
    explicit Holding(HttpClient& client) : _client(client) {}
    ~Holding() { _client._held -= _bytes; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

    void Add(uint64_t bytes) {
        if (_client._held.fetch_add(bytes) + bytes > _client._heldLimit) {
            _client._held -= bytes;
            ThrowTooLarge();
        }
        _bytes += bytes;
    }

    void Release(uint64_t bytes) {
        _client._held -= bytes;
        _bytes -= bytes;
    }

    /// Makes room in a body of unknown length for `more` bytes. What its buffer takes is held, the old buffer too
    /// while it is moved into a larger one, so that the answers in memory never take more than the budget; an answer
    /// without a length is refused the sooner for it.
    void Grow(std::string& body, size_t more, uint64_t largest) {
        const size_t needed = body.size() + more;
        if (needed <= body.capacity()) {
            return;
        }
        const size_t before = _bytes == 0 ? 0 : body.capacity();
        const size_t capacity =
            std::min<uint64_t>(std::max(needed, 2 * body.capacity()), std::max<uint64_t>(largest, needed));
        Add(capacity);
        body.reserve(capacity);
        Release(before);
    }

private:
    HttpClient& _client;
    uint64_t _bytes = 0;
};

/// Whether the connection can serve another request.
bool HttpClient::Download(Socket& socket, const HttpRequest& request, HttpProgress& progress, HttpResponse& response) {
    HttpReader reader(socket);
    const HttpHead head = reader.ReadAnswerHead();
    response.status = head.status;
    response.headers = head.headers;
    response.headers["STATUS"] = head.statusLine;

    const bool isFile = !request.file.empty() && IsSuccessStatus(head.status);
    // Only an answer held in memory, or one read into memory without a limit of its own, is bounded by the budget.
    const bool isOnDisk = isFile || (request.spool && request.largestBody);
    const uint64_t largest = std::min(request.largestBody.value_or(UINT64_MAX), isOnDisk ? UINT64_MAX : _heldLimit);
    if (head.contentLength > largest) {
        ThrowTooLarge();
    }
    std::optional<AtomicFile> file;
    std::optional<SpoolFile> spool;
    if (isFile) {
        file.emplace(request.file);
    } else if (request.spool) {
        spool.emplace(Directories::Data() / SpoolFolder);
    }
    Holding held(*this);
    // An answer that gives its length holds all of it at once, in a buffer that never moves.
    if (!file && !spool && head.contentLength) {
        held.Add(*head.contentLength);
        response.body.reserve(*head.contentLength);
    }
    reader.ReadBody([&](std::string_view piece) {
        const uint64_t received = progress.receivedBytes += piece.size();
        if (received > largest) {
            ThrowTooLarge();
        }
        if (file) {
            file->Append(piece);
        } else if (spool) {
            spool->Append(piece);
        } else {
            if (!head.contentLength) {
                held.Grow(response.body, piece.size(), largest);
            }
            response.body += piece;
        }
        if (head.contentLength > 0U) {
            progress.download = static_cast<float>(received) / *head.contentLength;
        }
    });
    if (file) {
        file->Commit();
    }
    if (spool) {
        response.body = spool->ReadAll();
    }
    progress.download = 1;
    return head.keepAlive && !reader.HasSurplus();
}

HttpResponse HttpClient::Send(const HttpRequest& request, std::stop_token stop, HttpProgress* progress) {
    HttpResponse response;
    HttpProgress unwatched;
    try {
        Exchange(request, stop, progress ? *progress : unwatched, response);
    } catch (const std::exception& error) {
        if (dynamic_cast<const std::bad_alloc*>(&error)) {
            Engine::OutOfMemory::Note();
        }
        response.networkError = error.what();
        response.fileFailed = dynamic_cast<const std::filesystem::filesystem_error*>(&error) != nullptr;
    }
    return response;
}

void HttpClient::Exchange(const HttpRequest& request, const std::stop_token& stop, HttpProgress& progress,
                          HttpResponse& response) {
    const std::optional<Url> url = Url::Parse(request.url);
    const bool isPinned = request.certificateCheck != nullptr;
    if (!url || (isPinned && !url->isSecure)) {
        throw NetworkError("The server's address is not valid.");
    }
    const std::string head = FormatHead(request, *url);
    std::string key = fmt::format("{} {} {} {}", url->host, url->port, url->isSecure, isPinned);
    std::unique_ptr<Socket> socket = TakeIdle(key);
    if (!socket) {
        socket = Open(*url, isPinned, stop);
    }
    // Asked for every request, since an open connection was accepted by some other request's check.
    if (isPinned && !request.certificateCheck(socket->PeerCertificate())) {
        throw NetworkError("The server's certificate is not trusted.");
    }

    bool isReusable = false;
    {
        const std::stop_callback interrupt(stop, [&] { socket->Interrupt(); });
        Upload(*socket, head, request.body, progress);
        isReusable = Download(*socket, request, progress, response);
    }
    if (isReusable && !stop.stop_requested()) {
        KeepIdle(std::move(key), std::move(socket));
    }
}

std::unique_ptr<Socket> HttpClient::Open(const Url& url, bool isPinned, const std::stop_token& stop) {
    std::unique_ptr<Socket> socket = Socket::Connect(url.host, url.port, stop);
    if (url.isSecure) {
        const std::stop_callback interrupt(stop, [&] { socket->Interrupt(); });
        socket->StartTlsAsClient(ContextFor(isPinned), url.host);
    }
    return socket;
}

std::unique_ptr<Socket> HttpClient::TakeIdle(const std::string& key) {
    const std::scoped_lock guard(_lock);
    // An idle connection that has something to say has been closed by the server.
    std::erase_if(_idle, [now = std::chrono::steady_clock::now()](const IdleConnection& idle) {
        return now - idle.since > IdleLimit || idle.socket->WaitUntilReadable(0ms);
    });
    const auto found = std::ranges::find(_idle, key, &IdleConnection::key);
    if (found == _idle.end()) {
        return nullptr;
    }
    std::unique_ptr<Socket> socket = std::move(found->socket);
    _idle.erase(found);
    return socket;
}

void HttpClient::KeepIdle(std::string key, std::unique_ptr<Socket> socket) {
    const std::scoped_lock guard(_lock);
    if (_idle.size() < MostIdleConnections) {
        // A connection read to the end of its answer has nothing read ahead: its buffers, the large read-ahead among
        // them, are taken again when it is used again.
        socket->ReleaseBuffers();
        _idle.push_back({std::move(key), std::move(socket), std::chrono::steady_clock::now()});
    }
}

TlsContext HttpClient::ContextFor(bool isPinned) {
    const std::scoped_lock guard(_lock);
    std::optional<TlsContext>& context = isPinned ? _pinning : _validating;
    if (!context) {
        context = isPinned ? TlsContext::ForPinningClient() : TlsContext::ForValidatingClient();
    }
    return *context;
}

} // namespace Platform
