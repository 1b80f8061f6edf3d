/*
 * Runs one HTTP exchange on a worker thread and lets the main thread poll it. Send starts a job
 * that shares the Transfer with the request object; the job posts its response to the main thread,
 * where Finish records it. Polling through IsDone also drives the time limits, since KeepPace runs
 * there, so an exchange that is not polled is not timed out here.
 */
#include "platform/net/WebRequest.h"

#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/core/WallClock.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ThreadGroup.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

using namespace Engine;

struct Workers {
    // State ends newest first, so using the inbox now makes it outlive the threads that post to it.
    Workers() {
        MainThread::Post([] {});
    }

    // Declared before the threads and so destroyed after them: the jobs that use the client have
    // been joined by then.
    HttpClient client;
    ThreadGroup threads;
};

PerRun<Workers> workers;

constexpr double BaseTimeLimitSeconds = 300;
constexpr double LargeBodyTimeLimitSeconds = 900;

// A body of a known size must arrive at this rate on the whole, beyond the base limit.
constexpr double LeastAverageBytesPerSecond = 16 * 1024;

int64_t Ticks(double seconds) {
    return static_cast<int64_t>(seconds * WallClock::TicksPerSecond);
}

} // namespace

struct WebRequest::Transfer {
    // The first outcome stays. A response that arrives after an abort or a timeout is dropped
    // here.
    void Finish(HttpResponse outcome) {
        if (!std::exchange(isDone, true)) {
            response = std::move(outcome);
        }
    }

    HttpProgress progress;

    // The main thread's alone.
    std::stop_source stop{std::nostopstate};
    bool isDone = false;
    HttpResponse response;
    int64_t deadline = 0;
    int64_t windowEnd = 0;
    uint64_t movedAtWindowStart = 0;
};

double WebRequest::TimeLimit(const HttpRequest& request) {
    if (!request.largestBody) {
        return request.file.empty() ? BaseTimeLimitSeconds : LargeBodyTimeLimitSeconds;
    }
    // A largest body of 16 MiB gives 300 + 16777216 / 16384 = 1324 seconds.
    return BaseTimeLimitSeconds + static_cast<double>(*request.largestBody) / LeastAverageBytesPerSecond;
}

WebRequest::WebRequest(HttpRequest request) : _request(std::move(request)), _transfer(std::make_shared<Transfer>()) {}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::Send() {
    // The stop source has no state until a job starts, so a possible stop marks a request as sent;
    // IsDone catches one aborted or refused before that.
    if (_transfer->stop.stop_possible() || IsDone()) {
        throw std::logic_error("a web request is sent only once");
    }
    // Nothing can be sent to an address that does not read, so there is nothing to wait for either.
    const std::optional<Url> url = Url::Parse(_request.url);
    if (!url || (_request.certificateCheck && !url->isSecure)) {
        _transfer->Finish({.networkError = "The server's address is not valid."});
        return;
    }
    const int64_t now = WallClock::UtcTicks();
    _transfer->deadline = now + Ticks(TimeLimit(_request));
    _transfer->windowEnd = now + Ticks(WindowSeconds);
    // The job holds its own copy of the request and a share of the transfer, so both outlast a
    // WebRequest destroyed meanwhile.
    _transfer->stop = workers->threads.Start(
        [&client = workers->client, request = _request, transfer = _transfer,
         work = std::make_shared<BackgroundWork>(BackgroundWork::Awaits::Peer)](std::stop_token stop) {
            HttpResponse response = client.Send(request, stop, &transfer->progress);
            MainThread::Post(
                [transfer, response = std::move(response)]() mutable { transfer->Finish(std::move(response)); });
        });
}

void WebRequest::Abort() {
    _transfer->stop.request_stop();
    _transfer->Finish({.networkError = "The request was aborted."});
}

bool WebRequest::IsDone() const {
    KeepPace();
    return _transfer->isDone;
}

void WebRequest::KeepPace() const {
    Transfer& transfer = *_transfer;
    if (transfer.isDone || !transfer.stop.stop_possible()) {
        return;
    }
    const int64_t now = WallClock::UtcTicks();
    const char* failure = nullptr;
    if (now > transfer.deadline) {
        failure = "The server took too long to answer.";
    } else if (now > transfer.windowEnd) {
        // The window is judged at the first poll after its end, and the next one starts from that
        // poll. With 20000 bytes moved by then the exchange goes on, and by the following check
        // the total must reach 36384.
        const uint64_t moved = transfer.progress.sentBytes + transfer.progress.receivedBytes;
        if (moved - transfer.movedAtWindowStart < LeastBytes) {
            failure = "The server answers too slowly.";
        }
        transfer.movedAtWindowStart = moved;
        transfer.windowEnd = now + Ticks(WindowSeconds);
    }
    if (failure) {
        transfer.stop.request_stop();
        transfer.Finish({.networkError = failure});
    }
}

float WebRequest::UploadProgress() const {
    return _transfer->progress.upload;
}

float WebRequest::DownloadProgress() const {
    return _transfer->progress.download;
}

uint64_t WebRequest::DownloadedBytes() const {
    return _transfer->progress.receivedBytes;
}

HttpResponse& WebRequest::Response() {
    return _transfer->response;
}

const HttpResponse& WebRequest::Response() const {
    return _transfer->response;
}

} // namespace Platform
