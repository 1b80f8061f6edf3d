#pragma once

#include "engine/text/TextStyle.h"

#include <span>
#include <vector>

namespace Engine {

class Texture;

/// One glyph of a shaped run. Lengths are in ems, so shaping does not depend on the size.
struct ShapedGlyph {
    uint32_t id;

    /// The index of its first character.
    uint32_t cluster;
    float advance;
    Vec2 offset;
};

/// A glyph in white, for one size on screen.
struct GlyphImage {
    /// Null for a blank.
    std::shared_ptr<const Texture> texture;

    /// In ems from the pen.
    Rect rect;
};

/// One font file: shapes with HarfBuzz and rasterises with FreeType. Main thread only.
class Typeface {
public:
    /// Opens the file on first use. Throws when it is not installed.
    static Typeface& Of(Font font);

    explicit Typeface(Font font);
    ~Typeface();

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    /// The glyph at `pixelSize` to the em, grown on all sides by `outlinePixels`. Cached.
    GlyphImage Rasterise(uint32_t glyph, float pixelSize, float outlinePixels);

    /// Forgets, in every typeface opened, the cached images that no text holds any more, so that their pixels go.
    static void LetGoOfUnusedImages();

private:
    struct Handles;

    void TakeFromFallback(char32_t character, ShapedGlyph& glyph) const;

    std::unique_ptr<Handles> _handles;
    Font _font;
    std::unordered_map<uint64_t, GlyphImage> _images;
};

} // namespace Engine
