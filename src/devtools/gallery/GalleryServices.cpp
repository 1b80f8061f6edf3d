/*
 * Prepares a gallery page in one routine: it loads the main scene beside the gallery, waits for
 * the main manager, sets it up if that has not been done, signs in where the page asks for a
 * player, and then turns the content on. Sign-in polls the account once a frame and reports
 * through the notice. When it fails, the content stays off and the notice stays up. Apart from
 * that, each late frame switches the gallery off while an overlapping window is busy.
 */
#include "devtools/gallery/GalleryServices.h"

#include "api/account/AccountWrapper.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "devtools/gallery/GalleryScreen.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/gallery/Gallery.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/MasterManager.h"
#include "masterdata/loading/MasterItem.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/text/LanguageMasterItem.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/TutorialManager.h"

namespace Tamsel {
namespace {

void InstallShippedTables() {
    // One decoded record feeds both the language table and the master set.
    const auto record = MasterItem::Decode(Resources::Load<TextAsset>(PackedMasters::DevelopmentAsset)->Text());
    MasterItemEx::CombineMasterData<LanguageMasterItem>(*record);
    MasterManager::Instance()->Install(MasterItemEx::CombineMasterSet(*record));
}

} // namespace

DESCRIBE(GalleryServices) {
    FIELDS(_content);
    OPTIONAL_FIELDS(_player, _notice);
}

Routine GalleryServices::StartUp() {
    // Additive loading keeps the gallery's own scene; the check avoids a second copy of the main
    // scene.
    if (!Scenes::IsValid(GameSceneManager::GameMainSceneName)) {
        Scenes::Load(GameSceneManager::GameMainSceneName, Scenes::LoadMode::Additive);
    }
    co_await Until([] { return GameMainManager::Instance() != nullptr; });
    // The setting manager serves as the sign of an earlier Init, so a manager that is already set
    // up does not get its bundles and tables again.
    if (!GameMainManager::Instance()->ApplicationSettingManager()) {
        GameMainManager::Instance()->Init(true, true);
        GameMainManager::Instance()->SetAssetBundleFacade(std::make_shared<PackedBundles>());
        InstallShippedTables();
    }
    co_await Until([] { return GameMainManager::Instance()->IsInitializedFirst; });
    if (_player) {
        co_await SignIn();
        // SignIn returns no result, so the account itself tells whether it worked.
        if (!AccountWrapper::Instance()->IsLogined()) {
            co_return;
        }
    }
    if (_notice) {
        _notice->Owner().SetActive(false);
    }
    _content->SetActive(true);
}

Routine GalleryServices::SignIn() {
    // The login and the network's errors need a current screen.
    GameSceneManager::Instance()->Adopt(Owner().GetOrAddComponent<GalleryScreen>());
    AccountWrapper& account = *AccountWrapper::Instance();
    if (!account.IsLogined()) {
        if (_notice) {
            _notice->SetText("Signing in…");
        }
        account.Init();
        // Ends on success or on a refused authentication; the check after the loop tells the two
        // apart.
        while (!account.IsLogined() && !account.IsAuthFailed()) {
            // Where no player is stored yet, the login asks who plays; here it is always a guest.
            if (account.NeedsLogin()) {
                account.Login(LoginType::Guest);
            }
            co_await NextFrame();
        }
        if (!account.IsLogined()) {
            Log::Warning("The gallery could not sign in: {}", account.VhMessage());
            if (_notice) {
                _notice->SetText("The development server did not let the gallery sign in.");
            }
            co_return;
        }
        // Runs only after a new sign-in; a page that finds the account logged in goes straight on
        // to the home data.
        co_await TutorialManager::Instance()->LoadAndWait();
    }
    if (_notice) {
        _notice->SetText("Loading the player's things…");
    }
    co_await Home::HomeCommon::LoadIfNecessary();
    // The gallery keeps its own bar: the layer's header and footer step aside.
    Home::HomeCommon::Instance()->FrameOut();
}

void GalleryServices::EachLateFrame() {
    // While a window has the back key, the gallery must not take it too.
    if (const auto gallery = Owner().GetComponentInParent<Gallery>()) {
        gallery->SetEnabled(!OverlapWindowCtrl::Busy());
    }
}

} // namespace Tamsel
