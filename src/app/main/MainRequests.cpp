/*
 * Hands a request's sender and its delivery on to the main manager's RunRequest.
 */
#include "app/main/MainRequests.h"

#include "app/main/GameMainManager.h"

namespace Tamsel {

Routine MainRequests::Run(Sender send, Action<> deliver) {
    return GameMainManager::Instance()->RunRequest(std::move(send), std::move(deliver));
}

} // namespace Tamsel
