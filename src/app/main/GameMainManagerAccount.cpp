/*
 * Keeps one login window, made from its prefab at the first request and reused afterwards, and
 * erases the player's data.
 */
#include "api/account/AccountWindow.h"
#include "app/main/GameMainManager.h"
#include "framework/storage/LocalFileManager.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

void GameMainManager::ShowLoginWindow(Action<LoginType> onClicked) {
    if (!_startWindow) {
        _startWindow = Instantiate(_startWindowPrefab, _wndAnchor);
        _startWindow->Owner().SetAsFirstSibling();
    }
    _startWindow->Open(std::move(onClicked));
}

void GameMainManager::CloseLoginWindow() {
    if (_startWindow) {
        _startWindow->Close();
    }
}

void GameMainManager::DeleteUserDataCache() {
    // Once `_userData` is null, SaveUserData writes nothing, so it cannot bring the deleted file
    // back.
    LocalFileManager::Delete(TamselDefine::UserDataSaveKey);
    _userData = nullptr;
}

} // namespace Tamsel
