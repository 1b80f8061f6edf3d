/*
 * Turns meshes into a Frame of vertices, indices, batches and passes for a graphics device. Calls
 * run from BeginFrame through BeginPass, BeginRenderer and Add to EndFrame. Add projects vertices
 * to clip space on the CPU, finds the texture's place and has AddToBatch lengthen the last batch
 * or start another. Material, clips and masks come together in RefreshState, which rebuilds the
 * state for the next batch. Add also notes opaque quads that fill the viewport, and EndFrame drops
 * what lies beneath them.
 */
#include "engine/render/pipeline/Batcher.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// The low four bits of the stencil belong to materials, and each of the others to one level of masks.
constexpr uint8_t MaterialBits = 0x0F;
constexpr int FirstMaskBit = 4;
constexpr size_t MostMasks = 4;
// Read by the AlphaRange program: a mask's shape counts where its alpha is between 0.5 and 1.
constexpr Vec4 OpaqueEnoughToMask{0.5f, 1, 0, 0};
// With hue 0, saturation 1 and value 1 the colour matrix is the identity.
constexpr Vec4 NeutralHsv{0, 1, 1, 0};

// One bit for each level, from bit 4 up: depth 2 gives 0x30 and depth 4 gives 0xF0. Deeper levels
// also give 0xF0, so they add no bit of their own.
uint8_t BitsOfMasks(size_t depth) {
    return static_cast<uint8_t>(((1 << std::min(depth, MostMasks)) - 1) << FirstMaskBit);
}

// These shaders compute a place from 0 to 1 within the picture, so they need its region of the
// texture, and two pictures in one atlas cannot share a batch.
bool GoesByPlaceInPicture(Program program) {
    return program == Program::CutoutFade || program == Program::SquareMask || program == Program::Curtain;
}

// A writing material tests nothing and changes the low four bits; a reading one draws where those
// bits equal its reference and writes nothing. The reference is cut to four bits, so that 18
// becomes 2 and cannot reach the bits of the masks.
StencilState StencilOf(const Material& material) {
    const auto reference = [&] {
        return static_cast<uint8_t>(Math::ToInt(material.GetFloat("_Stencil")) & MaterialBits);
    };
    switch (material.GetShader().mode) {
    case Shader::Mode::WritesStencil:
        return {reference(), 0, MaterialBits, static_cast<StencilOp>(Math::ToInt(material.GetFloat("_StencilOp")))};
    case Shader::Mode::ReadsStencil:
        return {reference(), MaterialBits};
    default:
        return {};
    }
}

} // namespace

void Batcher::BeginFrame() {
    _frame.vertices.clear();
    _frame.indices.clear();
    _frame.batches.clear();
    _frame.passes.clear();
    _covers.clear();
    _screenCovers = 0;
}

