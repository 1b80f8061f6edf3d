#pragma once

#include "Prelude.h"
#include "engine/render/Shader.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Tamsel {

/// Gives graphics a material that marks the pixels they draw, or one that draws only on marked pixels.
class CreateStencil final : public Component {
    DESCRIBED(CreateStencil, Component);

public:
    NESTED_ENUM(eReadOrWrite, int32_t, Read, Write);

private:
    void WhenStarted() override;

    Ref<Image> _image;
    Ref<RawImage> _rawImage;
    float _minAlpha = 0;
    float _maxAlpha = 1;
    eReadOrWrite _readOrWrite = eReadOrWrite::Read;
    StencilOp _stencilOp = StencilOp::Keep;
    int _stencil = 0;
};

} // namespace Tamsel
