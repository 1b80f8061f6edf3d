// Packs art/*.svg into textures, sprites and sprite sets. docs/art.md describes the format.

#include "pack/art/SvgStep.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "pack/art/SvgExpander.h"
#include "pack/art/SvgRaster.h"
#include "pack/core/Extensions.h"

namespace Pack {
namespace {

using namespace Engine;

/// Pictures up to this many canvas units a side are stored twice as finely, for large windows and for zooming.
constexpr float LongestSideOfFineArt = 600;
constexpr const char* BundleExtension = ".png";

// Only an attribute without numbers gives the fallback. A written 0 is kept, so the callers' own
// checks get to see it.
float NumberOr(const SvgElement& picture, std::string_view attribute, float fallback) {
    const std::vector<float> numbers = picture.Numbers(attribute);
    return numbers.empty() ? fallback : numbers[0];
}

/// Also gives the picture a viewBox if it has only a size.
Vec2 MeasurePicture(SvgElement& picture) {
    // A viewBox of more or fewer than four numbers counts as none: the size must then come from
    // width and height, and a new viewBox replaces it below.
    const std::vector<float> box = picture.Numbers("viewBox");
    const Vec2 boxSize = box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
    // Width and height each win over the viewBox by themselves: a viewBox of "0 0 200 100" with a
    // width of 50 gives 50 x 100.
    const Vec2 size(NumberOr(picture, "width", boxSize.x), NumberOr(picture, "height", boxSize.y));
    if (size.x <= 0 || size.y <= 0) {
        picture.Refuse("a picture needs a viewBox, or a width and a height");
    }
    if (box.size() != 4) {
        picture.Set("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    }
    return size;
}

/// Written as one number, as "x y" or as "left top right bottom".
Vec4 BorderOf(const SvgElement& picture, Vec2 size) {
    const std::vector<float> slice = picture.Numbers("slice");
    if (slice.empty()) {
        return Vec4(0);
    }
    // Wraps round when fewer than four margins are written. The border is stored as left, bottom,
    // right, top, so "1 2 3 4" becomes (1, 4, 3, 2) and "4 8" becomes (4, 8, 4, 8).
    const auto side = [&](size_t index) { return slice[index % slice.size()]; };
    const Vec4 border(side(0), side(3), side(2), side(1));
    // The remainder is 0 for 1, 2 and 4 margins only; 3 leaves 1, and anything above 4 leaves 4.
    if (4 % slice.size() != 0 || std::ranges::min(slice) < 0 || border.x + border.z > size.x ||
        border.y + border.w > size.y) {
        picture.Refuse("slice takes 1, 2 or 4 margins that fit inside the picture");
    }
    return border;
}

/// Written as a point of the drawing.
Vec2 PivotOf(const SvgElement& picture) {
    const std::vector<float> point = picture.Numbers("pivot");
    if (point.empty()) {
        return SpriteShape().pivot;
    }
    if (point.size() != 2) {
        picture.Refuse("pivot takes the x and y of a point of the drawing");
    }
    const std::vector<float> box = picture.Numbers("viewBox");
    // The pivot is a fraction of the viewBox, with y turned to count from the bottom: in "0 0 100
    // 50" the point "25 10" becomes (0.25, 0.8). This reads all four numbers of the viewBox, so
    // MeasurePicture has to run first.
    return {(point[0] - box[0]) / box[2], 1 - (point[1] - box[1]) / box[3]};
}

/// A symbol takes the root's attributes unless it has its own; its measures it takes only all together.
SvgElement WithAttributesOf(const SvgElement& root, SvgElement symbol) {
    const bool isMeasured = !symbol.Get("viewBox").empty() || !symbol.Get("width").empty();
    for (const auto& [name, value] : root.attributes) {
        const bool isMeasure = name == "viewBox" || name == "width" || name == "height";
        // If a symbol with its own viewBox also took the root's width and height, MeasurePicture
        // would prefer those and give the symbol the size of the whole sheet.
        if (symbol.Get(name).empty() && !(isMeasure && isMeasured)) {
            symbol.Set(name, value);
        }
    }
    return symbol;
}

void PackArt(Job& job) {
    const SvgElement root = SvgElement::Parse(job.Bytes(), job.Source().file);
    if (root.name != "svg" || !root.Get("each").empty()) {
        root.Refuse("art begins with one <svg>");
    }
    SvgExpander expander(job, root);
    const SvgExpander::Scope rootScope = expander.ScopesOf(root, {}).front();

    Doc sprites = Doc::List();
    for (const SvgElement& symbol : root.children) {
        if (symbol.name != "symbol") {
            continue;
        }
        for (const SvgExpander::Scope& scope : expander.ScopesOf(symbol, rootScope)) {
            // Asked of the symbol itself, because WithAttributesOf would fill a missing id with
            // the root's.
            if (symbol.Get("id").empty()) {
                symbol.Refuse("a <symbol> needs an id");
            }
            SvgElement picture = expander.ExpandPicture(WithAttributesOf(root, symbol), scope);
            const std::string path = job.Source().path + "/" + picture.Take("id");
            sprites.Append(path);
            EmitPicture(job, path, std::move(picture));
        }
    }
    // Without any symbol picture the whole drawing becomes one sprite under the file's own path.
    // Otherwise that path goes to the set, and the sprites lie below it as path/id.
    if (sprites.Items().empty()) {
        EmitPicture(job, job.Source().path, expander.ExpandPicture(root, rootScope));
    } else {
        job.EmitAsset(job.Source().path, "Engine::SpriteSet", Doc::Map({{"sprites", sprites}}).At(root.place));
    }
}

// No kind is given, so an .svg from any folder comes here unless another rule names both its
// folder and the extension.
const Step step({.extension = ".svg", .version = 1, .run = &PackArt});

} // namespace

void EmitPicture(Job& job, const std::string& path, SvgElement picture) {
    // Comes first because it may add the viewBox that PivotOf reads.
    const Vec2 size = MeasurePicture(picture);
    const SpriteShape shape{size, BorderOf(picture, size), PivotOf(picture),
                            NumberOr(picture, "ppu", SpriteShape().pixelsPerUnit)};
    // A 600 x 300 picture is stored as 1200 x 600 by default, while one 601 units wide keeps one
    // pixel a unit.
    const float density = NumberOr(picture, "density", std::max(size.x, size.y) <= LongestSideOfFineArt ? 2 : 1);
    const Vec2 pixels = glm::ceil(size * density);
    if (density <= 0 || std::max(pixels.x, pixels.y) > Bitmap::LongestSide) {
        picture.Refuse(
            fmt::format("a picture is stored with 1 to {} pixels a side; change its density", Bitmap::LongestSide));
    }
    const Doc fields = Doc::Map({{"texture", path}, {"shape", Doc::From(TypeOf<SpriteShape>(), &shape)}});
    job.EmitAsset(path, "Engine::Sprite", fields.At(picture.place), BundleExtension);
    // The picture is moved away here, so everything that reads it, its place included, has to come
    // before.
    job.EmitRaw(path, "Engine::Texture", RasteriseSvg(std::move(picture), pixels), BundleExtension);
}

} // namespace Pack
