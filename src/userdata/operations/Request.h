#pragma once

#include "api/client/ApiServices.h"
#include "api/client/INetworkManager.h"
#include "api/client/MainRequests.h"
#include "framework/FrameworkServices.h"
#include "userdata/UserData.h"

namespace Tamsel::UserDataRequest {

/// The common shape of an operation: the request under the busy indicator, with `handle` as its last step.
/// Without a main manager it ends at once.
template <class T> Routine Send(Action<INetworkManager&, OnAnswer<T>> send, OnAnswer<T> handle) {
    if (FrameworkServices::Available()) {
        co_await MainRequests::SendRequest<T>(send, handle);
    }
}

/// A handler that applies an answer, if there is one, and then passes it on in any case.
template <class T> OnAnswer<T> ApplyAndReport(Ref<UserData> owner, Action<std::shared_ptr<T>> callback) {
    return [owner, callback](std::shared_ptr<T> answer) {
        if (answer && owner) {
            answer->Apply(*owner);
        }
        callback(answer);
    };
}

/// The API client, for operations that call it directly; null without a main manager.
inline std::shared_ptr<INetworkManager> Api() {
    return FrameworkServices::Available() ? ApiServices::NetworkManager() : nullptr;
}

/// Gives a main manager that is not there yet one frame to appear.
[[nodiscard]] inline Wait GraceFrame() {
    return Frames(FrameworkServices::Available() ? 0 : 1);
}

} // namespace Tamsel::UserDataRequest
