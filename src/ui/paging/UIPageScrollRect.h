#pragma once

#include "Prelude.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/controls/ScrollView.h"

namespace Tamsel {

/// A horizontal scroll view whose content's children are pages. It glides to the nearest one after a drag, and scales
/// each by its distance from the centre.
class UIPageScrollRect : public ScrollView {
    DESCRIBED(UIPageScrollRect, ScrollView);

public:
    /// A glide or a jump has ended on this page.
    Action<int> OnFinishMove;

    /// Glides to the page, unless it is on its way to one already.
    void OnTap(int index);
    /// Jumps to the page in the next frame.
    void ForceMovePosition(int index) { BeginCorrection(CorrectionType::ForceMove, index); }

    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    enum class CorrectionType { None, Swipe, Tap, ForceMove };

    void EachFrame() override;
    void WhenDisabled() override;
    bool IsBusy() const { return _onDrag || _correctionType != CorrectionType::None; }
    int CountPages();
    int NearestPage() const;
    void BeginCorrection(CorrectionType type, int page);
    void FinishCorrection();
    void ScalePages() const;

private:
    /// In normalized positions a second.
    float _correctionSpeed = 1;
    float _tapCorrectionSpeed = 3;
    Vec3 _centerScale{1};
    Vec3 _sideScale{1};

    bool _onDrag = false;
    CorrectionType _correctionType = CorrectionType::None;
    float _nextNormalizePosition = 0;
    int _childCount = 0;
};

/// Turns to the next page by itself when left alone, and jumps from the last to the first.
class UIAutoPageScrollRect : public UIPageScrollRect {
    DESCRIBED(UIAutoPageScrollRect, UIPageScrollRect);

    void EachFrame() override;

    float _autoCorrectionTime = 3;
    float _nowCorrectionTime = 0;
};

} // namespace Tamsel
