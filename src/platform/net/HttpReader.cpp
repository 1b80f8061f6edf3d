/*
 * Turns the bytes of a socket into message heads and bodies, leaving the grammar to Beast's
 * parser. Advance is the step that the loops for head and body share: it offers the buffered bytes
 * to the parser and receives more when none could be used. The parser is replaced for each head
 * while the buffer lives on, so bytes that came early stay for the next message. A head has to be
 * read before its body, and the body to its end before the next head.
 */
#include "platform/net/HttpReader.h"

#include "platform/net/Socket.h"

#include <boost/beast/http/basic_parser.hpp>

#include <charconv>

namespace Platform {
namespace {

namespace http = boost::beast::http;
using BeastError = boost::beast::error_code;
using BeastText = boost::beast::string_view;

// Larger than HeadLimit, so that a head within its limit fits whole.
constexpr size_t BufferSize = 128 * 1024;
constexpr uint32_t HeadLimit = 64 * 1024;
constexpr int FirstFinalStatus = 200;
constexpr int MostInterimAnswers = 8;

constexpr int BadRequest = 400;
constexpr int ContentTooLarge = 413;

[[noreturn]] void ThrowMalformed() {
    throw NetworkError("The server's answer could not be read.");
}

[[noreturn]] void ThrowUnframed(const BeastError& error) {
    if (error == http::error::body_limit) {
        throw UnframedRequest("The request is too large.", ContentTooLarge);
    }
    if (error == http::error::header_limit) {
        throw UnframedRequest("The request's head is too large.", BadRequest);
    }
    if (error == http::error::bad_content_length) {
        throw UnframedRequest("The request's length does not read.", BadRequest);
    }
    throw UnframedRequest("The request could not be read.", BadRequest);
}

} // namespace

/// The state of one message, whichever its direction.
class HttpReader::Parser {
public:
    virtual ~Parser() = default;

    /// How many of the bytes it has used; 0 when it needs more.
    virtual size_t Put(std::string_view bytes) = 0;
    // Tells that the peer has closed: either this completes the message or it throws.
    virtual void PutEnd() = 0;

