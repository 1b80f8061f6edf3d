#include "engine/text/TextPainter.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Readying.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/ScenesGone.h"

#include <unordered_set>

namespace Engine {
namespace {

using namespace Typesetting;

constexpr float ItalicSlant = 0.2f;

/// Scales within this share of each other count as the same.
constexpr float ScaleTolerance = 0.002f;

/// Sizes besides the last that a readied text keeps: its rest and the first frames of an animation.
constexpr size_t MostReadiedSizes = 3;

/// While a text zooms, its images serve from this share of their size up to the other.
constexpr float SmallestZoom = 0.5f;
constexpr float LargestZoom = 1.25f;

constexpr std::array<Vec2, 4> Corners = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

bool IsSameScale(float a, float b) {
    return std::abs(a - b) <= a * ScaleTolerance;
}

/// The colour of a letter at a height in ems.
Color FillColor(const LetterLook& look, const TextStyle& style, float height) {
    if (look.color) {
        return look.color->WithAlpha(look.color->a * style.color.a);
    }
    return style.gradient ? Math::Lerp(style.gradient->WithAlpha(style.gradient->a * style.color.a), style.color,
                                       height / CapitalHeight)
                          : style.color;
}

Color Faded(Color color, float alpha) {
    return color.WithAlpha(color.a * alpha);
}

void DrawSprite(const PlacedPiece& placed, float alpha, const CornerColors& tint, DrawList& list) {
    const Sprite& sprite = *placed.piece.sprite;
    const Vec2 size = sprite.Size() * (placed.size * SpriteHeight / sprite.Size().y);
    const Rect rect{placed.pen.x, placed.pen.y + (placed.size * CapitalHeight - size.y) / 2, size.x, size.y};
    list.AddQuad(
        sprite.GetTexture().get(), rect, sprite.Uv(),
        CornerColors{Faded(tint[0], alpha), Faded(tint[1], alpha), Faded(tint[2], alpha), Faded(tint[3], alpha)});
}

} // namespace

/// Every painter alive, and the moment to let go of what the texts of the screens that have gone hold.
struct TextPainter::Watch {
    Watch() {
        Runtime::At(Phase::Media).Add([this] { LetGoOfWhatScreensLeft(); });
    }

    void LetGoOfWhatScreensLeft() {
        const int frame = Time::FrameCount();
        if (const int gone = Scenes::GoneSoFar(); gone != scenesGone) {
            // Another screen that goes puts it off: what the screen before it drew may be drawn again meanwhile.
            scenesGone = gone;
            sceneWent = frame;
            letGoAt = frame + FramesToKeepAfterAScene;
        }
        if (letGoAt != frame) {
            return;
        }
        letGoAt.reset();
        bool letGo = false;
        for (TextPainter* painter : painters) {
            if (painter->_lastFrame < sceneWent && !painter->_wasReadied && !painter->_images.empty()) {
                painter->Forget();
                letGo = true;
            }
        }
        if (letGo) {
            Typeface::LetGoOfUnusedImages();
        }
    }

