#pragma once

#include "engine/text/TextPlacement.h"
#include "engine/text/Typeface.h"

namespace Engine {

/// Draws a placed text, and keeps the glyph images for the size at which it last appeared. Once a screen has gone or
/// been left for another, the painters that have not drawn since let go of their images, and make them again when
/// they are next drawn: the texts of a screen that stays loaded, hidden beneath another, hold no pixels meanwhile. A
/// painter last drawn unseen, readied for what the game will show soon, keeps its images until it is drawn again or
/// goes: the screen that readied it may have been left since, as a loading screen is once its load is over. While it
/// is readied it keeps the images of every size that it was drawn at, as a text readied at rest and in the first frames
/// of its animation is, so that each size's letters are made before the game shows them.
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// In frames: how long after a screen has gone the texts that were not drawn since let go of their images, so
    /// that a screen that follows has drawn what it shares with the one before. As the texture store waits for its
    /// pictures.
    static constexpr int FramesToKeepAfterAScene = 10;

    /// The placement or the outline has changed.
    void Forget() {
        _images.clear();
        _readiedSizes.clear();
    }
    void Draw(const TextPlacement& placement, const TextStyle& style, DrawList& list);

    /// Every painter of the running game, and the moment to let go of their images. Only this file's.
    struct Watch;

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
    /// The images of the other sizes that it was readied at, since it was last drawn where it shows.
    std::vector<std::vector<Images>> _readiedSizes;
    float _rasterScale = 0;
    float _lastPixelsPerUnit = 0;
    int _lastFrame = -1;
    bool _isZooming = false;
    bool _wasReadied = false;
};

} // namespace Engine
