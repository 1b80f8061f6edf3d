#include "platform/net/WebRequest.h"

#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ThreadGroup.h"

namespace Platform {
namespace {

using namespace Engine;

struct Workers {
    // State ends newest first, so using the inbox now makes it outlive the threads that post to it.
    Workers() {
        MainThread::Post([] {});
    }

    HttpClient client;
    ThreadGroup threads;
};

PerRun<Workers> workers;

} // namespace

struct WebRequest::Transfer {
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
};

WebRequest::WebRequest(HttpRequest request) : _request(std::move(request)), _transfer(std::make_shared<Transfer>()) {}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::Send() {
    if (_transfer->stop.stop_possible() || IsDone()) {
        throw std::logic_error("a web request is sent only once");
    }
    _transfer->stop = workers->threads.Start([&client = workers->client, request = _request, transfer = _transfer,
                                              work = std::make_shared<BackgroundWork>()](std::stop_token stop) {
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
    return _transfer->isDone;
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
