#pragma once

#include "platform/net/HttpMessage.h"
#include "platform/net/Socket.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace Platform {

struct Url;

/// How far a request has come. Another thread may watch it.
struct HttpProgress {
    std::atomic<float> upload = 0;
    std::atomic<float> download = 0;
    std::atomic<uint64_t> receivedBytes = 0;
    std::atomic<uint64_t> sentBytes = 0;
};

/// A blocking HTTP/1.1 client that keeps its connections open for later requests. Any number of threads may use one
/// at once. The game reaches it through WebRequest.
class HttpClient {
public:
    /// How many bytes of bodies all requests together may hold in memory while they arrive.
    static constexpr uint64_t DefaultHeldLimit = 256 * 1024 * 1024;

    explicit HttpClient(uint64_t heldLimit = DefaultHeldLimit) : _heldLimit(heldLimit) {}

    /// Never throws: whatever goes wrong is the response's network error.
    HttpResponse Send(const HttpRequest& request, std::stop_token stop = {}, HttpProgress* progress = nullptr);

private:
    struct IdleConnection {
        std::string key;
        std::unique_ptr<Socket> socket;
        std::chrono::steady_clock::time_point since;
    };

    class Holding;

    void Exchange(const HttpRequest& request, const std::stop_token& stop, HttpProgress& progress,
                  HttpResponse& response);
    bool Download(Socket& socket, const HttpRequest& request, HttpProgress& progress, HttpResponse& response);
    std::unique_ptr<Socket> Open(const Url& url, bool isPinned, const std::stop_token& stop);
    std::unique_ptr<Socket> TakeIdle(const std::string& key);
    void KeepIdle(std::string key, std::unique_ptr<Socket> socket);
    TlsContext ContextFor(bool isPinned);

    const uint64_t _heldLimit;
    std::atomic<uint64_t> _held = 0;

    std::mutex _lock;
    std::vector<IdleConnection> _idle;
    std::optional<TlsContext> _pinning;
    std::optional<TlsContext> _validating;
};

} // namespace Platform