    std::unordered_set<TextPainter*> painters;
    int scenesGone = Scenes::GoneSoFar();
    int sceneWent = 0;
    std::optional<int> letGoAt;
};

namespace {

PerRun<TextPainter::Watch> watch;

} // namespace

// Painters are known only while the game runs; one made or destroyed outside it, or while it shuts down, has nothing
// to be let go of by a screen's move.
TextPainter::TextPainter() {
    if (!Runtime::IsShuttingDown()) {
        watch->painters.insert(this);
    }
}

TextPainter::~TextPainter() {
    if (!Runtime::IsShuttingDown()) {
        watch->painters.erase(this);
    }
}

void TextPainter::Draw(const TextPlacement& placement, const TextStyle& style, DrawList& list) {
    const float pixelsPerUnit = list.PixelsPerUnit();
    if (placement.pieces.empty() || !std::isnormal(pixelsPerUnit)) {
        return;
    }
    const float scale = ChooseRasterScale(pixelsPerUnit);
    _wasReadied = Readying::IsDrawingUnseen();
    if (!_wasReadied) {
        _readiedSizes.clear();
    }
    if (_images.empty() || !IsSameScale(scale, _rasterScale)) {
        if (_wasReadied && !_images.empty() && _readiedSizes.size() < MostReadiedSizes) {
            _readiedSizes.push_back(std::move(_images));
        }
        Rasterise(placement, style.outline, scale);
    }
    if (style.shadow != Vec2(0)) {
        DrawLayer(Layer::Shadow, placement, style, list);
    }
    if (style.outline > 0) {
        DrawLayer(Layer::Outline, placement, style, list);
    }
    DrawLayer(Layer::Fill, placement, style, list);
}

float TextPainter::ChooseRasterScale(float pixelsPerUnit) {
    // Drawn again in the same frame, by another pass or another picture of the screen, it zooms as it did in the first.
    const int frame = Time::FrameCount();
    const bool isZooming =
        frame == _lastFrame ? _isZooming : frame == _lastFrame + 1 && !IsSameScale(pixelsPerUnit, _lastPixelsPerUnit);
    // The readying's unseen drawing leaves what the painter last showed as it was: a text that shows still zooms on
    // from its last frame shown, and one that is only readied is rasterised at each size as its first frame shown
    // will be, rather than at a zoom's shared sizes.
    if (!Readying::IsDrawingUnseen()) {
        if (frame != _lastFrame) {
            _lastPixelsPerUnit = pixelsPerUnit;
        }
        _isZooming = isZooming;
        _lastFrame = frame;
    }
    if (!isZooming) {
        return pixelsPerUnit;
    }
    // An animation must not rasterise every frame: it makes do with a few sizes that all texts share.
    if (pixelsPerUnit >= _rasterScale * SmallestZoom && pixelsPerUnit <= _rasterScale * LargestZoom) {
        return _rasterScale;
    }
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * 2) / 2);
}

void TextPainter::Rasterise(const TextPlacement& placement, float outline, float scale) {
    _rasterScale = scale;
    _images.clear();
    for (const PlacedPiece& placed : placement.pieces) {
        Images& images = _images.emplace_back();
        if (!placed.piece.sprite) {
            Typeface& face = Typeface::Of(placed.piece.look.font);
            images.fill = face.Rasterise(placed.piece.glyph, placed.size * scale, 0);
            images.outline = face.Rasterise(placed.piece.glyph, placed.size * scale, outline * placement.scale * scale);
        }
    }
}

void TextPainter::DrawLayer(Layer layer, const TextPlacement& placement, const TextStyle& style, DrawList& list) const {
    const Vec2 shift = layer == Layer::Shadow ? style.shadow : Vec2(0);
    const Color backColor = Faded(layer == Layer::Shadow ? style.shadowColor : style.outlineColor, style.color.a);
    float baseline = std::numeric_limits<float>::quiet_NaN();
    float row = 0;
    for (size_t index = 0; index < _images.size(); ++index) {
        const PlacedPiece& placed = placement.pieces[index];
        const LetterLook& look = placed.piece.look;
        const CornerColors& tint = placement.characters[placed.piece.source].tint;
        const GlyphImage& image = layer == Layer::Fill ? _images[index].fill : _images[index].outline;
        if (placed.piece.sprite && layer == Layer::Fill) {
            DrawSprite(placed, FillColor(look, style, 0).a, tint, list);
        }
        if (!image.texture) {
            continue;
        }
        if (std::exchange(baseline, placed.pen.y) != placed.pen.y) {
            row = _isZooming ? baseline + shift.y : list.SnapToPixelRow(baseline + shift.y);
        }
        std::array<Vertex, 4> quad;
        for (size_t corner = 0; corner < quad.size(); ++corner) {
            const Vec2& uv = Corners[corner];
            const float y = image.rect.y + uv.y * image.rect.height;
            const float x = image.rect.x + uv.x * image.rect.width + (look.italic ? y * ItalicSlant : 0);
            const Color color = layer == Layer::Fill ? FillColor(look, style, y) : backColor;
            quad[corner] = {
                {placed.pen.x + shift.x + x * placed.size, row + y * placed.size, 0}, uv, color * tint[corner]};
        }
        list.AddQuad(image.texture.get(), quad);
    }
}

} // namespace Engine