void Batcher::EndFrame() {
    // Kept before the early return, so that a frame without covers also resets the count that Add
    // compares with.
    _screenCoversOfLastFrame = _screenCovers;
    if (_covers.empty()) {
        return;
    }
    // For each pass, the batch and index before which everything is hidden; past the end for a pass hidden whole.
    constexpr size_t Whole = std::numeric_limits<size_t>::max();
    std::vector<std::pair<size_t, uint32_t>>& hiddenBefore = _hiddenBefore;
    hiddenBefore.assign(_frame.passes.size(), {0, 0});
    for (const Cover& cover : _covers) {
        // Covers are in drawing order, so a later one in the same pass replaces an earlier one and
        // hides more.
        hiddenBefore[cover.pass] = {cover.batch, cover.firstIndex};
        if (_frame.passes[cover.pass].target != NoTexture) {
            continue;
        }
        // A pass that copies the screen at its start takes what lies beneath it; one with a viewport of its own may
        // draw where the cover does not lie.
        const PixelRect& covered = _frame.passes[cover.pass].viewport;
        // Walks back over earlier passes while the pass just left captures nothing. Passes into
        // other targets are stepped over unmarked, since the cover does not lie on them.
        for (size_t pass = cover.pass; pass > 0 && _frame.passes[pass].capture == NoTexture;) {
            const Pass& before = _frame.passes[--pass];
            if (before.target == NoTexture && before.viewport == covered) {
                hiddenBefore[pass] = {Whole, 0};
            }
        }
    }
    // Moves the kept batches forward within the same vector. At most one is written for each one
    // read, so writing never overtakes reading. Vertices and indices stay where they are, which
    // keeps the index ranges valid.
    size_t kept = 0;
    for (size_t index = 0; index < _frame.passes.size(); ++index) {
        Pass& pass = _frame.passes[index];
        const auto [batch, firstIndex] = hiddenBefore[index];
        const size_t first = kept;
        for (size_t at = pass.firstBatch; at < pass.firstBatch + pass.batchCount; ++at) {
            Batch drawn = _frame.batches[at];
            // Batch numbers in hiddenBefore count from the start of the pass. A hidden batch that
            // writes the stencil is kept, as later batches may test what it wrote.
            if (at - pass.firstBatch < batch && drawn.state.stencil.writeMask == 0) {
                continue;
            }
            // The cover may have been merged into a batch with quads beneath it, whose indices are
            // cut off the front: a batch of 18 indices from 12 with the cover at 24 becomes 6 from
            // 24.
            if (at - pass.firstBatch == batch && firstIndex > drawn.firstIndex) {
                drawn.indexCount -= firstIndex - drawn.firstIndex;
                drawn.firstIndex = firstIndex;
            }
            _frame.batches[kept++] = drawn;
        }
        pass.firstBatch = first;
        pass.batchCount = kept - first;
    }
    _frame.batches.resize(kept);
}

// Says yes only for a single upright rectangle of two triangles, opaque at its corners, that
// reaches every edge of the viewport. Anything unclear gives false, which costs some drawing but
// hides nothing wrongly. Add has already checked that the indices are within the corners.
bool Batcher::HidesViewport(std::span<const DeviceVertex> corners, std::span<const uint16_t> indices) const {
    constexpr float Slack = 0.01f;
    if (corners.size() != 4 || indices.size() != 6) {
        return false;
    }
    std::array<Vec2, 4> points;
    for (size_t index = 0; index < points.size(); ++index) {
        // Written as a negation so that a w that is not a number fails too. A corner with w of 0
        // or less has no place on the screen.
        if (!(corners[index].clipPosition.w > 0) || corners[index].color.a != UINT8_MAX) {
            return false;
        }
        points[index] = ToPixels(corners[index].clipPosition);
    }
    Vec2 min = points[0];
    Vec2 max = points[0];
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Each corner of the quad is a corner of its bounds, numbered 0 to 3 by which side of each axis it lies on, and
    // each corner of the bounds is one of them.
    std::array<unsigned, 4> cornerOf{};
    unsigned seen = 0;
    for (size_t index = 0; index < points.size(); ++index) {
        for (int axis = 0; axis < 2; ++axis) {
            const float at = points[index][axis];
            // Bit 0 is set on the right side and bit 1 on the upper side, so corner 0 has both
            // lowest coordinates and 3 both highest. A quad without width or height lands wholly
            // on the high side of that axis and later fails the test for all four corners.
            if (std::abs(at - max[axis]) <= Slack) {
                cornerOf[index] |= 1u << axis;
            } else if (std::abs(at - min[axis]) > Slack) {
                return false;
            }
        }
        seen |= 1u << cornerOf[index];
    }
    // Two triangles fill the rectangle when they take three corners each and share one of its diagonals.
    unsigned first = 0;
    unsigned second = 0;
    for (size_t index = 0; index < 3; ++index) {
        first |= 1u << cornerOf[indices[index]];
        second |= 1u << cornerOf[indices[index + 3]];
    }
    constexpr unsigned AllCorners = 0b1111;
    const unsigned shared = first & second;
    // The diagonals are 0 to 3, 0b1001, and 1 to 2, 0b0110. Triangles 0, 1, 3 and 0, 2, 3 give
    // 0b1011 and 0b1101, which share 0b1001 and together hold all corners. Sharing a side instead
    // would leave part of the rectangle empty.
    if (seen != AllCorners || std::popcount(first) != 3 || std::popcount(second) != 3 ||
        (first | second) != AllCorners || (shared != 0b1001 && shared != 0b0110)) {
        return false;
    }
    const Vec2 low(_viewport.origin);
    const Vec2 high(_viewport.origin + _viewport.size);
    return glm::all(glm::lessThanEqual(min, low + Slack)) && glm::all(glm::greaterThanEqual(max, high - Slack));
}

