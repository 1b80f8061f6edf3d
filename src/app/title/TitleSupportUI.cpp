/*
 * Wires the buttons of the title's support menu to their work. Clearing the cache, changing the
 * account and deleting the user run as routines, while the inquiry and the versions are handled
 * directly in the click. Closing only deactivates the node, so the listeners set at the start stay
 * in place until the menu is destroyed.
 */
#include "app/title/TitleSupportUI.h"

#include "app/account/AccountChanger.h"
#include "app/account/HelpCenter.h"
#include "app/account/UserDeleteStateMachine.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/Version.h"
#include "engine/reflect/Describe.h"
#include "framework/Orvane.h"
#include "framework/manifest/ManifestObjects.h"
#include "framework/storage/LocalCache.h"
#include "masterdata/MasterManager.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel {

DESCRIBE(TitleSupportUI) {
    FIELDS(_cacheClearButton, _inheritanceButton, _deleteUserButton, _inquiryButton, _versionButton, _closeButton);
}

void TitleSupportUI::WhenStarted() {
    _closeButton.SetListener(Bind(this, [this] { Owner().SetActive(false); }));
    _cacheClearButton.SetListener(Bind(this, [this] { StartRoutine(ClearCache()); }));
    _inheritanceButton.SetListener(Bind(this, [this] { StartRoutine(ChangeAccount()); }));
    _deleteUserButton.SetListener(Bind(this, [this] { StartRoutine(DeleteUser()); }));
    _inquiryButton.SetListener([] { HelpCenter().Start(); });
    _versionButton.SetListener(&ShowVersions);
    // Registered once at the start, together with the listeners, so the back key reaches
    // OnBackButton.
    OverlapWindowCtrl::AddOverlapWindow(this, &TitleSupportUI::OnBackButton);
}

bool TitleSupportUI::OnBackButton() {
    Owner().SetActive(false);
    return true;
}

void TitleSupportUI::WhenDestroyed() {
    // Must match the buttons wired in WhenStarted: a new button needs an entry here and in FIELDS
    // as well.
    for (UIButtonCtrl* button : {&_cacheClearButton, &_inheritanceButton, &_deleteUserButton, &_inquiryButton,
                                 &_versionButton, &_closeButton}) {
        button->Dispose();
    }
}

Routine TitleSupportUI::ClearCache() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Copies of a Flag share their state, so what the dialog's lambda sets in its copy is seen
    // here after the wait.
    const Flag agreed;
    co_await main->ShowDialogYN("<color=#FF0000>警告</color>", "キャッシュデータを削除します。\nよろしいですか？",
                                [agreed](bool yes) { agreed.Set(yes); });
    if (!agreed) {
        co_return;
    }
    LocalCache::DeleteAllCaches();
    co_await main->ShowDialogOK("確認", "キャッシュデータを削除しました。");
    // The title cannot simply go on once the caches are gone, so the player is sent back to the
    // scene before it.
    GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
}

Routine TitleSupportUI::ChangeAccount() {
    co_await AccountChanger().Run();
}

Routine TitleSupportUI::DeleteUser() {
    co_await UserDeleteStateMachine().Run();
}

void TitleSupportUI::ShowVersions() {
    GameMainManager::Instance()->OpenDialogOK(
        "バージョン情報",
        fmt::format("Version : {}\nMaster : {}\nResource : {}", Version, MasterManager::Instance()->Revision(),
                    KestroFW::Orvane::Manifest_LoadRuntimeManifest().resourceVersion));
}

} // namespace Tamsel
