#include "framework/http/HTTPConnection.h"

#include "engine/core/PerRun.h"
#include "engine/format/Format.h"
#include "engine/format/Strings.h"
#include "framework/Orvane.h"
#include "framework/dispatch/OrvaneMainThreadDispatcher.h"
#include "framework/http/Deadline.h"
#include "framework/http/HTTPHelper.h"
#include "framework/http/WebRequestExtensions.h"
#include "framework/settings/BackyardSettings.h"

namespace KestroFW {

using Platform::HttpRequest;
using Platform::HttpResponse;
using WebRequestExtensions::DecodeText;

TransferOptions TransferOptions::Pinned(double timeoutSeconds) {
    return {.timeoutSeconds = timeoutSeconds, .certificateHandlerFactory = &Orvane::CreateCertificateHandler};
}

namespace HTTPConnection {
namespace {

/// Whether the last answer that was handed on said that the server is busy.
Engine::PerRun<bool> serverBusy;

/// One exchange and whom it answers, shared by its routine and the dispatcher's poll before the routines.
struct Exchange {
    Exchange(HttpRequest prepared, Action<HttpResponse&> finished)
        : request(std::move(prepared)), onFinished(std::move(finished)) {}

    /// Hands the response over once the exchange has ended, and only once.
    void Finish() {
        if (!finished && request.IsDone()) {
            finished = true;
            onFinished(request.Response());
        }
    }

    Platform::WebRequest request;
    Action<HttpResponse&> onFinished;
    bool finished = false;
};

/// Ends the exchange with its routine, answered or not, as destroying its request would.
struct EndWithRoutine {
    ~EndWithRoutine() {
        exchange->finished = true;
        exchange->request.Abort();
    }
    std::shared_ptr<Exchange> exchange;
};

/// Ends in `onFinished`, or in `onTimedOut` when the limit passes first.
Routine TransferOnce(HttpRequest prepared, std::string requestId, TransferOptions options,
                     Action<HttpResponse&> onFinished, TransferFailed onTimedOut) {
    const Deadline limit(options.timeoutSeconds);
    prepared.spool = prepared.spool || options.spool;
    const auto exchange = std::make_shared<Exchange>(std::move(prepared), std::move(onFinished));
    const EndWithRoutine ending{exchange};
    Platform::WebRequest& request = exchange->request;
    WebRequestExtensions::SetCertificateHandler(request, options.certificateHandlerFactory);
    request.Send();
    // An exchange ends between two frames. Its answer is handed over before that frame's routines, so that a routine
    // waiting for it goes on in that frame, whether it began before this one or after it. That frame's step is taken
    // there as the routine would take it: an answer that comes once the limit has passed is left to the routine, which
    // counts it as timed out, and the progress is told once more before the answer.
    SubscriptionBag polling;
    polling.Add(OrvaneMainThreadDispatcher::PollBeforeRoutines(
        [exchange, limit, timeoutSeconds = options.timeoutSeconds, onProcessing = options.onProcessing] {
            if (exchange->finished || !exchange->request.IsDone() || (timeoutSeconds > 0 && limit.IsPast())) {
                return;
            }
            onProcessing(exchange->request);
            exchange->Finish();
        }));
    // The first step checks for completion at once: it makes no time-out check and no progress call.
    while (!exchange->finished && !request.IsDone()) {
        co_await NextFrame();
        if (exchange->finished) {
            co_return;
        }
        if (options.timeoutSeconds > 0 && limit.IsPast()) {
            request.Abort();
            exchange->finished = true;
            onTimedOut(requestId, BackyardSettings::HTTP_TIMEOUT_CODE,
                       BackyardSettings::HTTP_TIMEOUT_MESSAGE + ToString(options.timeoutSeconds), {});
            co_return;
        }
        options.onProcessing(request);
    }
    exchange->Finish();
}

/// A server that says it is busy has not handled the request: it is asked again after a wait that doubles, 2, 4 and 8
/// seconds on the device's clock, before its answer is handed on. Each attempt has a time limit of its own.
Routine Transfer(HttpRequest prepared, std::string requestId, TransferOptions options, Action<HttpResponse&> onFinished,
                 TransferFailed onTimedOut) {
    constexpr int BusyRetries = 3;
    for (int attempt = 0;; ++attempt) {
        const Flag busy;
        const Action<HttpResponse&> handOn = [busy, onFinished,
                                              isLast = attempt == BusyRetries](HttpResponse& response) {
            const bool isBusy = response.status == BackyardSettings::HTTP_BUSY_CODE;
            if (isBusy && !isLast) {
                busy.Set();
                return;
            }
            *serverBusy = isBusy;
            onFinished(response);
        };
        co_await TransferOnce(prepared, requestId, options, handOn, onTimedOut);
        if (!busy) {
            co_return;
        }
        const int wait = 2 << attempt;
        Log::Warning("The server is busy; {} is asked again in {} s.", prepared.url.substr(0, prepared.url.find('?')),
                     wait);
        co_await Until([deadline = Deadline(wait)] { return deadline.IsReached(); });
    }
}

} // namespace

bool IsServerBusy() {
    return *serverBusy;
}

Routine Get(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, TransferSucceeded onSucceeded,
            TransferFailed onFailed, TransferOptions options) {
    return GetByBytes(requestId, requestHeader, requestUrl, Byte2StringOnSucceeded(onSucceeded), onFailed, options);
}

Routine Post(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
             TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options) {
    return PostByBytes(requestId, requestHeader, requestUrl, std::move(requestBody),
                       Byte2StringOnSucceeded(onSucceeded), onFailed, options);
}

Routine Put(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
            TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options) {
    return PutByBytes(requestId, requestHeader, requestUrl, std::move(requestBody), Byte2StringOnSucceeded(onSucceeded),
                      onFailed, options);
}

Routine Delete(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, TransferSucceeded onSucceeded,
               TransferFailed onFailed, TransferOptions options) {
    return DeleteByBytes(requestId, requestHeader, requestUrl, Byte2StringOnSucceeded(onSucceeded), onFailed, options);
}

Routine GetByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl,
                   TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options) {
    return HandleWebRequest(Prepare(HttpMethod::Get, requestUrl, requestHeader), requestId, onSucceeded, onFailed,
                            options);
}

Routine PostByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
                    TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options) {
    return HandleWebRequest(Prepare(HttpMethod::Post, requestUrl, requestHeader, std::move(requestBody)), requestId,
                            onSucceeded, onFailed, options);
}

