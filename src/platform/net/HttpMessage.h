#pragma once

#include "platform/net/CertificateCheck.h"
#include "platform/net/HttpHeaders.h"

#include <filesystem>
#include <optional>

namespace Platform {

/// What to send.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;

    /// Takes the place of chain and host validation. A request that has one is never sent without TLS.
    CertificateCheck certificateCheck;

    /// Where the body of a successful answer goes, in place of memory. The file appears only when it is complete.
    std::filesystem::path file;

    /// The most bytes that the body may have, such as the size that a list gives for a file. A body that goes beyond
    /// it, or a length that says it will, fails the request; and the time that the request may take grows with it.
    std::optional<uint64_t> largestBody;

    /// For an answer that may be large: its body goes to a file without a name in the data folder as it arrives, out
    /// of the budget that answers held in memory share, and is read into `body` only once it is whole. It may grow to
    /// `largestBody`, or without one to the size of that budget; an answer that never ends stops there, having held
    /// none of it in memory.
    bool spool = false;
};

/// What came back, as far as it came. Redirections are not followed.
struct HttpResponse {
    static constexpr int FirstErrorStatus = 400;

    /// No complete answer arrived or could be stored; the status may be set nevertheless.
    bool IsNetworkError() const { return !networkError.empty(); }
    bool IsHttpError() const { return status >= FirstErrorStatus; }

    /// The network error, or else the status line of an HTTP error; otherwise empty.
    std::string ErrorText() const {
        return !IsNetworkError() && IsHttpError() ? HeaderValue(headers, "STATUS") : networkError;
    }

    /// 0 when nothing was received.
    int status = 0;

    /// Those received, and the status line as "STATUS".
    HttpHeaders headers;
    std::string body;
    std::string networkError;

    /// The error is that the request's file could not be written.
    bool fileFailed = false;
};

} // namespace Platform
