/*
 * On creation, optionally turns the canvas into a world canvas, then sets its scaler from the
 * reference and screen aspects. Either step is skipped when its component is absent.
 */
#include "util/camera/CanvasResolver.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Tamsel {

DESCRIBE(CanvasResolver) {
    FIELDS(changeWorldCamera, _matchWidthOrHeightType);
}

void CanvasResolver::WhenCreated() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && changeWorldCamera) {
        // It stays where its camera would have put it.
        canvas->FitToScreen();
        canvas->SetMode(CanvasMode::World);
    }
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    if (scaler && _matchWidthOrHeightType != MatchWidthOrHeightType::None) {
        const Vec2 reference = scaler->ReferenceResolution();
        const bool screenIsWider = reference.x / reference.y <= Screen::Size().x / Screen::Size().y;
        const bool showsAll = _matchWidthOrHeightType == MatchWidthOrHeightType::NotFillSpace;
        // For a 1920x1080 reference (1.78) on a 2400x1080 screen (2.22), NotFillSpace gives 1 and
        // FillSpace 0; on 1024x768 (1.33) the two swap. Equal aspects count as wider.
        scaler->SetMatch(screenIsWider == showsAll ? 1 : 0);
    }
}

} // namespace Tamsel