Routine PutByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl, std::string requestBody,
                   TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options) {
    return HandleWebRequest(Prepare(HttpMethod::Put, requestUrl, requestHeader, std::move(requestBody)), requestId,
                            onSucceeded, onFailed, options);
}

Routine DeleteByBytes(std::string requestId, HttpHeaders requestHeader, std::string requestUrl,
                      TransferSucceeded onSucceeded, TransferFailed onFailed, TransferOptions options) {
    return HandleWebRequest(Prepare(HttpMethod::Delete, requestUrl, requestHeader), requestId, onSucceeded, onFailed,
                            options);
}

Routine GetReturnFile(std::string connectionId, HttpHeaders requestHeader, std::string url,
                      std::filesystem::path filePath, FileTransferSucceeded succeeded, TransferFailed failed,
                      double timeoutSec, std::optional<uint64_t> largestBody) {
    const auto report = [=](const HttpResponse& response) {
        if (response.fileFailed) {
            Orvane::ReportStoreFailed(response.ErrorText());
        }
        if (response.IsNetworkError() || response.IsHttpError()) {
            failed(connectionId, response.status, response.ErrorText(), response.headers);
        } else if (IsSuccessStatusCode(response.status)) {
            succeeded(connectionId, response.status, response.headers);
        } else {
            failed(connectionId, response.status, BackyardSettings::HTTP_CODE_ERROR_SUFFIX + DecodeText(response.body),
                   response.headers);
        }
    };
    return Transfer({.url = url, .headers = requestHeader, .file = filePath, .largestBody = largestBody}, connectionId,
                    TransferOptions::Pinned(timeoutSec), report, failed);
}

HttpRequest Prepare(HttpMethod method, std::string url, HttpHeaders requestHeader, std::string body) {
    return {Strings::ToUpper(EnumName(method)), std::move(url), std::move(requestHeader), std::move(body)};
}

Routine HandleWebRequest(HttpRequest request, std::string requestId, TransferSucceeded onSucceeded,
                         TransferFailed onFailed, TransferOptions options) {
    const auto report = [=](HttpResponse& response) {
        // An answer too large for memory goes to the disk first, which may be full.
        if (response.fileFailed) {
            Orvane::ReportStoreFailed(response.networkError);
        }
        if (response.IsNetworkError()) {
            HTTPHelper::IncludeNetworkErrorToResponseHeader(response.networkError, response.headers);
            onFailed(requestId, response.status, response.networkError, response.headers);
        } else if (IsSuccessStatusCode(response.status)) {
            onSucceeded(requestId, response.status, response.headers, response.body);
        } else {
            onFailed(requestId, response.status, DecodeText(response.body), response.headers);
        }
    };
    return Transfer(std::move(request), requestId, options, report, onFailed);
}

TransferSucceeded Byte2StringOnSucceeded(TransferSucceeded onSucceeded) {
    return [=](const std::string& id, int code, const HttpHeaders& headers, const std::string& body) {
        onSucceeded(id, code, headers, DecodeText(body));
    };
}

} // namespace HTTPConnection
} // namespace KestroFW
