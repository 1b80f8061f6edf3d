/*
 * Drives the footer bar: its buttons open scenes or the shop window, and its slides are guarded by
 * a busy flag. Switch and the menu button animations start only while the flag is clear; PlayBusy
 * sets it and the end of the animation clears it. Home and back also wait for it, while the other
 * buttons work during a slide. FooterTabLight stands apart and only follows the current scene.
 */
#include "outgame/home/common/HomeButtomMenuUI.h"

#include "app/main/MainServices.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "outgame/gacha_shop/shop/ShopListContents.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "ui/windows/CommonInfoWindow.h"

namespace Tamsel::Home::CommonMenu {

DESCRIBE(HomeButtomMenuUI) {
    FIELDS(_menu, _map, _world, _multi, _back, _home, _party, _inventory, _gacha, _shop, _footerBGAnimator);
    OPTIONAL_FIELDS(_charaChangeBtn, _shopListContents);
    type.States({"On", "Off", "MenuOn", "MenuOff", "FrameIn", "FrameOut"});
    type.States("_footerBGAnimator", {"In", "Out"});
}

void HomeButtomMenuUI::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    // Only reports the tap; the footer does not switch itself here.
    _menu.SetListener(Bind(this, [this] { OnMenuClicked(_menuEnabled); }));
    _party.SetListener([] { OverlapScene(SceneID::Party); });
    _inventory.SetListener([] { OverlapScene(SceneID::Inventory); });
    _map.SetListener([] { OverlapScene(SceneID::Map); });
    _world.SetListener([] { OverlapScene(SceneID::EventMap); });
    _gacha.SetListener([] { OverlapScene(SceneID::Gacha); });
    _multi.SetListener([] { OverlapScene(SceneID::MultiList); });
    _shop.SetListener(Bind(this, &HomeButtomMenuUI::OpenShopWindow));
    _home.SetListener(Bind(this, &HomeButtomMenuUI::OnHome));
    _back.SetListener(Bind(this, &HomeButtomMenuUI::OnBack));
}

void HomeButtomMenuUI::Shaping() {
    _back.SetActive(!HomeSceneCommon::IsAtHome());
    _charaChangeBtn.SetActive(false);
    _home.SetActive(true);
}

void HomeButtomMenuUI::Switch(bool shown, Pace pace) {
    // The order matters: while busy, the exchange is not reached, so a refused request leaves
    // _menuEnabled as it was. Otherwise the new value is stored and compared with the old one, and
    // asking for the state already held plays nothing.
    if (_isMenuBusy || std::exchange(_menuEnabled, shown) == shown) {
        return;
    }
    const std::string state = shown ? "On" : "Off";
    const std::string background = shown ? "In" : "Out";
    pace == Pace::Animated ? PlayBusy(state) : SetLastFrame(state);
    // The background is left alone at home and moves with the bar on other screens.
    if (!HomeSceneCommon::IsAtHome()) {
        pace == Pace::Animated ? _footerBGAnimator->Play(background) : _footerBGAnimator->SetLastFrame(background);
    }
}

void HomeButtomMenuUI::EnableMenuButton() {
    if (!_isMenuBusy) {
        PlayBusy("MenuOn");
    }
}

void HomeButtomMenuUI::DisableMenuButton() {
    if (!_isMenuBusy) {
        PlayBusy("MenuOff");
    }
}

void HomeButtomMenuUI::PlayBusy(const std::string& state) {
    Play(state);
    // Taken from the animator and not simply set to true, so a state that does not start playing
    // cannot lock the footer.
    _isMenuBusy = IsPlaying();
    OnAnimationEnd().Set(Bind(this, [this] { _isMenuBusy = false; }));
}

void HomeButtomMenuUI::PlayFrame(const std::string& state) {
    // This play drops the end handler that would have cleared the flag.
    _isMenuBusy = false;
    Play(state);
}

void HomeButtomMenuUI::OverlapScene(SceneID id) {
    if (HomeSceneCommon::IsAtHome()) {
        GameSceneManager::Instance()->MoveNextOverlapScene(id);
    } else {
        GameSceneManager::Instance()->MoveOverlapScene(id);
    }
}

void HomeButtomMenuUI::OpenShopWindow() {
    // Needs both the shared window and the optional shop contents; if either is missing, the tap
    // does nothing.
    if (const Ref<CommonInfoWindow> window = MainServices::InfoWnd(); window && _shopListContents) {
        window->OpenStandaloneWindow("", _shopListContents);
    }
}

bool HomeButtomMenuUI::CanLeave() const {
    return !_isMenuBusy && !HomeSceneCommon::IsAtHome();
}

void HomeButtomMenuUI::OnHome() {
    if (CanLeave()) {
        // Comes before the move: sliding a shown footer out makes it busy, so a second tap
        // meanwhile is refused by CanLeave.
        Disable();
        OverlapScene(SceneID::Home);
    }
}

void HomeButtomMenuUI::OnBack() {
    if (CanLeave()) {
        HomeSceneCommon::GoBack();
    }
}

DESCRIBE(FooterTabLight) {
    FIELDS(_scene, _light);
}

void FooterTabLight::EachLateFrame() {
    // Compared anew every frame, so the light follows a scene change without being told of it.
    _light->SetActive(GameSceneManager::Instance()->CurrentSceneID() == _scene);
}

} // namespace Tamsel::Home::CommonMenu