    HttpHead head;
    // Set by ReadBody. Beast stops after the head unless it is made eager, so no body bytes come
    // before this is set.
    std::function<void(std::string_view)> takeBody;
    bool hasHead = false;
    bool isDone = false;
};

template <bool IsRequest> class HttpReader::BeastParser final : public Parser, http::basic_parser<IsRequest> {
public:
    // Both limits are set because Beast's defaults are far smaller and would refuse large answers.
    explicit BeastParser(uint64_t bodyLimit = std::numeric_limits<uint64_t>::max()) {
        this->header_limit(HeadLimit);
        this->body_limit(bodyLimit);
    }

    size_t Put(std::string_view bytes) override {
        BeastError error;
        const size_t used = this->put(boost::asio::const_buffer(bytes.data(), bytes.size()), error);
        // Needing more is no failure: the caller keeps the unused bytes and offers them again with
        // later ones.
        if (error && error != http::error::need_more) {
            // Only a request's sender can be answered with a status, so a bad answer gets the
            // plain error.
            if constexpr (IsRequest) {
                ThrowUnframed(error);
            }
            ThrowMalformed();
        }
        isDone = this->is_done();
        if (!hasHead && this->is_header_done()) {
            hasHead = true;
            head.keepAlive = this->keep_alive();
            if (const auto length = this->content_length()) {
                head.contentLength = *length;
            }
        }
        return used;
    }

    void PutEnd() override {
        // The end of the connection completes only an answer that gave neither a length nor
        // chunks, as nothing else marks where its body ends. If a length of 100 was given and 60
        // bytes came, the body was cut short.
        if (!hasHead || !this->need_eof() || head.contentLength || this->chunked()) {
            throw NetworkError("The connection to the server was lost.");
        }
        isDone = true;
    }

private:
    void on_request_impl(http::verb, BeastText method, BeastText target, int, BeastError&) override {
        head.method = std::string(method);
        head.target = std::string(target);
    }

    void on_field_impl(http::field, BeastText name, BeastText value, BeastError&) override {
        // A repeated header becomes one value joined by commas: "a" and then "b" give "a,b". The
        // map ignores case, so the first spelling of the name stays.
        std::string& all = head.headers[std::string(name)];
        all += (all.empty() ? "" : ",") + std::string(value);
    }

    size_t on_body_impl(BeastText body, BeastError&) override {
        takeBody({body.data(), body.size()});
        return body.size();
    }

    size_t on_chunk_body_impl(uint64_t, BeastText body, BeastError& error) override {
        return on_body_impl(body, error);
    }

    // Nothing is taken from the status line here, because TakeStatusLine has already stored the
    // real one and gives Beast a rewritten copy.
    void on_response_impl(int, BeastText, int, BeastError&) override {}
    void on_header_impl(BeastError&) override {}
    void on_body_init_impl(const boost::optional<uint64_t>&, BeastError&) override {}
    void on_chunk_header_impl(uint64_t, BeastText, BeastError&) override {}
    void on_finish_impl(BeastError&) override {}
};

HttpReader::HttpReader(Socket& socket) : _socket(socket), _buffer(std::make_unique_for_overwrite<char[]>(BufferSize)) {}

// Defined here because Parser is an incomplete type in the header, where its unique_ptr could not
// delete it.
HttpReader::~HttpReader() = default;

HttpHead HttpReader::ReadRequestHead(uint64_t bodyLimit) {
    _parser = std::make_unique<BeastParser<true>>(bodyLimit);
    ReadHead();
    return _parser->head;
}

HttpHead HttpReader::ReadAnswerHead() {
    // Up to nine heads are read: eight interim ones and the final one. The bound keeps a server
    // from holding the caller with interim answers without end.
    for (int answers = 0; answers <= MostInterimAnswers; ++answers) {
        _parser = std::make_unique<BeastParser<false>>();
        _parser->head.statusLine = TakeStatusLine(_parser->head.status);
        ReadHead();
        if (_parser->head.status >= FirstFinalStatus) {
            return _parser->head;
        }
    }
    ThrowMalformed();
}

void HttpReader::ReadBody(const std::function<void(std::string_view)>& take) {
    _parser->takeBody = take;
    while (!_parser->isDone) {
        Advance();
    }
}

void HttpReader::ReadHead() {
    while (!_parser->hasHead) {
        Advance();
    }
}

void HttpReader::Advance() {
    const size_t used = HasSurplus() ? _parser->Put(Received()) : 0;
    _begin += used;
    // Waits for the socket only when the parser is stuck. Once the message is done, another
    // receive could block until the peer sends something new.
    if (used == 0 && !_parser->isDone && !Receive()) {
        _parser->PutEnd();
    }
}

bool HttpReader::Receive() {
    // Unused bytes move to the front to make room behind them: with _begin 100 and _end 150, the
    // 50 bytes go to 0 and _end becomes 50.
    std::memmove(_buffer.get(), _buffer.get() + _begin, _end - _begin);
    _end -= std::exchange(_begin, 0);
    // The parser could use nothing of a full buffer. Reading into the zero bytes left would also
    // look like the end of the connection.
    if (_end == BufferSize) {
        ThrowMalformed();
    }
    const size_t count = _socket.Read({_buffer.get() + _end, BufferSize - _end});
    _end += count;
    return count > 0;
}

// The maintenance status has four digits, which Beast refuses, as it does a line without a reason. So the line is
// read here and Beast is given one of the usual form.
std::string HttpReader::TakeStatusLine(int& status) {
    constexpr std::string_view LineEnd = "\r\n";
    constexpr size_t VersionSize = std::string_view("HTTP/1.1 ").size();
    constexpr int FirstStatus = 100;
    constexpr int LastUsualStatus = 999;
    constexpr int LastStatus = 9999;

    while (Received().find(LineEnd) == std::string_view::npos) {
        if (!Receive()) {
            // This throws, as the new parser has no head yet, so the loop cannot spin on a closed
            // connection.
            _parser->PutEnd();
        }
    }
    const std::string line(Received().substr(0, Received().find(LineEnd)));
    if (line.size() > VersionSize) {
        // Without digits the status stays 0 and is refused below.
        std::from_chars(line.data() + VersionSize, line.data() + line.size(), status);
    }
    if (status < FirstStatus || status > LastStatus) {
        ThrowMalformed();
    }
    _begin += line.size() + LineEnd.size();
    // A status of 1503 reaches Beast as "HTTP/1.1 999 -", and a bare "HTTP/1.1 200" as "HTTP/1.1
    // 200 -", while the caller gets the true number and line.
    _parser->Put(line.substr(0, VersionSize) + std::to_string(std::min(status, LastUsualStatus)) + " -\r\n");
    return line;
}

} // namespace Platform
