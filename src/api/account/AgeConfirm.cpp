/*
 * Asks for the player's consent ahead of a purchase and turns the SDK's result into success or an
 * error code with a message. AgeConfirm passes the call to its flow; the flow stores both actions,
 * gives itself to the SDK as the listener, and calls the fitting action when OnResult hears of a
 * policy request.
 */
#include "api/account/AgeConfirm.h"

#include "util/extensions/EnumEx.h"

namespace Tamsel {

AgeConfirm::AgeConfirm() : flow(std::make_shared<QuillSettlementFundsFlow>()) {}

void AgeConfirm::Start(const std::string& name, const std::string& price, Action<> onSucceeded,
                       Action<ErrorCode> onFailed) const {
    flow->Start(name, price, std::move(onSucceeded), std::move(onFailed));
}

EnumAnnotations AnnotationsOf(AgeConfirm::ErrorCode) {
    using enum AgeConfirm::ErrorCode;
    // The three codes share one text, so the player cannot tell a refusal or an unknown error from
    // a cancel.
    constexpr std::string_view Canceled = "キャンセルしました。";
    static constexpr EnumValueAttribute table[] = {
        {Cancel, "Message", Canceled}, {Disagree, "Message", Canceled}, {Unknown, "Message", Canceled}};
    return table;
}

std::string AgeConfirmErrorCodeEx::ToMessage(AgeConfirm::ErrorCode code) {
    return EnumEx::GetValue<std::string>(code, "Message");
}

void QuillSettlementFundsFlow::Start(const std::string& name, const std::string& price, Action<> onSucceeded,
                                     Action<AgeConfirm::ErrorCode> onFailed) {
    _onSucceeded = std::move(onSucceeded);
    _onFailed = std::move(onFailed);
    // Both actions are stored before this call, as OnResult needs them. shared_from_this works
    // only on an object that a shared_ptr owns, which the make_shared in AgeConfirm's constructor
    // provides.
    Account->ShowSettlementFund(name, price, {}, shared_from_this());
}

void QuillSettlementFundsFlow::OnResult(const VHA::VHResult& result) {
    using enum VHA::VHRequestTypeTag;
    // The base goes first, because the tag and the error code tested below are its fields.
    QuillBase::OnResult(result);
    // A result of another kind of request calls neither action, and the flow goes on waiting.
    if (VhRequestTag != VHRequestTypeGetPolicyList && VhRequestTag != VHRequestTypeGetPolicy) {
        return;
    }
    switch (ErrorCode) {
    case VHA::CODE_SUCCESS:
        return _onSucceeded();
    case VHA::CODE_SETTLEMENT_FUND_USER_CANCELED:
        return _onFailed(AgeConfirm::ErrorCode::Cancel);
    case VHA::CODE_SETTLEMENT_FUND_DISAGREE:
        return _onFailed(AgeConfirm::ErrorCode::Disagree);
    default:
        return _onFailed(AgeConfirm::ErrorCode::Unknown);
    }
}

} // namespace Tamsel
