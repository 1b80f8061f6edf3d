/*
 * Builds one stencil material at start, for writing or for reading, and hands it to whichever of
 * the two graphics are set.
 */
#include "util/display/CreateStencil.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"

namespace Tamsel {

DESCRIBE(CreateStencil) {
    OPTIONAL_FIELDS(_image, _rawImage);
    FIELDS(_minAlpha, _maxAlpha, _readOrWrite, _stencilOp, _stencil);
}

void CreateStencil::WhenStarted() {
    std::shared_ptr<Material> material;
    if (_readOrWrite == eReadOrWrite::Write) {
        material = Material::Create("UI/WriteStencil");
        // The operation and the alpha limits are set for the writing material alone; the reading
        // one gets just the reference number below.
        material->SetFloat("_StencilOp", static_cast<float>(_stencilOp));
        material->SetFloat("_MinAlpha", _minAlpha);
        material->SetFloat("_MaxAlpha", _maxAlpha);
    } else if (_readOrWrite == eReadOrWrite::Read) {
        material = Material::Create("UI/DefaultStencil");
    } else {
        return;
    }
    material->SetFloat("_Stencil", static_cast<float>(_stencil));
    // Both graphics share the same material object, so a later change to it shows in both.
    if (_image) {
        _image->SetMaterial(material);
    }
    if (_rawImage) {
        _rawImage->SetMaterial(material);
    }
}

} // namespace Tamsel
