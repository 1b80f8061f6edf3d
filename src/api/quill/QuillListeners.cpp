/*
 * Starts the publisher SDK's account requests and sorts their results into success or failure. A
 * request's Start stores its callbacks through Listen and passes itself to the SDK as the
 * listener. OnResult then records the raw result, asks the subclass whether the tag is one it
 * expects, and calls one of the two callbacks.
 */
#include "api/quill/QuillListeners.h"

#include "api/quill/QuillPush.h"

namespace Tamsel {

using enum VHA::VHRequestTypeTag;

namespace {

// A value that is not a string gives an empty text, so callers cannot tell it from an empty field.
std::string TextOf(const JsonValue& value) {
    const std::string* text = value.As<std::string>();
    return text ? *text : "";
}

} // namespace

void QuillBase::OnResult(const VHA::VHResult& result) {
    VhRequestTag = result.requestTag;
    ResultJson = result.resultJson;
    ErrorCode = result.errorCode;
}

std::string QuillBase::ErrorMessage() const {
    return TextOf(ResultJson["errorText"]);
}

// Replaces the callbacks of an earlier call, so one object serves one request at a time.
VHA::VHAccount::Listener QuillRequest::Listen(OnSucceeded onSucceeded, OnAccountFailed onFailed) {
    _onSucceeded = std::move(onSucceeded);
    _onFailed = std::move(onFailed);
    return shared_from_this();
}

void QuillRequest::OnResult(const VHA::VHResult& result) {
    // Must come first: the test below and ErrorMessage read the fields that it fills.
    QuillBase::OnResult(result);
    if (Expects(VhRequestTag) && ErrorCode == VHA::CODE_SUCCESS) {
        const JsonValue& player = ResultJson["result"];
        _onSucceeded({TextOf(player["vhsn"]), TextOf(player["vhToken"]), TextOf(player["vhaCode"])});
    } else {
        // The code may be CODE_SUCCESS here, when only the tag was wrong.
        _onFailed(ErrorCode, ErrorMessage());
    }
}

void QuillEnter::Start(OnSucceeded onSucceeded, OnAccountFailed onFailed) {
    QuillRemotePush::Init();
    Account->setLocale(VHA::VHLocale::JA_JP);
    Account->EnterQuill(Listen(onSucceeded, onFailed));
}

bool QuillEnter::Expects(VHA::VHRequestTypeTag tag) const {
    return tag == VHRequestTypeEnterQuill;
}

void QuillLogin::Start(VHA::VHLoginType loginType, OnSucceeded onSucceeded, OnAccountFailed onFailed) {
    Account->Login(loginType, Listen(onSucceeded, onFailed));
}

bool QuillLogin::Expects(VHA::VHRequestTypeTag tag) const {
    constexpr VHA::VHRequestTypeTag LoginResults[] = {
        VHRequestTypeLoginWithQZ,         VHRequestTypeLoginWithGCID,    VHRequestTypeLogin,
        VHRequestTypeLoginWithGameCenter, VHRequestTypeLoginWithTwitter, VHRequestTypeLoginWithGPlus,
        VHRequestTypeLoginWithFB,         VHRequestTypeLoginWithGuest};
    // Any login tag counts, whichever type was asked for: a request for Guest that is answered as
    // VHRequestTypeLoginWithTwitter still passes.
    return std::ranges::count(LoginResults, tag) > 0;
}

void QuillGetUserInfo::Start(OnSucceeded onSucceeded, OnAccountFailed onFailed) {
    const auto succeeded = [onSucceeded](const AccountIdentity& identity) {
        onSucceeded(identity);
        // Push is set up again only after a successful answer; a failure skips it.
        QuillRemotePush::Init();
    };
    Account->GetUserInfo(Listen(succeeded, onFailed));
}

bool QuillGetUserInfo::Expects(VHA::VHRequestTypeTag tag) const {
    return tag == VHRequestTypeGetUserInfo;
}

} // namespace Tamsel