// BeginRenderer must follow before anything is added: it refreshes the state, without which
// AddToBatch could lengthen the last batch of the previous pass.
void Batcher::BeginPass(const Pass& pass, const Mat4& viewProjection) {
    _frame.passes.push_back(pass);
    _frame.passes.back().firstBatch = _frame.batches.size();
    _viewProjection = viewProjection;
    _viewport = pass.viewport;
}

void Batcher::BeginRenderer(const Mat4& toWorld, const Material* material, Color tint) {
    // The viewport is the lowest clip and is never popped, so _clips.back() is always there. Clips
    // and masks are reset before SetMaterial, because that ends in RefreshState, which reads both.
    _clips.assign(1, _viewport);
    _masks.clear();
    _drawsMaskShape = false;
    _rendererTint = tint;
    _tint = Color::White;
    SetTransform(toWorld);
    SetMaterial(material);
}

void Batcher::SetMaterial(const Material* material) {
    _materialState = {};
    _materialTint = _rendererTint;
    _additive = false;
    _mainTexture = nullptr;
    if (material) {
        const Shader& shader = material->GetShader();
        _materialTint = _rendererTint * material->GetColor();
        _additive = shader.mode == Shader::Mode::Additive;
        _mainTexture = material->MainTexture().get();
        _materialState.program = shader.program;
        _materialState.stencil = StencilOf(*material);
        // Stops at the first parameter without a name, so a shader's parameters fill the four
        // places from the front.
        for (int index = 0; index < Vec4::length() && !shader.parameters[index].name.empty(); ++index) {
            _materialState.parameters[index] = material->GetFloat(shader.parameters[index].name);
        }
    }
    if (_materialState.program == Program::Hsv && _materialState.parameters == NeutralHsv) {
        _materialState = {};
    } else if (_materialState.program == Program::CutoutFade) {
        // The pattern may lie in an atlas, so its region goes along for the shader to map places
        // into. White stands in where the material has no pattern.
        const auto pattern = material->GetTexture("_Texture2");
        const TexturePlace place = _textures.Locate(pattern ? *pattern : Texture::White());
        _materialState.secondTexture = place.texture;
        _materialState.secondRegion = {place.offset, place.extent};
    }
    RefreshState();
}

void Batcher::RefreshState() {
    const uint8_t maskBits = BitsOfMasks(_masks.size());
    // A shape draws only inside the outer masks and sets its own bit there. For the second mask
    // maskBits is 0x30 and outerBits 0x10: the test looks for 0x10 and the write mask is 0x20.
    if (_drawsMaskShape) {
        const uint8_t outerBits = BitsOfMasks(_masks.size() - 1);
        _state = {.program = Program::AlphaRange,
                  .parameters = OpaqueEnoughToMask,
                  .stencil = {maskBits, outerBits, static_cast<uint8_t>(maskBits ^ outerBits), StencilOp::Replace},
                  .writesColor = false};
    } else {
        // What is drawn inside masks must find the bits of every level set, besides passing the
        // material's own test.
        _state = _materialState;
        _state.stencil.reference |= maskBits;
        _state.stencil.readMask |= maskBits;
    }
    _state.scissor = _clips.back();
    // Makes AddToBatch compare the whole state again; it may still continue the last batch if
    // nothing really changed.
    _batchHasState = false;
}

Vec4 Batcher::Project(Vec3 point) const {
    // Written out, since every vertex comes through here, also in builds that inline nothing.
    const float* m = &_toClip[0].x;
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14],
            m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15]};
}

