/*
 * Sends a stance change as a detached coroutine that keeps the loading state on until the request
 * ends and reports back only on success.
 */
#include "userdata/models/StanceSetModel.h"

#include "userdata/UserData.h"
#include "userdata/UserDataServices.h"

namespace Tamsel {

void StanceSetModel::Start(Action<int, int> onSucceeded) const {
    StartDetached(Run(_characterId, _stanceId, std::move(onSucceeded)));
}

// Static, with parameters by value, so the coroutine keeps its own copies.
Routine StanceSetModel::Run(int characterId, int stanceId, Action<int, int> onSucceeded) {
    UserDataServices::SetNowLoading(true);
    co_await UserDataServices::UserData()->ChangeStance(characterId, stanceId, [=](bool succeeded) {
        if (succeeded) {
            onSucceeded(characterId, stanceId);
        }
    });
    UserDataServices::SetNowLoading(false);
}

} // namespace Tamsel
