#pragma once

#include "platform/net/HttpMessage.h"

#include <memory>

namespace Platform {

/// One HTTP exchange as the game sees it: sent without waiting and polled once a frame. It becomes done only between
/// two frames, so a run with a fixed step repeats, except that a request to an address that does not read is done, with
/// a network error, as soon as it is sent. Destroying it aborts it. Main thread only.
///
/// However its owner waits, an exchange ends: one that moves fewer than LeastBytes in any Window of the device's
/// clock, or that takes longer than its TimeLimit, is aborted with a network error when it is next polled.
class WebRequest {
public:
    static constexpr double WindowSeconds = 30;
    static constexpr uint64_t LeastBytes = 16 * 1024;

    /// The whole exchange's limit: a few minutes, and more for a body that may be large.
    static double TimeLimit(const HttpRequest& request);

    explicit WebRequest(HttpRequest request);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// For changes before it is sent.
    HttpRequest& Request() { return _request; }
    const HttpRequest& Request() const { return _request; }

    /// At most once.
    void Send();

    /// Makes an unfinished request done, with a network error.
    void Abort();

    bool IsDone() const;

    /// From 0 to 1. The download's stays 0 until the end when the server names no length.
    float UploadProgress() const;
    float DownloadProgress() const;
    uint64_t DownloadedBytes() const;

    /// Empty until it is done. The body may be moved out.
    HttpResponse& Response();
    const HttpResponse& Response() const;

private:
    struct Transfer;

    void KeepPace() const;

    HttpRequest _request;
    std::shared_ptr<Transfer> _transfer;
};

} // namespace Platform
