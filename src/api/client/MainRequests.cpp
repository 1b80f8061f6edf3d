/*
 * Passes a call and its delivery step to the application's request routine.
 */
#include "api/client/MainRequests.h"

#include "api/client/ApiServices.h"

namespace Tamsel {

Routine MainRequests::Run(Sender send, Action<> deliver) {
    return ApiServices::RunRequest(std::move(send), std::move(deliver));
}

} // namespace Tamsel
