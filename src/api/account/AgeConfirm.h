#pragma once

#include "api/quill/QuillListeners.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

class IAgeConfirmFlow;

/// The question about the player's age that comes before every paid purchase. It need not outlive Start.
class AgeConfirm {
public:
    NESTED_ENUM(ErrorCode, int32_t, Cancel, Disagree, Unknown);

    AgeConfirm();

    /// `price` is as it is shown.
    void Start(const std::string& name, const std::string& price, Action<> onSucceeded,
               Action<ErrorCode> onFailed) const;

private:
    std::shared_ptr<IAgeConfirmFlow> flow;
};

EnumAnnotations AnnotationsOf(AgeConfirm::ErrorCode);

namespace AgeConfirmErrorCodeEx {
std::string ToMessage(AgeConfirm::ErrorCode code);
} // namespace AgeConfirmErrorCodeEx

class IAgeConfirmFlow {
public:
    virtual ~IAgeConfirmFlow() = default;
    virtual void Start(const std::string& name, const std::string& price, Action<> onSucceeded,
                       Action<AgeConfirm::ErrorCode> onFailed) = 0;
};

/// Asks through the SDK's page.
class QuillSettlementFundsFlow final : public QuillBase, public IAgeConfirmFlow {
public:
    void Start(const std::string& name, const std::string& price, Action<> onSucceeded,
               Action<AgeConfirm::ErrorCode> onFailed) override;
    void OnResult(const VHA::VHResult& result) override;

private:
    Action<> _onSucceeded;
    Action<AgeConfirm::ErrorCode> _onFailed;
};

} // namespace Tamsel
