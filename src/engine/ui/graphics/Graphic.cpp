/*
 * Resolves the tint and material of a graphic before its Draw, which is skipped when the combined
 * alpha is zero.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

DESCRIBE(Graphic) {
    FIELDS(_color, _raycastTarget, _hitMargin);
    OPTIONAL_FIELDS(_material);
}

DESCRIBE(HitArea) {}

// A margin of 10 turns a rectangle of 100 by 40 into 120 by 60.
Rect Graphic::HitRect() const {
    const Rect rect = Owner().LocalRect();
    return Rect::FromCorners(rect.Min() - _hitMargin, rect.Max() + _hitMargin);
}

void Graphic::Paint(DrawList& list, Color tint, const Material* fallbackMaterial) {
    tint = tint * _stateTint * DrawTint();
    if (tint.a > 0) {
        list.SetMaterial(_material ? _material.get() : fallbackMaterial);
        list.SetTint(tint);
        Draw(list);
    }
}

} // namespace Engine
