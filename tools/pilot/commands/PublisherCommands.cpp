// Steering the stand-in for the publisher's SDK.

#include "pilot/script/Command.h"
#include "platform/publisher/VHAccount.h"

namespace Tamsel::Pilot {
namespace {

const Command publisherFault("publisher fault", "CODE", [](Session&, Arguments& arguments) {
    VHA::VHAccount::Instance()->FailNextRequest(static_cast<int>(arguments.TakeNumber("CODE")));
});

} // namespace
} // namespace Tamsel::Pilot
