#include "app/main/BackButtonCtrl.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/input/Input.h"
#include "platform/publisher/PageWindow.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel {
namespace {

bool DeliverBackKey() {
    if (TutorialGuideManager::IsPlaying()) {
        // The guide leads; the key neither goes back nor asks to quit.
        return true;
    }
    if (OverlapWindowCtrl::Busy()) {
        return OverlapWindowCtrl::Current()->OnBackButton();
    }
    const Ref<IGameSceneBase> screen = GameSceneManager::Instance()->CurrentScene();
    return screen && screen->OnBackButtonRecever();
}

} // namespace

void BackButtonCtrl::EachFrame() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // While the game says something on its way elsewhere, the key goes nowhere and says nothing over it.
    if (!Input::BackPressed() || !main || main->HoldsInput() || VHA::PageWindow::DismissTopmost()) {
        return;
    }
    if (main->NowLoading()) {
        main->ShowError("通信中は使用できません");
    } else if (main->NowSceneLoading() || GameSceneManager::Instance()->Busy()) {
        main->ShowError("シーンの読み込み中は使用できません");
    } else if (!DeliverBackKey()) {
        main->ShowError("現在この操作は行えません");
    }
}

} // namespace Tamsel
