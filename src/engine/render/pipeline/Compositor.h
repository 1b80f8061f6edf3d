#pragma once

#include "engine/render/pipeline/Batcher.h"

namespace Engine {

class Camera;
class Renderer;

/// What one picture took.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running game on a device: the cameras with targets, those of the screen, then the overlays. It may outlive
/// a Runtime. Once a screen has been drawn, drawing it again allocates nothing.
class Compositor {
public:
    explicit Compositor(GraphicsDevice& device) : _device(device), _textures(device), _batcher(_textures) {}

    /// `viewport` is the part of the device's screen that the game's screen is scaled into.
    DrawStats Draw(const PixelRect& viewport);

    TextureHoldings Holdings(bool listed = false) const { return _textures.Holdings(listed); }
    void SetLetsGoOfHeldPixels(bool letsGo) { _textures.SetLetsGoOfHeldPixels(letsGo); }

private:
    void DrawPasses(const PixelRect& viewport);
    void DrawCamera(const Camera& camera, const PixelRect& viewport);
    void DrawRenderers(const Camera* camera);
    void DrawPostEffect(const Material& material, Pass pass);
    const Texture& CaptureTexture(Vec2i size);

    GraphicsDevice& _device;
    TextureStore _textures;
    Batcher _batcher;
    std::vector<Renderer*> _renderers;
    std::vector<std::shared_ptr<Texture>> _captures;
};

} // namespace Engine
