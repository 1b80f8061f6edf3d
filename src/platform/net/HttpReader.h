#pragma once

#include "platform/net/HttpHeaders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Platform {

class Socket;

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

/// Reads HTTP/1.1 messages from a socket, each as a head and then a body. Anything malformed, oversized or cut short
/// throws NetworkError.
class HttpReader {
public:
    explicit HttpReader(Socket& socket);
    ~HttpReader();

    HttpHead ReadRequestHead();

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
