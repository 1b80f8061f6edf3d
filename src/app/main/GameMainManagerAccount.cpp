#include "api/account/AccountWindow.h"
#include "app/arguments/TamselDefine.h"
#include "app/main/GameMainManager.h"
#include "framework/storage/LocalFileManager.h"

namespace Tamsel {

void GameMainManager::ShowLoginWindow(Action<LoginType> onClicked) {
    if (!_loginWindow) {
        _loginWindow = Instantiate(_startWindowPrefab, _wndAnchor);
        _loginWindow->Owner().SetAsFirstSibling();
    }
    _loginWindow->Open(std::move(onClicked));
}

void GameMainManager::CloseLoginWindow() {
    if (_loginWindow) {
        _loginWindow->Close();
    }
}

void GameMainManager::DeleteUserDataCache() {
    LocalFileManager::Delete(TamselDefine::UserDataSaveKey);
    _userData = nullptr;
}

} // namespace Tamsel
