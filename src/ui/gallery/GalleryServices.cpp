/*
 * Prepares in stages what the page's widgets rely on. StartUp makes sure that the main scene is
 * there, waits for its manager, gives that manager bundles and tables if it has not been set up,
 * and shows the content only when the first initialisation is done. Apart from that, EachLateFrame
 * switches the gallery by the state of the overlapping windows.
 */
#include "ui/gallery/GalleryServices.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/gallery/Gallery.h"
#include "masterdata/MasterManager.h"
#include "masterdata/loading/MasterItem.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/text/LanguageMasterItem.h"
#include "ui/gallery/PackedBundles.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel {
namespace {

void InstallShippedTables() {
    const auto record = MasterItem::Decode(Resources::Load<TextAsset>(PackedMasters::DevelopmentAsset)->Text());
    MasterItemEx::CombineMasterData<LanguageMasterItem>(*record);
    MasterManager::Instance()->Install(MasterItemEx::CombineMasterSet(*record));
}

} // namespace

DESCRIBE(GalleryServices) {
    FIELDS(_content);
}

Routine GalleryServices::StartUp() {
    if (!Scenes::IsValid(GameSceneManager::GameMainSceneName)) {
        // The additive mode keeps the gallery's own scene, which a single load would replace.
        Scenes::Load(GameSceneManager::GameMainSceneName, Scenes::LoadMode::Additive);
    }
    co_await Until([] { return GameMainManager::Instance() != nullptr; });
    // An existing setting manager is taken as the sign that Init has run, so nothing is installed
    // a second time.
    if (!GameMainManager::Instance()->ApplicationSettingManager()) {
        GameMainManager::Instance()->Init(true, true);
        GameMainManager::Instance()->SetAssetBundleFacade(std::make_shared<PackedBundles>());
        InstallShippedTables();
    }
    co_await Until([] { return GameMainManager::Instance()->IsInitializedFirst; });
    _content->SetActive(true);
}

void GalleryServices::EachLateFrame() {
    // While a window has the back key, the gallery must not take it too.
    if (const auto gallery = Owner().GetComponentInParent<Gallery>()) {
        gallery->SetEnabled(!OverlapWindowCtrl::Busy());
    }
}

} // namespace Tamsel
