/*
 * Fills the bar's own hit points to 100 of 100 and then joins them to the inherited gauge.
 */
#include "devtools/gallery/GalleryHPBar.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

namespace {

constexpr int FullHP = 100;

} // namespace

DESCRIBE(GalleryHPBar) {
    FIELDS(_label);
    METHODS(Change);
}

void GalleryHPBar::WhenCreated() {
    _hp.SetMax(FullHP);
    _hp.SetValue(FullHP);
    JointHPScore(_hp);
    SetHP(_hp);
}

} // namespace Tamsel
