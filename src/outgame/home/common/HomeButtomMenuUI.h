#pragma once

#include "app/scene/SceneID.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Shop {
class ShopListContents;
} // namespace Tamsel::Shop

namespace Tamsel::Home::CommonMenu {

/// The footer: the bar that leads from one out-game screen to another. While it slides it ignores requests to move.
class HomeButtomMenuUI : public AnimatorCtrl {
    DESCRIBED(HomeButtomMenuUI, AnimatorCtrl);

public:
    /// Shows the buttons that suit the current screen.
    void Shaping();

    void Enable() { Switch(true, Pace::Animated); }
    void Disable() { Switch(false, Pace::Animated); }
    void EnableLastFrame() { Switch(true, Pace::AtOnce); }
    void DisableLastFrame() { Switch(false, Pace::AtOnce); }
    void EnableMenuButton();
    void DisableMenuButton();
    void FrameIn() { PlayFrame("FrameIn"); }
    void FrameOut() { PlayFrame("FrameOut"); }

    /// Pushes a screen over home; from anywhere else it replaces the stack.
    static void OverlapScene(SceneID id);
    void OpenShopWindow();

    /// With whether the footer was shown before the tap.
    Action<bool> OnMenuClicked;

private:
    enum class Pace { Animated, AtOnce };

    void WhenCreated() override;
    void Switch(bool shown, Pace pace);
    void PlayBusy(const std::string& state);
    void PlayFrame(const std::string& state);
    bool CanLeave() const;
    void OnHome();
    void OnBack();

    UIButtonCtrl _menu;
    UIButtonCtrl _map;
    UIButtonCtrl _world;
    UIButtonCtrl _multi;
    UIButtonCtrl _charaChangeBtn;
    Ref<Shop::ShopListContents> _shopListContents;
    UIButtonCtrl _back;
    UIButtonCtrl _home;
    UIButtonCtrl _party;
    UIButtonCtrl _inventory;
    UIButtonCtrl _gacha;
    UIButtonCtrl _shop;
    Ref<AnimatorCtrl> _footerBGAnimator;
    bool _menuEnabled = false;
    bool _isMenuBusy = false;
};

/// Lights a button of the footer while its screen is the current one.
class FooterTabLight : public Component {
    DESCRIBED(FooterTabLight, Component);

    void EachLateFrame() override;

    SceneID _scene = SceneID::None;
    Ref<Node> _light;
};

} // namespace Tamsel::Home::CommonMenu
