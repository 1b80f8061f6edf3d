#include "userdata/models/StanceSetModel.h"

#include "app/main/GameMainManager.h"
#include "userdata/UserData.h"

namespace Tamsel {

void StanceSetModel::Start(Action<int, int> onSucceeded) const {
    StartDetached(Run(_characterId, _stanceId, std::move(onSucceeded)));
}

Routine StanceSetModel::Run(int characterId, int stanceId, Action<int, int> onSucceeded) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    co_await main->UserData()->ChangeStance(characterId, stanceId, [=](bool succeeded) {
        if (succeeded) {
            onSucceeded(characterId, stanceId);
        }
    });
    main->SetNowLoading(false);
}

} // namespace Tamsel
