/*
 * Builds the API requests, sends them through Orvane and sorts what comes back. A request's
 * failure handler is wrapped by Sorting, so OnFailed sees a failure first and passes on only what
 * is not maintenance, a timeout, failed authentication or a coded bad request. What remains
 * reaches OnNetworkFaild, which gathers resends behind a single dialog or reports to the scene.
 * ErrorWndCtrl, RetryWnd and _retries together describe that dialog, which DispReturnTitle also
 * uses, and must change together.
 */
#include "app/main/NetworkManager.h"

#include "api/records/BaseRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/codec/Json.h"
#include "engine/format/Format.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/http/ErrorResult.h"
#include "framework/settings/Deployment.h"
#include "masterdata/EndPoint.h"
#include "masterdata/MasterManager.h"
#include "masterdata/text/LangTextManager.h"
#include "ui/dialog/CommonDialog.h"
#include "ui/windows/CommonInfoWindow.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

using KestroFW::Orvane;
using KestroFW::OrvaneStatus;

namespace {

using BadRequestMessage = KestroFW::ErrorResult;

// Applies to one send. With RetryCount at 3, a request that keeps timing out is sent up to 1 + 3 =
// 4 times before its failure arrives here.
constexpr float TimeoutSeconds = 10;
constexpr int BadRequestStatus = 400;
constexpr int RequestTimeoutStatus = 408;
/// What the master record's compressed form adds to its rows beyond their growth: its header and blocks' lengths.
constexpr uint64_t MostRecordFraming = 64 * 1024;

INetworkManager::Headers JsonContent() {
    return {{"Content-Type", "application/json"}};
}

// Only the first error counts. An unreadable body and an empty error list both give nullopt, which
// lets OnFailed treat the failure like any other.
std::optional<ResultCode> FirstErrorCode(const std::string& body) {
    try {
        const auto errors = Json::Read<BadRequestMessage>(body).errors;
        return errors.empty() ? std::nullopt : std::optional(static_cast<ResultCode>(errors.front().code));
    } catch (const CodecError&) {
        return std::nullopt;
    }
}

// These texts come with the master data, and a request can fail before that is there.
std::string ErrorText(const std::string& key) {
    const std::string text = LangTextManager::Text(TamselDefine::ErrorCode, key);
    return text.empty() ? GameMainManager::GetCommonTxt(key) : text;
}

// Looks for mission notices in a post's answer, apart from the reader that delivers the answer
// proper. The text search spares most answers a second parse; a chance match elsewhere in the body
// costs only that parse.
void HandleMission(const std::string& result) {
    constexpr std::string_view Marker = "updateMissionResponses";
    if (result.size() <= Marker.size() || result.find(Marker) == std::string::npos) {
        return;
    }
    // A failure here must not keep the answer itself from being delivered, so it is logged and
    // goes no further. Notices passed on before the failure stay passed on.
    try {
        for (const MissionResponse& mission : Json::Read<BaseResponse>(result).UpdateMissionResponses) {
            GameMainManager::Instance()->NotifyMission(std::make_shared<MissionResponse>(mission));
        }
    } catch (const std::exception& error) {
        Log::Debug("mission notices dropped: {}", error.what());
    }
}

void Deliver(const AnswerReader& reader, const std::string& api, const std::string& body) {
    Action<> deliver;
    try {
        deliver = reader.Read(body);
    } catch (const CodecError& error) {
        Log::Warning("The answer of {} cannot be read: {}", api, error.what());
        GameSceneManager::ReportError(NetWorkErrorType::Other);
    }
    // Runs outside the try block, so that a CodecError thrown by the receiver is not mistaken for
    // an unreadable answer.
    deliver();
}

// The reader and the path are captured by value because the answer arrives after the posting
// method has returned. Missions are announced before the answer is delivered.
INetworkManager::OnBody DeliveringPost(const AnswerReader& reader, const std::string& api) {
    return [reader, api](const std::string&, const std::string& body) {
        HandleMission(body);
        Deliver(reader, api, body);
    };
}

} // namespace

