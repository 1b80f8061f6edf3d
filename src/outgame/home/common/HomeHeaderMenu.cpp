/*
 * Picks the header's animation by screen: at home, showing plays "OffLoop" and hiding plays
 * nothing, while elsewhere they play "On" and "Off".
 */
#include "outgame/home/common/HomeHeaderMenu.h"

#include "engine/reflect/Describe.h"
#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel::Home::CommonMenu {

DESCRIBE(HomeHeaderMenu) {
    type.States({"On", "Off", "OffLoop", "FrameIn", "FrameOut"});
}

void HomeHeaderMenu::FadeIn() {
    Play(HomeSceneCommon::IsAtHome() ? "OffLoop" : "On");
}

void HomeHeaderMenu::Disable() {
    if (!HomeSceneCommon::IsAtHome()) {
        Play("Off");
    }
}

} // namespace Tamsel::Home::CommonMenu
