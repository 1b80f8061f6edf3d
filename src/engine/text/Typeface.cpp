#include "engine/text/Typeface.h"

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Engine {
namespace {

constexpr size_t MostCachedImages = 6000;
constexpr float LargestPixelSize = 512;
constexpr float WidestOutline = 64;

/// Sizes are rounded to this fraction of a pixel.
constexpr float StepsPerPixel = 8;

/// From this size on, a glyph image already made at a size this share apart or less serves, drawn a hair larger or
/// smaller than it was made: a large title's first frames, which a window's frame times place a little apart from one
/// run to the next, take what was readied at rest and at its animation's start.
constexpr float NearSizesFrom = 128;
constexpr float NearSizeShare = 0.0025f;

/// Smaller glyphs are rasterised twice as wide, so that they stay crisp between two columns of pixels.
constexpr float OversampledBelow = 48;

/// It has the symbols, full-width letters and rarer kanji that the text face lacks, in one light weight.
constexpr const char* FallbackFile = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";

/// Marks the id of one of its glyphs.
constexpr uint32_t FallbackBit = 1u << 31;

/// In ems: how much its strokes are thickened for each step of weight.
constexpr float ThickeningPerWeight = 0.014f;

// FreeType's fixed-point units.
constexpr int UnitsPerPixel = 64;
constexpr FT_Fixed FixedOne = 0x10000;

PerRun<std::map<Font, Typeface>> typefaces;

template <auto Release> struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class Pointer, auto Release> using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

std::string FileOf(Font font) {
    return font == Font::Icons ? "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
                               : fmt::format("/usr/share/fonts/opentype/mplus/Mplus2-{}.otf", EnumName(font));
}

FT_Outline& OutlineOf(FT_Glyph glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
}

void Scale(FT_Glyph glyph, float x, float y) {
    FT_Matrix matrix{std::lround(x * FixedOne), 0, 0, std::lround(y * FixedOne)};
    FT_Glyph_Transform(glyph, &matrix, nullptr);
}

/// Null when the glyph has no outline to draw.
OwnedGlyph LoadOutline(FT_Face face, uint32_t id, float pixelSize, float thickening) {
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face, id, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return nullptr;
    }
    const float scale = pixelSize * UnitsPerPixel / face->units_per_EM;
    Scale(glyph, scale, scale);
    if (const FT_Pos strength = std::lround(thickening * pixelSize * UnitsPerPixel); strength > 0) {
        FT_Outline_Embolden(&OutlineOf(glyph), strength);
        FT_Outline_Translate(&OutlineOf(glyph), -strength / 2, -strength / 2);
    }
    return OwnedGlyph(glyph);
}

OwnedGlyph Stroke(FT_Stroker stroker, FT_Glyph glyph, float radius) {
    FT_Stroker_Set(stroker, std::lround(radius * UnitsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    return FT_Glyph_Stroke(&glyph, stroker, false) == 0 ? OwnedGlyph(glyph) : nullptr;
}

/// Adds the glyph's coverage to `picture`, whose lower left corner is at `origin` from the pen.
void Paint(FT_Glyph glyph, Vec2i origin, Bitmap& picture) {
    FT_Outline& outline = OutlineOf(glyph);
    FT_Outline_Translate(&outline, -origin.x * UnitsPerPixel, -origin.y * UnitsPerPixel);
    std::vector<uint8_t> coverage(picture.Pixels().size());
    const FT_Bitmap target{.rows = static_cast<unsigned>(picture.Size().y),
                           .width = static_cast<unsigned>(picture.Size().x),
                           .pitch = picture.Size().x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(glyph->library, &outline, &target);

    const uint8_t* added = coverage.data();
    for (Pixel& pixel : picture.Pixels()) {
        const int sum = pixel.a + *added++;
        const auto level = static_cast<uint8_t>(sum < UINT8_MAX ? sum : UINT8_MAX);
        pixel = {level, level, level, level};
    }
}

GlyphImage MakeImage(const OwnedGlyph& body, FT_Stroker stroker, float pixelSize, float outlinePixels) {
    if (!body) {
        return {};
    }
    const OwnedGlyph rim = outlinePixels > 0 ? Stroke(stroker, body.get(), outlinePixels) : nullptr;
    const float oversampling = pixelSize < OversampledBelow ? 2 : 1;
    Scale(body.get(), oversampling, 1);
    if (rim) {
        Scale(rim.get(), oversampling, 1);
    }

    FT_BBox box;
    FT_Glyph_Get_CBox(rim ? rim.get() : body.get(), FT_GLYPH_BBOX_PIXELS, &box);
    const Vec2i min(box.xMin - 1, box.yMin - 1);
    const Vec2i max(box.xMax + 1, box.yMax + 1);
    Bitmap picture(max - min);
    Paint(body.get(), min, picture);
    if (rim) {
        Paint(rim.get(), min, picture);
    }
    const Vec2 texelsPerEm(pixelSize * oversampling, pixelSize);
    return {Texture::Create(std::move(picture)), Rect::FromCorners(Vec2(min) / texelsPerEm, Vec2(max) / texelsPerEm)};
}

} // namespace

struct Typeface::Handles {
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    Owned<hb_font_t*, hb_font_destroy> shaper;

    /// Opened when the first glyph is missing.
    Owned<FT_Face, FT_Done_Face> fallback;
};

Typeface& Typeface::Of(Font font) {
    return typefaces->try_emplace(font, font).first->second;
}

Typeface::Typeface(Font font) : _handles(std::make_unique<Handles>()), _font(font) {
    const std::string file = FileOf(font);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0 &&
                        FT_Stroker_New(library, &stroker) == 0;
    _handles->library.reset(library);
    _handles->face.reset(face);
    _handles->stroker.reset(stroker);
    if (!opened) {
        throw std::runtime_error("the font " + file + " cannot be opened");
    }
    const Owned<hb_blob_t*, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t*, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
    _handles->shaper.reset(hb_font_create(shapingFace.get()));
}

Typeface::~Typeface() = default;

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text) const {
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());

    // An icon is a ligature of its name; in text every letter stays its own, for carets and reveal effects.
    const hb_feature_t ligatures{HB_TAG('l', 'i', 'g', 'a'), _font == Font::Icons, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper.get(), buffer.get(), &ligatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = _handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        glyphs.push_back({infos[index].codepoint, infos[index].cluster, static_cast<float>(position.x_advance) / em,
                          Vec2(position.x_offset, position.y_offset) / em});
        if (glyphs.back().id == 0 && _font != Font::Icons) {
            TakeFromFallback(text[glyphs.back().cluster], glyphs.back());
        }
    }
    return glyphs;
}

GlyphImage Typeface::Rasterise(uint32_t glyph, float pixelSize, float outlinePixels) {
    // Beyond the largest size a glyph is magnified, and its outline with it.
    outlinePixels *= std::min(1.0f, LargestPixelSize / pixelSize);
    const auto sizeSteps =
        static_cast<uint16_t>(std::lround(Math::Clamp(pixelSize, 1, LargestPixelSize) * StepsPerPixel));
    const auto outlineSteps =
        static_cast<uint16_t>(std::lround(Math::Clamp(outlinePixels, 0, WidestOutline) * StepsPerPixel));
    const auto keyOf = [glyph, outlineSteps](int steps) {
        return uint64_t{glyph} << 32 | uint64_t{static_cast<uint16_t>(steps)} << 16 | outlineSteps;
    };
    const uint64_t key = keyOf(sizeSteps);
    if (const auto found = _images.find(key); found != _images.end()) {
        return found->second;
    }
    if (sizeSteps >= NearSizesFrom * StepsPerPixel) {
        const auto apart = static_cast<int>(std::lround(static_cast<float>(sizeSteps) * NearSizeShare));
        for (int step = 1; step <= apart; ++step) {
            for (const int near : {sizeSteps - step, sizeSteps + step}) {
                if (const auto found = _images.find(keyOf(near)); found != _images.end()) {
                    return found->second;
                }
            }
        }
    }
    if (_images.size() >= MostCachedImages) {
        _images.clear();
    }
    const float size = sizeSteps / StepsPerPixel;
    const OwnedGlyph body = (glyph & FallbackBit) == 0
                                ? LoadOutline(_handles->face.get(), glyph, size, 0)
                                : LoadOutline(_handles->fallback.get(), glyph & ~FallbackBit, size,
                                              ThickeningPerWeight * static_cast<float>(_font));
    return _images[key] = MakeImage(body, _handles->stroker.get(), size, outlineSteps / StepsPerPixel);
}

void Typeface::LetGoOfUnusedImages() {
    for (auto& [font, face] : *typefaces) {
        std::erase_if(face._images, [](const auto& cached) {
            const std::shared_ptr<const Texture>& texture = cached.second.texture;
            return texture && texture.use_count() == 1;
        });
    }
}

void Typeface::TakeFromFallback(char32_t character, ShapedGlyph& glyph) const {
    if (FT_Face opened = nullptr;
        !_handles->fallback && FT_New_Face(_handles->library.get(), FallbackFile, 0, &opened) == 0) {
        _handles->fallback.reset(opened);
    }
    FT_Face face = _handles->fallback.get();
    const FT_UInt id = face ? FT_Get_Char_Index(face, character) : 0;
    if (id != 0 && FT_Load_Glyph(face, id, FT_LOAD_NO_SCALE) == 0) {
        glyph = {id | FallbackBit, glyph.cluster, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    }
}

} // namespace Engine