NetworkManager::NetworkManager(Action<> isAuthFailed, Action<> inMaintenance, Action<ResultCode> inBadRequest)
    : _isAuthFailedCallback(std::move(isAuthFailed)), _inMaintenanceCallback(std::move(inMaintenance)),
      _inBadRequestCallback(std::move(inBadRequest)) {}

std::string NetworkManager::ConstructUrl(std::string_view api) const {
    std::string url = GameMainManager::Instance()->ApplicationSettingManager()->GetApiDomain();
    if (!api.empty()) {
        // The argument itself appends the path to url, so this call does more than log: without it
        // the address would end at the domain.
        Log::Debug("{}", url += api);
    }
    return url;
}

// The revision is sent only once master data is loaded, so the first download of that data goes
// out without it. It replaces a header of the same name from the caller.
INetworkManager::Headers NetworkManager::CreateHttpRequestHeader(Headers headers) const {
    if (const Ref<MasterManager> masters = MasterManager::Instance(); masters && masters->IsMasterLoaded()) {
        headers[TamselDefine::MasterRevision] = std::to_string(masters->Revision());
    }
    return headers;
}

KestroFW::HttpOptions NetworkManager::Options(Headers headers, const std::string& requestId, float timeoutSec) const {
    KestroFW::HttpOptions options{.timeoutSeconds = timeoutSec, .retryCount = RetryCount};
    for (const auto& [name, value] : CreateHttpRequestHeader(std::move(headers))) {
        options.requestHeader[name] = value;
    }
    // An empty id means a first send, and the option is then left unset.
    if (!requestId.empty()) {
        options.requestId = requestId;
    }
    return options;
}

// The query is joined to the path as it stands, so it must bring its own question mark.
std::string NetworkManager::Get(const std::string& api, const std::string& query, OnBody onSucceeded,
                                OnFailure onFailed, const std::string& requestId, float timeoutSec) {
    return Orvane::Http_Get(ConstructUrl(api + query), onSucceeded, Sorting(onFailed),
                            Options({}, requestId, timeoutSec));
}

std::string NetworkManager::GetReturnBytes(const std::string& api, const std::string& query, OnBody onSucceeded,
                                           OnFailure onFailed, const std::string& requestId, float timeoutSec) {
    return Orvane::Http_GetByBytes(ConstructUrl(api + query), onSucceeded, Sorting(onFailed),
                                   Options({}, requestId, timeoutSec));
}

std::string NetworkManager::Post(const std::string& api, const std::string& json, OnBody onSucceeded,
                                 OnFailure onFailed, const std::string& requestId, float timeoutSec) {
    return Orvane::Http_Post(ConstructUrl(api), json, onSucceeded, Sorting(onFailed),
                             Options(JsonContent(), requestId, timeoutSec));
}

std::string NetworkManager::PostReturnBytes(const std::string& api, const std::string& json, OnBody onSucceeded,
                                            OnFailure onFailed, float timeoutSec) {
    return Orvane::Http_PostByBytes(ConstructUrl(api), json, onSucceeded, Sorting(onFailed),
                                    Options(JsonContent(), {}, timeoutSec));
}

bool NetworkManager::IsLogined() const {
    return Orvane::Auth_IsAuthenticated();
}

// The caller is told in the same way whether the logout succeeded or failed; the error text is
// dropped.
void NetworkManager::DisConnect(Action<> onResult) {
    Orvane::Auth_Logout(onResult, [onResult](const std::string&) { onResult(); });
}

