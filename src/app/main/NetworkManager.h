#pragma once

#include "api/client/INetworkManager.h"
#include "masterdata/enums/ResultCodeFwd.h"

namespace KestroFW {
struct HttpOptions;
} // namespace KestroFW

namespace Tamsel {

class DlgCtrl;

/// The API client. It hands requests to the framework and sorts their failures: some go to the callbacks that it was
/// made with, network errors share one retry dialog, and the rest is reported to the current scene.
class NetworkManager final : public INetworkManager, public Trackable {
public:
    /// How often the framework sends a request again that has timed out.
    static constexpr int RetryCount = 3;

    NetworkManager(Action<> isAuthFailed, Action<> inMaintenance, Action<ResultCode> inBadRequest);

    std::string ConstructUrl(std::string_view api = {}) const override;
    Headers CreateHttpRequestHeader(Headers headers) const override;

    std::string Get(const std::string& api, const std::string& query, OnBody onSucceeded, OnFailure onFailed,
                    const std::string& requestId, float timeoutSec) override;
    std::string GetReturnBytes(const std::string& api, const std::string& query, OnBody onSucceeded, OnFailure onFailed,
                               const std::string& requestId, float timeoutSec) override;
    std::string Post(const std::string& api, const std::string& json, OnBody onSucceeded, OnFailure onFailed,
                     const std::string& requestId, float timeoutSec) override;
    std::string PostReturnBytes(const std::string& api, const std::string& json, OnBody onSucceeded, OnFailure onFailed,
                                float timeoutSec) override;

    bool IsLogined() const override;
    void DisConnect(Action<> onResult) override;
    void DispReturnTitle(const std::string& message) override;
    void GetMasterData(OnBody onSucceeded) override;

protected:
    void ExGetting(const std::string& api, AnswerReader reader) override;
    void ExPosting(const std::string& api, const std::string& json, AnswerReader reader) override;
    void ExPostingServerMessage(const std::string& api, const std::string& json, AnswerReader reader) override;

private:
    // A resend keeps its request id, by which the server knows what it has carried out already.
    void ExGetting(const std::string& api, const AnswerReader& reader, const std::string& requestId);
    void ExPosting(const std::string& api, const std::string& json, const AnswerReader& reader,
                   const std::string& requestId);

    KestroFW::HttpOptions Options(Headers headers, const std::string& requestId, float timeoutSec) const;
    OnFailure Sorting(OnFailure onFailedCallback);
    void OnFailed(const std::string& connectionId, int errorCode, const std::string& message,
                  const KestroFW::OrvaneStatus& status, const OnFailure& onFailedCallback) const;

    bool IsErrorDialogOpen() const;
    void CloseErrorDialog();
    void OnNetworkFaild(bool networkerror, const std::string& errorMessage, Action<> retry);
    void OnRetryAnswered(int res);
    void ReturnToTitle();

    Action<> _isAuthFailedCallback;
    Action<> _inMaintenanceCallback;
    Action<ResultCode> _inBadRequestCallback;

    std::shared_ptr<DlgCtrl> ErrorWndCtrl;

    /// The error dialog offers a retry, rather than announcing the return to the title.
    bool RetryWnd = false;

    /// The resends that the retry dialog stands for, in the order in which their requests failed.
    Event<> _retries;
};

} // namespace Tamsel
