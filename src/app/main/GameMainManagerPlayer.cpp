/*
 * Brings the player's data from the server and keeps its cached part on the device. Both loaders
 * wait for the login, hold the new data through HoldUserData at once, and only then wait for it to
 * be ready, so UserData() can return data that is still arriving.
 */
#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "framework/storage/LocalFileManager.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

Routine GameMainManager::LoadUserData() {
    co_await Until([this] { return _networkManager->IsLogined(); });
    const std::shared_ptr<Tamsel::UserData> data = Tamsel::UserData::MakeUserData();
    HoldUserData(data);
    co_await Until([data] { return data->Ready(); });
    // Init has to wait for Ready, as the data is incomplete until then.
    data->Init();
    data->Stamps = _stamp;
    DisposeOwnedModels();
}

// Unlike LoadUserData, this neither calls Init nor sets the stamps, and leaves the owned models
// alone.
Routine GameMainManager::LoadUserStatus() {
    co_await Until([this] { return _networkManager->IsLogined(); });
    const std::shared_ptr<Tamsel::UserData> data = Tamsel::UserData::LoadUserStatus();
    HoldUserData(data);
    co_await Until([data] { return data->ReadyStatus(); });
}

// The cache comes first: whatever is held may be saved at any moment, and must not write defaults over the file.
void GameMainManager::HoldUserData(std::shared_ptr<Tamsel::UserData> data) {
    data->SetCache(LocalFileManager::Load(TamselDefine::UserDataSaveKey, std::string()));
    // Must precede the replacement below, which lets go of the old data. On a first load there is
    // nothing to carry over.
    if (_userData) {
        data->TempData() = _userData->TempData();
    }
    _userData = std::move(data);
}

void GameMainManager::DisposeOwnedModels() {
    PossessorCharacter::Dispose();
    PossessorEquipment::Dispose();
}

void GameMainManager::SaveUserData() {
    if (_userData) {
        LocalFileManager::Save(TamselDefine::UserDataSaveKey, _userData->Cache());
    }
}

} // namespace Tamsel
