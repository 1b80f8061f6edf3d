/*
 * Prepares the shared home layer for a screen that lies on it and decides what the back key does
 * there. ReadyScene loads the layer, then resets its header, menu and canvas cameras, while Pause
 * and Resume carry the header title over the time another screen is on top. The back key goes from
 * OnBackButtonRecever to GoBack, which offers it to the current screen before leaving that screen.
 */
#include "outgame/home/common/HomeSceneBase.h"

#include "app/main/MainDialogs.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "outgame/home/common/HomeButtomMenuUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/common/HomeCommonHeader.h"
#include "userdata/UserKeptChoices.h"

namespace Tamsel::Home {

Routine HomeSceneCommon::ReadyScene(ParamArgumentsPtr args) {
    co_await GameSceneCommon::ReadyScene(args);
    co_await HomeCommon::LoadIfNecessary();

    const Ref<HomeCommon> common = HomeCommon::Instance();
    // The title of the screen that was left is not this one's, which names its own once it starts.
    common->HomeCommonHeader()->SetHomeHeaderTitle("");
    co_await common->SetUserData();
    common->SetEmblem({ItemCategory::Emblem, UserKeptChoices::Current()->TempData().EmblemId});
    BindCameras();
    common->DisableCmnMenu();
    // The menu can go on playing after it has been disabled, so the screen does not count as ready
    // until that has ended.
    co_await While([&] { return common->IsCmnMenuPlaying(); });
    common->SetTips();
}

void HomeSceneCommon::BindCameras() const {
    const Ref<Camera> common = HomeCommon::Instance()->CommonCamera();
    // Inactive canvases are included, so a window opened later draws through the common camera as
    // well.
    for (const Ref<Canvas>& canvas : Owner().GetComponentsInChildren<Canvas>(Inactive::Include)) {
        // Read before SetCamera replaces it, as the canvas could no longer name the camera that
        // has to be switched off.
        const Ref<Camera> own = canvas->GetCamera();
        canvas->SetCamera(common);
        if (own && own != common) {
            own->Owner().SetActive(false);
        }
    }
}

void HomeSceneCommon::Pause() {
    GameSceneCommon::Pause();
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        _pausedHeaderTitle = common->HomeCommonHeader()->HomeHeaderTitle();
    }
}

Routine HomeSceneCommon::Resume(ParamArgumentsPtr args) {
    const Ref<HomeCommon> common = HomeCommon::Instance();
    common->DisableCmnMenu();
    if (_pausedHeaderTitle) {
        // The exchange empties the stored title, so a later Resume without a new Pause leaves the
        // header alone.
        common->HomeCommonHeader()->SetHomeHeaderTitle(*std::exchange(_pausedHeaderTitle, std::nullopt));
    }
    co_await GameSceneCommon::Resume(args);
}

bool HomeSceneCommon::IsAtHome() {
    return GameSceneManager::Instance()->CurrentSceneID() == SceneID::Home;
}

bool HomeSceneCommon::OnBackButtonRecever() {
    const Ref<HomeCommon> common = HomeCommon::Instance();
    if (IsAtHome()) {
        MainDialogs::OpenDialogYN("", "タイトルに戻りますか?", false, [](bool yes) {
            if (yes) {
                GameSceneManager::Instance()->MoveNextScene(SceneID::PreTitle);
            }
        });
    } else if (!common || common->FooterMenu()->IsPlaying()) {
        return false;
    } else if (common->CmnMenuVisible()) {
        common->DisableCmnMenu();
    } else {
        GoBack();
    }
    return true;
}

void HomeSceneCommon::GoBack() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // A screen that does not implement the interface gives null here and is left directly.
    const auto screen = scenes->CurrentScene().As<HomeSceneBackButtonInteraptModule>();
    if (screen && screen->InteraptBackButton()) {
        return;
    }
    if (scenes->CurrentOnly()) {
        scenes->MoveOverlapScene(SceneID::Home);
    } else {
        scenes->MovePreOverlapScene();
    }
}

} // namespace Tamsel::Home
