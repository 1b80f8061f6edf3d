#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Shader.h"

#include <optional>

namespace Engine {

/// A texture on the device. As the target of a pass, NoTexture is the screen.
using TextureId = uint32_t;
inline constexpr TextureId NoTexture = 0;

/// Pixels of a target, from its lower left.
struct PixelRect {
    Vec2i origin;
    Vec2i size;

    bool operator==(const PixelRect&) const = default;
};

/// A corner as the device takes it.
struct DeviceVertex {
    Vec4 clipPosition;
    Vec2 uv;
    Pixel color;
};

/// A pixel is drawn where the `readMask` bits of the stencil equal those of `reference`.
struct StencilState {
    uint8_t reference = 0;
    uint8_t readMask = 0;
    uint8_t writeMask = 0;
    StencilOp operation = StencilOp::Keep;

    bool operator==(const StencilState&) const = default;
};

/// Everything that the triangles of one draw call share.
struct DrawState {
    TextureId texture = NoTexture;
    Program program = Program::Textured;
    Vec4 parameters;

    /// Where the picture lies in `texture`, as offset and extent; only for programs that go by the place in it.
    Vec4 region;
    TextureId secondTexture = NoTexture;
    Vec4 secondRegion;

    PixelRect scissor;
    StencilState stencil;
    bool writesColor = true;

    bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct Batch {
    DrawState state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// The batches that go into one target under one camera.
struct Pass {
    TextureId target = NoTexture;
    PixelRect viewport;

    /// When set, the viewport is copied into this texture before anything else happens.
    TextureId capture = NoTexture;
    std::optional<Color> clear;
    size_t firstBatch = 0;
    size_t batchCount = 0;
};

/// One whole picture, ready to be drawn.
struct Frame {
    std::vector<DeviceVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Pass> passes;
};

/// All that the engine asks of a graphics library.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual TextureId CreateTexture(Vec2i size, bool repeats) = 0;

    /// A transparent texture that passes can draw into.
    virtual TextureId CreateTarget(Vec2i size) = 0;

    /// The bitmap's top row goes to row `origin.y`, and the others to those after it.
    virtual void Upload(TextureId texture, Vec2i origin, const Bitmap& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Clears the screen to black and draws the passes in order, blending premultiplied colours.
    virtual void Draw(const Frame& frame) = 0;
    virtual Bitmap ReadScreen(const PixelRect& area) = 0;

    /// Whether what is uploaded stays readable with ReadTexture, so that whoever uploaded it may let go of its own
    /// copy.
    virtual bool KeepsPixels() const { return false; }

    /// An area of a texture as it was uploaded, its first row that of `area.origin.y`; nothing where the device keeps
    /// no pixels.
    virtual std::optional<Bitmap> ReadTexture(TextureId, const PixelRect&) { return std::nullopt; }

    /// A new texture of `larger` size that holds at its lower left, texel for texel, what the `size` of `texture`
    /// holds, which stays as it is; NoTexture where the device cannot copy between its textures.
    virtual TextureId CopyIntoLarger(TextureId, Vec2i /*size*/, Vec2i /*larger*/) { return NoTexture; }
};

/// Draws nothing: for counting draw calls and timing the engine's share where there is no graphics library.
class NullDevice final : public GraphicsDevice {
public:
    TextureId CreateTexture(Vec2i, bool) override { return ++_lastTexture; }
    TextureId CreateTarget(Vec2i) override { return ++_lastTexture; }
    void Upload(TextureId, Vec2i, const Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(const Frame&) override {}
    Bitmap ReadScreen(const PixelRect& area) override { return Bitmap(area.size); }
    TextureId CopyIntoLarger(TextureId, Vec2i, Vec2i larger) override { return CreateTexture(larger, false); }

private:
    TextureId _lastTexture = NoTexture;
};

} // namespace Engine
