// Steering the stand-in for the publisher's SDK.

#include "pilot/script/Command.h"
#include "platform/publisher/VHAccount.h"
#include "platform/store/Store.h"

namespace Tamsel::Pilot {
namespace {

const Command publisherFault("publisher fault", "CODE", [](Session&, Arguments& arguments) {
    VHA::VHAccount::Instance()->FailNextRequest(static_cast<int>(arguments.TakeNumber("CODE")));
});

// The owner's answer in the phone's store, for the next purchase only.
const Command storeRefuse("store refuse", "REASON", [](Session&, Arguments& arguments) {
    using Platform::Store::PurchaseFailure;
    static const std::pair<std::string_view, PurchaseFailure> reasons[] = {
        {"cancel", PurchaseFailure::UserCancelled},
        {"declined", PurchaseFailure::PaymentDeclined},
        {"pending", PurchaseFailure::ExistingPurchasePending},
    };
    const std::string reason = arguments.TakeText("REASON");
    for (const auto& [name, failure] : reasons) {
        if (name == reason) {
            Platform::Store::Circumstances::Current().nextPurchaseFailure = failure;
            return;
        }
    }
    throw Failure("a store refuses with cancel, declined or pending, not {}", reason);
});

} // namespace
} // namespace Tamsel::Pilot