// Maps -1 to 1 after the division by w onto the viewport: an x of 0 in a viewport 800 wide from 0
// is pixel 400. Callers rule out or tolerate a w of 0.
Vec2 Batcher::ToPixels(Vec4 clipPosition) const {
    return {_viewport.origin.x + (clipPosition.x / clipPosition.w + 1) * _viewport.size.x / 2,
            _viewport.origin.y + (clipPosition.y / clipPosition.w + 1) * _viewport.size.y / 2};
}

// Measures two edges of the first triangle that has a usable size. With 100 texels over 50 pixels
// on one edge and 100 over 100 on the other, the ratios are 2 and 1 and the result is 1, which
// suits the direction shown largest. Coordinates must still be relative to the picture, so Add
// calls this before mapping them into the atlas.
float Batcher::TexelsPerPixel(const Texture& texture, const DeviceVertex* vertices,
                              std::span<const uint16_t> indices) const {
    const Vec2 texels = texture.Size();
    const auto squaredRatioAlong = [&](const DeviceVertex& from, const DeviceVertex& to) {
        const Vec2 inTexture = (to.uv - from.uv) * texels;
        const Vec2 onScreen = ToPixels(to.clipPosition) - ToPixels(from.clipPosition);
        return glm::dot(inTexture, inTexture) / glm::dot(onScreen, onScreen);
    };
    for (size_t index = 0; index + 2 < indices.size(); index += 3) {
        const DeviceVertex& middle = vertices[indices[index + 1]];
        const float first = squaredRatioAlong(vertices[indices[index]], middle);
        const float second = squaredRatioAlong(middle, vertices[indices[index + 2]]);
        // An edge without length on the screen divides by zero, and its triangle is passed over;
        // if none is left, the answer is 1.
        if (std::isfinite(first + second)) {
            return std::sqrt(std::min(first, second));
        }
    }
    return 1;
}

