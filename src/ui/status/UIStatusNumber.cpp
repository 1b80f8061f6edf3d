/*
 * Writes a status value into a text and sets a second value against it in one of two styles. One
 * fills a separate text under an anchor that is hidden between comparisons; the other overwrites
 * the value's own text and tints it. Init stores the value that StartComparison measures against,
 * so it has to come first, and it also ends a comparison still on show.
 */
#include "ui/status/UIStatusNumber.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/UiServices.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIStatusNumberBase) {
    OPTIONAL_FIELDS(_baseStatus);
}

void UIStatusNumberBase::Init(int st) {
    ComponentEx::SetText(_baseStatus, st);
}

Color UIStatusNumberBase::GetDispColor(bool up) const {
    return UiServices::StatusColor(up ? "Positive" : "Negative");
}

DESCRIBE(UIStatusNumber) {
    FIELDS(_newSTFormat);
    OPTIONAL_FIELDS(_upStatus, _upStatusAnchor);
}

void UIStatusNumber::Init(int st) {
    Super::Init(st);
    _status = st;
    EndDiff();
}

// Without a text for the new value nothing happens, and the anchor stays as it is.
void UIStatusNumber::StartComparison(int newSt) {
    if (!_upStatus) {
        return;
    }
    if (newSt == _status) {
        EndDiff();
        return;
    }
    ShowCompared(newSt);
    SetDispColor(GetDispColor(_status < newSt));
}

// The number shown is the gain itself, not a total, and it keeps the colour that the graphics
// already have.
void UIStatusNumber::SetDifference(int diff) {
    if (diff < 1) {
        EndDiff();
    } else {
        ShowCompared(diff);
    }
}

void UIStatusNumber::EndDiff() {
    ComponentEx::SetActiveSafe(_upStatusAnchor, false);
}

void UIStatusNumber::SetDispColor(Color color, const Ref<Node>& pos) {
    if (const Ref<Node> root = pos ? pos : _upStatusAnchor) {
        // Hidden graphics are included, so that they have the right colour once they are shown.
        for (const Ref<Graphic>& graphic : root->GetComponentsInChildren<Graphic>(Inactive::Include)) {
            graphic->SetColor(color);
        }
    }
}

void UIStatusNumber::ShowCompared(int value) {
    ComponentEx::SetText(_upStatus, Format(_newSTFormat, value));
    ComponentEx::SetActiveSafe(_upStatusAnchor, true);
}

DESCRIBE(UIStatusGauge) {
    FIELDS(Full);
    OPTIONAL_FIELDS(_gauge);
}

void UIStatusGauge::Init(int st) {
    Super::Init(st);
    if (_gauge) {
        // A Full below 1 leaves the bar empty and avoids a division by zero. The casts keep the
        // fraction: 50 of 200 fills 0.25, where integers would give 0.
        _gauge->SetFillAmount(Full < 1 ? 0 : static_cast<float>(st) / static_cast<float>(Full));
    }
}

DESCRIBE(UIStatusUpNumber) {
    FIELDS(_overrideColors);
    OPTIONAL_FIELDS(_arrow);
}

void UIStatusUpNumber::Init(int st) {
    Super::Init(st);
    _status = st;
    Clear();
}

void UIStatusUpNumber::StartComparison(int newSt) {
    if (!_baseStatus) {
        return;
    }
    if (newSt == _status) {
        EndDiff();
    } else {
        DispUpdate(newSt, _status < newSt);
    }
}

void UIStatusUpNumber::SetDifference(int diff) {
    DispUpdate(diff, diff > 0);
}

void UIStatusUpNumber::EndDiff() {
    // DispUpdate changes the text but not _status, so the value from Init is still there to be
    // written back.
    SetStatus(_status);
    Clear();
}

Color UIStatusUpNumber::GetDispColor(bool up) const {
    // The first entry for this direction wins; without one, the shared colour applies.
    const auto found = std::ranges::find(_overrideColors, up, &OverrideColor::StatusUp);
    return found == _overrideColors.end() ? Super::GetDispColor(up) : found->Color;
}

void UIStatusUpNumber::SetStatus(int value) {
    ComponentEx::SetText(_baseStatus, value);
}

void UIStatusUpNumber::DispUpdate(int num, bool up) {
    constexpr float HalfTurn = 180;
    if (!_baseStatus) {
        return;
    }
    Clear();
    SetStatus(num);
    const Color color = GetDispColor(up);
    if (!_baseColor) {
        // Has to be read before the tint below, and only once, so that Clear has the plain colour
        // to return to.
        _baseColor = _baseStatus->GetColor();
    }
    _baseStatus->SetColor(color);
    if (_arrow) {
        _arrow->Owner().SetActive(true);
        // One image serves both directions: half a turn around z flips it for a fall.
        _arrow->Owner().SetLocalEulerAngles({0, 0, up ? 0 : HalfTurn});
        _arrow->SetColor(color);
    }
}

void UIStatusUpNumber::Clear() {
    if (_baseStatus && _baseColor) {
        _baseStatus->SetColor(*_baseColor);
    }
    ComponentEx::SetActive(_arrow, false);
}

} // namespace Tamsel
