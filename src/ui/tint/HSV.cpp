/*
 * Holds one material for each preset tint and makes further ones on request. The accessors hand
 * out the stored pointers and not copies, so a caller can tell by comparing pointers whether a
 * graphic uses a preset.
 */
#include "ui/tint/HSV.h"

#include "engine/render/Material.h"

namespace Tamsel {

namespace HSVSharedMaterial {
namespace {

struct Presets {
    std::shared_ptr<Material> _default = CreateMaterial(HSV::Default);
    std::shared_ptr<Material> _shine = CreateMaterial(HSV::Shine);
    std::shared_ptr<Material> _gray = CreateMaterial(HSV::GrayOut);
    std::shared_ptr<Material> _dark = CreateMaterial(HSV::Dark);
    std::shared_ptr<Material> _white = CreateMaterial(HSV::WhiteOut);
};

PerRun<Presets> presets;

} // namespace

std::shared_ptr<Material> Default() {
    return presets->_default;
}

std::shared_ptr<Material> Shine() {
    return presets->_shine;
}

std::shared_ptr<Material> Gray() {
    return presets->_gray;
}

std::shared_ptr<Material> Dark() {
    return presets->_dark;
}

std::shared_ptr<Material> White() {
    return presets->_white;
}

// Each call makes a new material, so a caller who wants to share one has to keep it.
std::shared_ptr<Material> CreateMaterial(HSV hsv) {
    auto material = Material::Create("UI/DefaultHSV");
    Apply(hsv, material);
    return material;
}

// Changes the given material in place; on a preset, this would show wherever that preset is used.
void Apply(HSV hsv, const std::shared_ptr<Material>& material) {
    material->SetFloat("_HueShift", hsv.h);
    material->SetFloat("_Sat", hsv.s);
    material->SetFloat("_Val", hsv.v);
}

} // namespace HSVSharedMaterial

} // namespace Tamsel