void Batcher::Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    const Color tint = _materialTint * _tint;
    // A tint without alpha makes a mesh invisible, but a mask's shape ignores the tint and must
    // still reach the stencil.
    if (indices.empty() || (tint.a <= 0 && !_drawsMaskShape)) {
        return;
    }
    // Checked before anything is appended, so the exception leaves the frame as it was.
    if (std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("a mesh names a vertex that it does not have");
    }
    const auto firstVertex = static_cast<uint32_t>(_frame.vertices.size());
    for (const Vertex& vertex : vertices) {
        // White leaves the texture's alpha alone to decide the shape of a mask.
        Pixel color = Pixel::From(_drawsMaskShape ? Color::White : vertex.color * tint);
        // With premultiplied colours, adding is blending with an alpha of 0.
        color.a = _additive && !_drawsMaskShape ? 0 : color.a;
        _frame.vertices.push_back({Project(vertex.position), vertex.uv, color});
    }
    for (const uint16_t index : indices) {
        // Indices count from the start of the frame: with 100 vertices already there, a mesh's
        // index 2 becomes 102.
        _frame.indices.push_back(firstVertex + index);
    }

    // Taken once all vertices are in, since growing the vector could move them.
    const std::span<DeviceVertex> added = std::span(_frame.vertices).subspan(firstVertex);
    texture = texture ? texture : _mainTexture;
    // A picture still to be decoded beneath a cover that hides the screen is left out until it is; a mask's shape
    // is always drawn, since what it masks depends on it. What is drawn over the topmost cover, as an indicator or a
    // message over a screen's fade, shows: the frame before tells how many covers come, since a frame drawn again
    // draws the same.
    const bool onScreen = _frame.passes.back().target == NoTexture;
    std::optional<TexturePlace> shown;
    if (!texture) {
        shown = _textures.Locate(Texture::White());
    } else if (_drawsMaskShape) {
        shown = _textures.Locate(*texture, TexelsPerPixel(*texture, added.data(), indices));
    } else {
        // If the last frame had 2 covers, a picture added after the second one of this frame lies
        // over the topmost.
        const bool overTopCover = onScreen && _screenCovers > 0 && _screenCovers >= _screenCoversOfLastFrame;
        shown = _textures.LocateShown(*texture, TexelsPerPixel(*texture, added.data(), indices), overTopCover);
    }
    if (!shown) {
        // Takes back the vertices and indices just appended; no batch refers to them yet.
        _frame.vertices.resize(firstVertex);
        _frame.indices.resize(_frame.indices.size() - indices.size());
        return;
    }
    const TexturePlace& place = *shown;
    // Within its picture, for a picture in the atlas lies beside others.
    const bool staysInPicture = !texture || texture->Repeats() || std::ranges::all_of(added, [](const DeviceVertex& v) {
        return glm::all(glm::greaterThanEqual(v.uv, Vec2(0))) && glm::all(glm::lessThanEqual(v.uv, Vec2(1)));
    });
    // A cover must replace every pixel beneath it, so blending, effects, the stencil, a narrower
    // clip or a see-through texture each rule it out. Evaluated before the coordinates are mapped,
    // while 0 to 1 still means the picture.
    const bool hides = place.opaque && staysInPicture && !_drawsMaskShape && !_additive &&
                       _state.program == Program::Textured && _state.stencil == StencilState() && _state.writesColor &&
                       _state.scissor == _viewport && HidesViewport(added, indices);
    for (DeviceVertex& vertex : added) {
        const Vec2 uv = texture ? vertex.uv : glm::clamp(vertex.uv, 0.0f, 1.0f);
        // From the picture into its place in the texture: with offset 0.25 and extent 0.5, a
        // coordinate of 0.5 stays 0.5 and 1 becomes 0.75.
        vertex.uv = {place.offset.x + uv.x * place.extent.x, place.offset.y + uv.y * place.extent.y};
    }
    AddToBatch(place, static_cast<uint32_t>(indices.size()));
    if (hides) {
        _screenCovers += onScreen ? 1 : 0;
        // Recorded after AddToBatch, so that the last batch of the pass is the one that holds this
        // quad.
        _covers.push_back({_frame.passes.size() - 1, _frame.passes.back().batchCount - 1,
                           static_cast<uint32_t>(_frame.indices.size() - indices.size())});
    }
}

// Expects the indices at the end of the frame's list already. While state and texture stay the
// same it just lengthens the last batch.
void Batcher::AddToBatch(const TexturePlace& place, uint32_t indexCount) {
    const auto firstIndex = static_cast<uint32_t>(_frame.indices.size() - indexCount);
    const bool goesByPlace = GoesByPlaceInPicture(_state.program);
    if (!_batchHasState || goesByPlace || _state.texture != place.texture) {
        _state.texture = place.texture;
        _state.region = goesByPlace ? Vec4(place.offset, place.extent) : Vec4(0);
        // Merging needs a batch of this same pass, an equal state and indices that follow on
        // directly. A mask's shape starts with a batch of its own, because PopMask repeats whole
        // batches from firstBatch on.
        const bool continues = _frame.passes.back().batchCount > 0 && _frame.batches.back().state == _state &&
                               _frame.batches.back().firstIndex + _frame.batches.back().indexCount == firstIndex &&
                               !(_drawsMaskShape && _masks.back().firstBatch == _frame.batches.size());
        if (!continues) {
            StartBatch({_state, firstIndex});
        }
        _batchHasState = true;
    }
    _frame.batches.back().indexCount += indexCount;
}

void Batcher::StartBatch(const Batch& batch) {
    _frame.batches.push_back(batch);
    ++_frame.passes.back().batchCount;
}