void NetworkManager::GetMasterData(OnBody onSucceeded) {
    const auto failed = [=, this](auto&, int, const std::string& message, const OrvaneStatus& status) {
        // A retry starts the whole download again as a new request with the same receiver.
        OnNetworkFaild(status.hasNetworkerror, message, [=, this] { GetMasterData(onSucceeded); });
    };
    // The record may run to megabytes: it waits on disk while it arrives, and may not be larger than the most that
    // a record may expand to, with what compression adds at worst to bytes that do not compress.
    KestroFW::HttpOptions options = Options({}, {}, TimeoutSeconds);
    // A negative setting is raised to 0 before the cast, which would otherwise turn it into a huge
    // limit.
    const auto expanded =
        static_cast<uint64_t>(std::max<int64_t>(0, KestroFW::Deployment::Current().largestMasterRecord));
    options.spool = true;
    // For a setting of 255,000,000 this gives 255,000,000 + 1,000,000 + 65,536 = 256,065,536
    // bytes.
    options.largestBody = expanded + expanded / 255 + MostRecordFraming;
    Orvane::Http_GetByBytes(ConstructUrl(EndPoint::DefinitionFiles), onSucceeded, Sorting(failed), options);
}

void NetworkManager::ExGetting(const std::string& api, AnswerReader reader) {
    ExGetting(api, reader, {});
}

void NetworkManager::ExGetting(const std::string& api, const AnswerReader& reader, const std::string& requestId) {
    const auto succeeded = [=](const std::string&, const std::string& body) {
        // An empty body counts as success here: Default gives the action to run, and the second
        // pair of parentheses runs it. Posts have no such case and pass an empty body to the
        // reader.
        if (body.empty()) {
            reader.Default()();
        } else {
            Deliver(reader, api, body);
        }
    };
    const auto failed = [=, this](const std::string& id, int, const std::string& message, const OrvaneStatus& status) {
        // The id that the failure reports goes into the resend, so that both count as one request.
        OnNetworkFaild(status.hasNetworkerror, message, [=, this] { ExGetting(api, reader, id); });
    };
    Get(api, {}, succeeded, failed, requestId, TimeoutSeconds);
}

void NetworkManager::ExPosting(const std::string& api, const std::string& json, AnswerReader reader) {
    ExPosting(api, json, reader, {});
}

void NetworkManager::ExPosting(const std::string& api, const std::string& json, const AnswerReader& reader,
                               const std::string& requestId) {
    const auto failed = [=, this](const std::string& id, int, auto&, const OrvaneStatus& status) {
        // The message is left empty on purpose: OnNetworkFaild then asks with its own Yes/No text.
        OnNetworkFaild(status.hasNetworkerror, {}, [=, this] { ExPosting(api, json, reader, id); });
    };
    Post(api, json, DeliveringPost(reader, api), failed, requestId, TimeoutSeconds);
}

void NetworkManager::ExPostingServerMessage(const std::string& api, const std::string& json, AnswerReader reader) {
    const auto failed = [=, this](auto&, int code, auto&, const OrvaneStatus& status) {
        // The status code's enum name serves as the text key, so the dialog shows a text for that
        // code instead of the general question.
        const std::string key(EnumName(static_cast<NetWorkErrorType>(code)));
        OnNetworkFaild(status.hasNetworkerror, ErrorText(key),
                       [=, this] { ExPostingServerMessage(api, json, reader); });
    };
    Post(api, json, DeliveringPost(reader, api), failed, {}, TimeoutSeconds);
}

INetworkManager::OnFailure NetworkManager::Sorting(OnFailure onFailedCallback) {
    return Bind(this, [=, this](const std::string& id, int code, const std::string& message,
                                const OrvaneStatus& status) { OnFailed(id, code, message, status, onFailedCallback); });
}

