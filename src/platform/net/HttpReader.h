#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/Socket.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace Platform {

/// What comes before a message's body.
struct HttpHead {
    // Of a request.
    std::string method;
    std::string target;

    // Of an answer.
    int status = 0;
    std::string statusLine;

    HttpHeaders headers;
    std::optional<uint64_t> contentLength;
    bool keepAlive = false;
};

/// A request that cannot be framed: a length that does not read or is beyond the limit, or a head that is too large.
/// A server answers it with `Status()` and closes the connection, since it cannot tell where the next one begins.
class UnframedRequest : public NetworkError {
public:
    UnframedRequest(const char* reason, int status) : NetworkError(reason), _status(status) {}

    /// 400, or 413 for a body beyond the limit.
    int Status() const { return _status; }

private:
    int _status;
};

/// Reads HTTP/1.1 messages from a socket, each as a head and then a body. Anything malformed, oversized or cut short
/// throws NetworkError; a request that cannot be framed throws UnframedRequest.
class HttpReader {
public:
    explicit HttpReader(Socket& socket);
    ~HttpReader();

    /// Refuses, before reading it, a body that says it is longer than `bodyLimit`.
    HttpHead ReadRequestHead(uint64_t bodyLimit = std::numeric_limits<uint64_t>::max());

    /// Skips interim answers, and accepts a status of four digits.
    HttpHead ReadAnswerHead();

    /// Hands the body of the last head to `take`, piece by piece.
    void ReadBody(const std::function<void(std::string_view)>& take);

    /// Whether bytes beyond the last message have been received.
    bool HasSurplus() const { return _begin < _end; }

private:
    class Parser;
    template <bool IsRequest> class BeastParser;

    std::string_view Received() const { return {_buffer.get() + _begin, _end - _begin}; }
    bool Receive();
    void Advance();
    void ReadHead();
    std::string TakeStatusLine(int& status);

    Socket& _socket;
    std::unique_ptr<Parser> _parser;
    std::unique_ptr<char[]> _buffer;
    size_t _begin = 0;
    size_t _end = 0;
};

} // namespace Platform
