/*
 * Declares a component that plays two parts: a gallery page whose methods each open a window, and
 * the setter that fills the common window opened by ShowInfo. The public methods are the setter's
 * side, the private ones the page's, and _isPlaying links the buttons made in Make to what Playing
 * tells the window.
 */
#pragma once

#include "ui/windows/ICmnWndSetter.h"
#include "ui/windows/units/CmnABImageDisp.h"
#include "ui/windows/units/CmnButtons.h"
#include "ui/windows/units/CmnItemDetail.h"
#include "ui/windows/units/CmnItemIconsDisp.h"
#include "ui/windows/units/CmnLevelSelecter.h"
#include "ui/windows/units/CmnText.h"
#include "ui/windows/units/CmnUseCoineDisp.h"

namespace Tamsel {

/// Opens the dialogs, common windows and notices for the gallery, and shows how they were answered.
class WindowGallery : public Component, public ICmnWndSetter {
    DESCRIBED(WindowGallery, Component);

public:
    std::string Title() const override { return "Light the lanterns"; }
    bool Closable() const override { return true; }
    void Make(const Ref<Component>& owner, const Ref<Node>& anchor) override;
    // True from Make until a button other than "Ask" is chosen; Dispose does not change it.
    bool Playing() const override { return _isPlaying; }
    void Dispose() override;

private:
    void ShowConfirm();
    void ShowNotice();
    void ShowDetailed();
    void ShowInput();
    void ShowMessage();
    void ShowMissions();
    void ShowInfo();
    void ShowRewardMessage();
    void ShowRewards();
    void ShowMissionRewards();
    void ShowFirstClear();
    void ShowIllustration();
    void ShowReview();
    void ShowItemUnits();
    void ShowBanner(const std::string& name);

    Action<bool> Reporter();

    Ref<Text> _status;
    Ref<Text> _playerName;
    // This control and the four after it get their content in Make and give it up in Dispose.
    CmnItemDetailCtrl _item;
    CmnTextCtrl _prompt;
    CmnUseCoineDispCtrl _cost;
    CmnLevelSelecterCtrl _quantity;
    CmnButtonsCtrl _buttons;
    Ref<CmnItemIconsDisp> _itemUnits;
    Ref<CmnABImageDisp> _banner;
    bool _isPlaying = false;
};

} // namespace Tamsel
