#include "app/main/BackButtonCtrl.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/TutorialGuides.h"
#include "engine/input/Input.h"
#include "platform/publisher/PageWindow.h"
#include "sound/SeManager.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel {
namespace {

bool DeliverBackKey() {
    if (TutorialGuides::Get().IsPlaying()) {
        // The guide leads; the key neither goes back nor asks to quit.
        return true;
    }
    const Ref<IGameSceneBase> screen = GameSceneManager::Instance()->CurrentScene();
    const bool isTaken = OverlapWindowCtrl::Busy() ? OverlapWindowCtrl::Current()->OnBackButton()
                                                   : screen && screen->OnBackButtonRecever();
    // The key is heard as every way back is, with the common cancel; a close button that it presses says the same
    // in the same moment, which is heard once.
    if (isTaken) {
        SeManager::Instance()->PlayCommon(SoundAssets::SE::SE048);
    }
    return isTaken;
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
    } else if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
               // A move that waits only on its first-time tips has its screen up: the key goes to the tips.
               main->NowSceneLoading() || (scenes->Busy() && !scenes->WaitsOnTips())) {
        main->ShowError("シーンの読み込み中は使用できません");
    } else if (!DeliverBackKey()) {
        main->ShowError("現在この操作は行えません");
    }
}

} // namespace Tamsel
