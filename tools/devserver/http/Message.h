#pragma once

#include "platform/net/HttpHeaders.h"

#include <filesystem>

namespace Tamsel::Server {

/// The HTTP statuses that the server uses besides the game's own.
namespace Status {

inline constexpr int Ok = 200;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int ContentTooLarge = 413;
inline constexpr int InternalError = 500;

} // namespace Status

/// A request as it arrived.
struct Incoming {
    std::string Header(std::string_view name) const { return Platform::HeaderValue(headers, name); }

    std::string method;

    /// The path and the query, exactly as sent.
    std::string target;

    /// Unescaped, without the leading slash and the query.
    std::string path;
    Platform::HttpHeaders headers;
    std::string body;

    /// The logged-on player whose session the request names, as the server found on its arrival; 0 for none.
    int player = 0;
};

/// An answer.
struct Reply {
    /// How much of it reaches the client before the connection is cut, and how fast. Trickle sends a byte of the body
    /// every `pace` seconds, Stall the status and headers alone, and Endless a body that claims EndlessLength bytes
    /// and repeats the real one at `pace` bytes a second (as fast as it can at 0); Flood does the same without saying
    /// a length, as an answer that ends when its connection closes. Each goes on until the client leaves or the server
    /// stops.
    enum class Delivery { Whole, Half, Nothing, Trickle, Stall, Endless, Flood };

    static constexpr uint64_t EndlessLength = uint64_t{2} << 30;

    static Reply Json(std::string text) { return Of("application/json; charset=utf-8", std::move(text)); }
    static Reply Text(std::string text) { return Of("text/plain; charset=utf-8", std::move(text)); }
    static Reply Bytes(std::string bytes) { return Of("application/octet-stream", std::move(bytes)); }
    static Reply Of(std::string contentType, std::string body) {
        return {.headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(body)};
    }

    int status = Status::Ok;
    Platform::HttpHeaders headers;
    std::string body;

    /// Streamed in place of the body.
    std::filesystem::path file;
    Delivery delivery = Delivery::Whole;
    double pace = 0;
};

} // namespace Tamsel::Server