// The order decides, and just one handler runs. Maintenance and status 408 come first, so a
// timeout never reaches the retry dialog; then failed authentication; then a 400 whose body holds
// an error code. For example, a 400 whose first error has code 7 goes to the bad request callback
// with 7, while a 400 with an empty list goes to the request's own handler.
void NetworkManager::OnFailed(const std::string& connectionId, int errorCode, const std::string& message,
                              const OrvaneStatus& status, const OnFailure& onFailedCallback) const {
    Log::Warning("GET/POST OnFailed / ConnectionId:{}, ErrorCode:{}, Message:{}, isAuthFailed:{}, inMaintenance:{}",
                 connectionId, errorCode, message, ToString(status.isAuthFailed), ToString(status.inMaintenance));
    if (status.inMaintenance || errorCode == RequestTimeoutStatus) {
        if (!status.inMaintenance) {
            // The screen hears of it as maintenance; the log says what it was.
            Log::Warning("The request {} had no answer in time, after every resend: it is reported as maintenance.",
                         connectionId);
        }
        _inMaintenanceCallback();
    } else if (status.isAuthFailed) {
        _isAuthFailedCallback();
    } else if (const auto code = errorCode == BadRequestStatus ? FirstErrorCode(message) : std::nullopt) {
        _inBadRequestCallback(*code);
    } else {
        onFailedCallback(connectionId, errorCode, message, status);
    }
}

// A controller alone is not enough: once its Entity is gone, the dialog counts as closed and a new
// one may open.
bool NetworkManager::IsErrorDialogOpen() const {
    return ErrorWndCtrl && ErrorWndCtrl->Entity;
}

void NetworkManager::CloseErrorDialog() {
    _retries.Clear();
    // The member is emptied before Dispose, so that code run by the disposal finds no dialog open.
    // RetryWnd keeps its old value, which is read only while a dialog is open.
    if (const auto dialog = std::exchange(ErrorWndCtrl, nullptr)) {
        dialog->Dispose();
    }
}

void NetworkManager::OnNetworkFaild(bool networkerror, const std::string& errorMessage, Action<> retry) {
    // Checked before the kind of error, so a second dialog never opens over the first. Behind a
    // retry dialog the resend joins the list; behind the return to the title it is dropped, since
    // the session is ending.
    if (IsErrorDialogOpen()) {
        if (RetryWnd) {
            _retries.Add(retry);
        }
        return;
    }
    if (!networkerror || !retry) {
        GameSceneManager::ReportError(NetWorkErrorType::Other);
        return;
    }

    ErrorWndCtrl = std::make_shared<DlgCtrl>();
    ErrorWndCtrl->OnResult = Bind(this, &NetworkManager::OnRetryAnswered);
    RetryWnd = true;
    // Set starts a new list where Add extends one. The state is complete before the dialog is
    // shown, so an answer finds its resends in place.
    _retries.Set(retry);
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // The first failure alone decides the dialog's form and text; later ones only add their
    // resends.
    if (errorMessage.empty()) {
        main->ShowDialogYN(*ErrorWndCtrl, {}, ErrorText("ErrorNetWork"));
    } else {
        main->ShowDialogOK(*ErrorWndCtrl, {}, errorMessage, true);
    }
}

void NetworkManager::OnRetryAnswered(int res) {
    // Either answer may open the next error dialog, so this one is forgotten first.
    const Event<> retries = _retries;
    // Closing clears _retries, which is why the list was copied above. One accepted answer resends
    // all the gathered requests; a refusal drops them and reports a single error.
    CloseErrorDialog();
    if (res == CommonDialog::Accepted) {
        retries();
    } else {
        GameSceneManager::ReportError(NetWorkErrorType::NetWorkError);
    }
}

void NetworkManager::DispReturnTitle(const std::string& message) {
    // A second call while the return is already announced changes nothing. A retry dialog, by
    // contrast, is replaced and its resends are discarded.
    if (IsErrorDialogOpen() && !RetryWnd) {
        return;
    }
    CloseErrorDialog();
    DisConnect({});

    ErrorWndCtrl = std::make_shared<DlgCtrl>();
    ErrorWndCtrl->OnResult = Bind(this, [this](int) { ReturnToTitle(); });
    // From here on OnNetworkFaild drops new failures while this dialog is open.
    RetryWnd = false;
    GameMainManager::Instance()->ShowDialogOK(*ErrorWndCtrl, {}, message);
}

// Runs on any answer, since the dialog offers no way to stay.
void NetworkManager::ReturnToTitle() {
    GameMainManager::Instance()->InfoWnd()->Close(true);
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
    CloseErrorDialog();
}

} // namespace Tamsel
