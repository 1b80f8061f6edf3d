/*
 * Holds a node's own layout settings and applies its size limits; each setter also queues the node
 * for layout.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(LayoutElement) {
    FIELDS(_ignoreLayout, _flex, _minSize, _maxSize);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    WhenFieldsChanged();
}

void LayoutElement::SetFlex(float flex) {
    _flex = flex;
    WhenFieldsChanged();
}

void LayoutElement::SetLimits(Vec2 minSize, Vec2 maxSize) {
    _minSize = minSize;
    _maxSize = maxSize;
    WhenFieldsChanged();
}

float LayoutElement::Limit(float size, Axis axis) const {
    // Without a greatest size the size is its own upper bound: 200 with a least size of 50 stays
    // 200.
    return Math::Clamp(size, _minSize[axis], _maxSize[axis] > 0 ? _maxSize[axis] : size);
}

} // namespace Engine
