#pragma once

#include "engine/text/TextPlacement.h"
#include "engine/text/Typeface.h"

namespace Engine {

/// Draws a placed text, and keeps the glyph images for the size at which it last appeared.
class TextPainter {
public:
    /// The placement or the outline has changed.
    void Forget() { _images.clear(); }
    void Draw(const TextPlacement& placement, const TextStyle& style, DrawList& list);

private:
    enum class Layer { Shadow, Outline, Fill };

    struct Images {
        GlyphImage fill;
        GlyphImage outline;
    };

    float ChooseRasterScale(float pixelsPerUnit);
    void Rasterise(const TextPlacement& placement, float outline, float scale);
    void DrawLayer(Layer layer, const TextPlacement& placement, const TextStyle& style, DrawList& list) const;

    std::vector<Images> _images;
    float _rasterScale = 0;
    float _lastPixelsPerUnit = 0;
    int _lastFrame = -1;
    bool _isZooming = false;
};

} // namespace Engine
