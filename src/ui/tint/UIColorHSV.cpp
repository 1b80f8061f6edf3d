/*
 * Tints graphics through a material that one component owns. The material is made on first
 * request, handed to the graphics when the component is created, and recoloured in place later, so
 * a new tint needs no second walk over the nodes. The recursive variant hands it to the branch
 * below, where markers stop it.
 */
#include "ui/tint/UIColorHSV.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tamsel {

namespace {

void Dress(const Node& node, const std::shared_ptr<Material>& material) {
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>()) {
        graphic->SetMaterial(material);
    }
}

void DressBranch(const Node& node, const std::shared_ptr<Material>& material) {
    for (const Ref<Graphic>& graphic : node.GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->SetMaterial(material);
    }
}

// A marked child is skipped, yet the walk goes on below it unless its flag is set. With the flag
// false, an unmarked grandchild still gets the material; with it true, nothing under the child is
// visited.
void DressUnmarkedChildren(const Node& node, const std::shared_ptr<Material>& material) {
    for (const auto& child : node.OwnedChildren()) {
        const Ref<UIIgnoreHSV> marker = child->GetComponent<UIIgnoreHSV>();
        if (!marker) {
            Dress(*child, material);
        }
        if (!marker || !marker->IsApplyToChildren) {
            DressUnmarkedChildren(*child, material);
        }
    }
}

} // namespace

DESCRIBE(UIColorHSV) {
    FIELDS(_hsv);
    METHODS(SetDefault, SetGrayOut, SetDark, SetWhiteOut, SetShine, SetMaterialColor);
}

DESCRIBE(UIRecursiveHSV) {
    METHODS(ApplyMaterialInChildren);
}

DESCRIBE(UIIgnoreHSV) {
    FIELDS(IsApplyToChildren);
}

void UIColorHSV::SetHSV(HSV hsv) {
    _hsv = hsv;
    SetMaterialColor();
}

void UIColorHSV::SetMaterialColor() {
    HSVSharedMaterial::Apply(_hsv, material());
}

const std::shared_ptr<Material>& UIColorHSV::material() {
    if (!_material) {
        // Starts from the default tint, not from `_hsv`, which SetMaterialColor brings in.
        _material = HSVSharedMaterial::CreateMaterial(HSV::Default);
    }
    return _material;
}

void UIColorHSV::WhenCreated() {
    Dress(Owner(), material());
}

void UIRecursiveHSV::ApplyMaterialInChildren() {
    DressUnmarkedChildren(Owner(), material());
}

void UIRecursiveHSV::WhenCreated() {
    Super::WhenCreated();
    ApplyMaterialInChildren();
}

void UIIgnoreHSV::WhenCreated() {
    if (IsApplyToChildren) {
        DressBranch(Owner(), nullptr);
        return;
    }
    if (const auto tint = Owner().GetComponentInParent<UIRecursiveHSV>()) {
        DressBranch(Owner(), tint->GetMaterial());
    }
    // Comes last, so that the node ends without the material even if the branch pass has just
    // dressed it.
    Dress(Owner(), nullptr);
}

void UIIgnoreHSV::WhenDestroyed() {
    if (const auto tint = Owner().GetComponentInParent<UIRecursiveHSV>()) {
        DressBranch(Owner(), tint->GetMaterial());
    }
}

} // namespace Tamsel
