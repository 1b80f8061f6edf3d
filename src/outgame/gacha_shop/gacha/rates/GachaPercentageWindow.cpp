/*
 * Starts the window at the top of its list each time it is enabled and passes taps, or the overlap
 * window's call, on to OnTapArea.
 */
#include "outgame/gacha_shop/gacha/rates/GachaPercentageWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel::Gacha {

DESCRIBE(GachaPercentageWindow) {
    FIELDS(_boxScrollRect, _uiParentAnchor, _rarityAreaPrefab, _probabilityAreaPrefab, _captionAreaPrefab, _tapArea);
    type.States({"In", "Out", "OutLoop"});
}

void GachaPercentageWindow::WhenEnabled() {
    AnimatorCtrl::WhenEnabled();
    StartRoutine(ScrollToTop());
    _tapArea.SetListener(Bind(this, &GachaPercentageWindow::Tapped));
    OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this), [self = Ref(this)] {
        // The lambda may be called after the window is gone, so the reference is checked first.
        if (self) {
            self->Tapped();
        }
        return true;
    });
}

void GachaPercentageWindow::WhenDisabled() {
    AnimatorCtrl::WhenDisabled();
    _tapArea.SetListener(nullptr);
}

Routine GachaPercentageWindow::ScrollToTop() {
    // Waits a frame, so the position is set after the frame in which the window was enabled.
    co_await NextFrame();
    _boxScrollRect->SetNormalizedPosition({0, 1});
}

void GachaPercentageWindow::Tapped() const {
    if (OnTapArea) {
        OnTapArea();
    }
}

} // namespace Tamsel::Gacha
