/*
 * Moves the view towards a target kept as a normalized position, where 0 is the first page and 1
 * the last. A tap, the end of a drag or a forced move sets the target through BeginCorrection,
 * EachFrame advances to it, and FinishCorrection lands on it and reports the page. The automatic
 * variant uses the same steps when its timer runs out.
 */
#include "ui/paging/UIPageScrollRect.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UIPageScrollRect) {
    FIELDS(_correctionSpeed, _tapCorrectionSpeed, _centerScale, _sideScale);
    METHODS(OnTap, ForceMovePosition);
}

DESCRIBE(UIAutoPageScrollRect) {
    FIELDS(_autoCorrectionTime);
}

void UIPageScrollRect::OnTap(int index) {
    if (_correctionType == CorrectionType::None) {
        BeginCorrection(CorrectionType::Tap, index);
    }
}

void UIPageScrollRect::OnDrag(PointerEvent& event) {
    Super::OnDrag(event);
    ScalePages();
    _onDrag = true;
}

void UIPageScrollRect::OnEndDrag(PointerEvent& event) {
    _onDrag = false;
    // Also during a glide: a view that never hears of the release would wait for that finger for good.
    Super::OnEndDrag(event);
    if (_correctionType == CorrectionType::None) {
        CountPages();
        BeginCorrection(CorrectionType::Swipe, NearestPage());
    }
}

void UIPageScrollRect::EachFrame() {
    if (_correctionType == CorrectionType::None) {
        return;
    }
    const float position = HorizontalNormalizedPosition();
    const float step =
        (_correctionType == CorrectionType::Tap ? _tapCorrectionSpeed : _correctionSpeed) * Time::Delta();
    if (_correctionType == CorrectionType::ForceMove || std::abs(_nextNormalizePosition - position) <= step) {
        FinishCorrection();
    } else {
        SetHorizontalNormalizedPosition(Math::MoveTowards(position, _nextNormalizePosition, step));
    }
    ScalePages();
}

void UIPageScrollRect::WhenDisabled() {
    Super::WhenDisabled();
    // The release may not arrive once disabled, and a flag left set would keep IsBusy true and
    // hold up automatic turning.
    _onDrag = false;
}

int UIPageScrollRect::CountPages() {
    return _childCount = Content()->ChildCount();
}

int UIPageScrollRect::NearestPage() const {
    const int last = std::max(_childCount - 1, 0);
    // Of 5 pages, 0.6 gives 2.4 and so page 2. The clamp covers positions outside 0 to 1, such as
    // 1.2, which rounds to 5 and becomes 4.
    return Math::Clamp(Math::RoundToInt(HorizontalNormalizedPosition() * static_cast<float>(last)), 0, last);
}

void UIPageScrollRect::BeginCorrection(CorrectionType type, int page) {
    const int last = CountPages() - 1;
    // Page 2 of 5 lies at 2/4 = 0.5. A single page would divide by zero, so the view stays where
    // it is.
    _nextNormalizePosition =
        last > 0 ? static_cast<float>(page) / static_cast<float>(last) : HorizontalNormalizedPosition();
    _correctionType = type;
}

void UIPageScrollRect::FinishCorrection() {
    SetHorizontalNormalizedPosition(_nextNormalizePosition);
    StopMovement();
    // Cleared before the event, so that a handler can start the next move.
    _correctionType = CorrectionType::None;
    OnFinishMove(NearestPage());
}

void UIPageScrollRect::ScalePages() const {
    const float centre = static_cast<float>(_childCount - 1) * HorizontalNormalizedPosition();
    for (int index = 0; const auto& page : Content()->OwnedChildren()) {
        page->SetLocalScale(Math::Lerp(_centerScale, _sideScale, std::abs(centre - static_cast<float>(index++))));
    }
}

void UIAutoPageScrollRect::EachFrame() {
    Super::EachFrame();
    if (IsBusy()) {
        _nowCorrectionTime = 0;
        return;
    }
    const int pages = CountPages();
    if (pages <= 1) {
        return;
    }
    if (_nowCorrectionTime < _autoCorrectionTime) {
        _nowCorrectionTime += Time::Delta();
        return;
    }
    _nowCorrectionTime = 0;
    const int next = (NearestPage() + 1) % pages;
    BeginCorrection(CorrectionType::Swipe, next);
    // Wrapping to the first page jumps rather than gliding back. The base has already run this
    // frame and does nothing once the correction is over, so the pages are scaled here.
    if (next == 0) {
        FinishCorrection();
        ScalePages();
    }
}

} // namespace Tamsel
