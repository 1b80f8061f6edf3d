#include "outgame/gacha_shop/gacha/debug/GachaDebug.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "sound/sheets/CueSheetManager.h"

namespace Tamsel::GachaDebug {

DESCRIBE(GachaDebug) {
    FIELDS(_prefab);
}

void GachaDebug::WhenStarted() {
    StartRoutine(BringUp());
}

Routine GachaDebug::BringUp() {
    // The main scene makes the main manager; a development scene opened alone has to bring it along.
    if (!Scenes::IsValid(GameSceneManager::GameMainSceneName)) {
        Scenes::Load(GameSceneManager::GameMainSceneName, Scenes::LoadMode::Additive);
    }
    co_await Until([] { return static_cast<bool>(GameMainManager::Instance()); });
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->Init(true, true);
    co_await Until([main] { return !main || main->ApplicationSettingManager() != nullptr; });
    // The sound system is set up with the rest of the first start.
    co_await Until([main] { return !main || main->IsInitializedFirst; });
    if (const auto sheets = CueSheetManager::Instance()) {
        sheets->LoadCueSheet(CueSheetId::GACHA_SE);
    }
    co_await NextFrame();
    Instantiate(_prefab, Ref(&Owner()));
}

} // namespace Tamsel::GachaDebug
