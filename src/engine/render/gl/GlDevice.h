#pragma once

#include "engine/render/pipeline/GraphicsDevice.h"

#include <memory>

namespace Engine {

/// Draws with the OpenGL ES 3 context that is current, which must stay so for the device's life. The context's
/// framebuffer needs 8 bits of stencil. Throws when a shader does not compile.
std::unique_ptr<GraphicsDevice> MakeGlDevice();

} // namespace Engine
