/*
 * Turns a closing range into the inverse _Blend of a cutout material, and switches the graphic off
 * while nothing is covered.
 */
#include "util/display/FadeOut.h"

#include "engine/reflect/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Tamsel {

DESCRIBE(FadeOut) {
    FIELDS(cutoutRange, _cutout);
    OPTIONAL_FIELDS(_texture);
}

void FadeOut::SetRange(float range) {
    cutoutRange = range;
    // A range of 0.25 gives a _Blend of 0.75; at 0 the graphic is also disabled.
    FadeMaterial().SetFloat("_Blend", 1 - range);
    SetEnabled(range > 0);
}

void FadeOut::WhenStarted() {
    FadeMaterial().SetMainTexture(_texture);
    FadeMaterial().SetTexture("_Texture2", _cutout);
}

void FadeOut::Draw(DrawList& list) {
    list.AddQuad(_texture.get(), Owner().LocalRect(), Sprite::WholeTexture, Color::White);
}

Material& FadeOut::FadeMaterial() {
    // Created on demand, because SetRange may need the material before WhenStarted has run.
    if (!GetMaterial()) {
        SetMaterial(Material::Create("UI/CutoutFade"));
        GetMaterial()->SetFloat("_Blend", 1 - cutoutRange);
    }
    return *GetMaterial();
}

} // namespace Tamsel