// Gives the upright pixel bounds of the rectangle within the current clip, so a turned rectangle
// gets a larger area than its own. If a corner is not in front of the camera the bounds are
// unknown, and the whole clip is returned.
PixelRect Batcher::VisiblePartOf(const Rect& rect) const {
    const PixelRect& clip = _clips.back();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2& corner : {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)}) {
        const Vec4 projected = Project({corner, 0});
        if (!(projected.w > 0)) {
            return clip;
        }
        min = glm::min(min, ToPixels(projected));
        max = glm::max(max, ToPixels(projected));
    }
    const auto inside = [&](Vec2 point) {
        // Clamps first, then rounds to the nearest pixel: 10.4 becomes 10 and 10.6 becomes 11.
        return Vec2i(glm::clamp(point, Vec2(clip.origin), Vec2(clip.origin + clip.size)) + 0.5f);
    };
    return {inside(min), glm::max(inside(max) - inside(min), 0)};
}

void Batcher::PushClip(const Rect& rect) {
    // Measured against the clip on top, so a nested clip can only narrow it.
    _clips.push_back(VisiblePartOf(rect));
    RefreshState();
}

void Batcher::PopClip() {
    if (_clips.size() > 1) {
        _clips.pop_back();
        RefreshState();
    }
}

bool Batcher::IsVisible(const Rect& rect) const {
    const Vec2i size = VisiblePartOf(rect).size;
    return size.x > 0 && size.y > 0;
}

// What is added from here to EndMask forms the shape: it goes into the stencil and not into the
// colours. The mask is pushed first, because RefreshState takes its level from the number of
// masks.
void Batcher::BeginMask() {
    _masks.push_back({_frame.batches.size(), _frame.batches.size()});
    _drawsMaskShape = true;
    RefreshState();
}

void Batcher::EndMask() {
    // A second call does nothing, which lets PopMask close a shape that is still open.
    if (std::exchange(_drawsMaskShape, false)) {
        _masks.back().endBatch = _frame.batches.size();
        RefreshState();
    }
}

void Batcher::PopMask() {
    if (_masks.empty()) {
        return;
    }
    EndMask();
    // Draws the shape's batches again with the same indices to zero the bit of this level, so that
    // the next mask at this depth starts from nothing. The plain program discards no fragment and
    // so clears at least what the shape set. The range is fixed beforehand, so the added erasers
    // are not repeated.
    for (size_t index = _masks.back().firstBatch; index < _masks.back().endBatch; ++index) {
        // A copy, since StartBatch appends to the vector it comes from.
        Batch eraser = _frame.batches[index];
        eraser.state.program = Program::Textured;
        eraser.state.stencil.operation = StencilOp::Zero;
        StartBatch(eraser);
    }
    _masks.pop_back();
    RefreshState();
}

// The length in pixels of one local unit along x or y, whichever is longer, measured at the local
// origin: 0.01 in clip space across a viewport 800 wide is 4 pixels when w is 1. An origin that is
// not in front of the camera gives 0.
float Batcher::PixelsPerUnit() const {
    const Vec2 halfViewport = Vec2(_viewport.size) / 2.0f;
    const float longerAxis =
        std::max(glm::length(Vec2(_toClip[0]) * halfViewport), glm::length(Vec2(_toClip[1]) * halfViewport));
    return _toClip[3].w > 0 ? longerAxis / _toClip[3].w : 0;
}

float Batcher::SnapToPixels(int axis, float coordinate) const {
    // Snapping one axis by itself works only if the other does not move it and w is the same
    // across the plane; otherwise the coordinate comes back unchanged.
    const bool isUpright = _toClip[1 - axis][axis] == 0 && _toClip[0].w == 0 && _toClip[1].w == 0;
    const float pixelsPerUnit = _toClip[axis][axis] / _toClip[3].w * static_cast<float>(_viewport.size[axis]) / 2;
    if (!isUpright || !std::isnormal(pixelsPerUnit)) {
        return coordinate;
    }
    const float pixel = ToPixels(_toClip[3])[axis] + coordinate * pixelsPerUnit;
    // With 4 pixels per unit and the origin at pixel 400, 0.3 lands on 401.2; going back 0.2
    // pixels gives 0.25. The test for a normal number above keeps this division from zero,
    // infinity and NaN.
    return coordinate + (std::round(pixel) - pixel) / pixelsPerUnit;
}

} // namespace Engine
