/*
 * Carries out a Frame with OpenGL ES 3 calls and manages the textures and targets that frames
 * refer to. Draw uploads the vertices and indices of the whole frame once, then BeginPass prepares
 * a framebuffer and DrawBatch sets the state of each batch and draws its range of indices. The
 * vertex array and both buffers stay bound from the constructor on, and texture unit 0 stays the
 * active one; the methods rely on that instead of binding again. Scissor, colour mask and stencil
 * mask carry over between calls, so whatever clears must set them first.
 */
#include "engine/render/gl/GlDevice.h"

#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr GLuint AllStencilBits = 0xFF;

// The table follows the numeric order of StencilOp. The number may come from a material's
// settings, so one outside the table, a negative one included, keeps the stencil as it is.
GLenum ToGl(StencilOp operation) {
    constexpr std::array<GLenum, 8> Operations = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    const auto index = static_cast<size_t>(operation);
    return index < Operations.size() ? Operations[index] : GL_KEEP;
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void SetScissor(const PixelRect& area) {
    glScissor(area.origin.x, area.origin.y, area.size.x, area.size.y);
}

// Clearing obeys the colour mask, which a batch that writes no colour leaves off, so it is
// switched on first. The colour is premultiplied to suit the blending: red 1 with alpha 0.5 is
// cleared to red 0.5. The scissor is up to the caller.
void ClearColor(Color color) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetStencil(const StencilState& stencil) {
    // With nothing to compare and nothing to write the test would have no effect. A batch that
    // only writes has a read mask of 0, with which GL_EQUAL passes everywhere.
    if (stencil.readMask == 0 && stencil.writeMask == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencil.reference, stencil.readMask);
    glStencilMask(stencil.writeMask);
    // The stencil changes only where a fragment passes; discarded fragments and those outside the
    // reference leave it alone.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.operation));
}

class GlDevice final : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    TextureId CreateTexture(Vec2i size, bool repeats) override;
    TextureId CreateTarget(Vec2i size) override;
    void Upload(TextureId texture, Vec2i origin, const Bitmap& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const Frame& frame) override;
    Bitmap ReadScreen(const PixelRect& area) override;
    bool KeepsPixels() const override { return true; }
    std::optional<Bitmap> ReadTexture(TextureId texture, const PixelRect& area) override;
    TextureId CopyIntoLarger(TextureId texture, Vec2i size, Vec2i larger) override;

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint stencil = 0;
        Vec2i size;
    };

    // NoTexture stands for the screen, framebuffer 0. Any other id must come from CreateTarget, or
    // at() throws.
    GLuint FramebufferOf(TextureId target) const { return target == NoTexture ? 0 : _targets.at(target).framebuffer; }
    void BeginPass(const Pass& pass, std::span<const Batch> batches) const;
    void DrawBatch(const Batch& batch);

    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    /// For reading textures back, made at the first.
    GLuint _readFramebuffer = 0;
    std::map<Program, GlProgram> _programs;
    std::map<TextureId, Target> _targets;
};

GlDevice::GlDevice() {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    const auto attribute = [](GLuint location, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Whatever is not a float is normalized, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DeviceVertex), BufferOffset(offset));
    };
    attribute(0, 4, GL_FLOAT, offsetof(DeviceVertex, clipPosition));
    attribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Blending for premultiplied colours. A source alpha of 0 adds the colour to what is there,
    // which additive batches use.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Compiled ahead of the first frame, so a driver that rejects the common shader is noticed on
    // construction. The other programs are compiled by the first batch that uses them.
    _programs.try_emplace(Program::Textured, Program::Textured);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    if (_readFramebuffer != 0) {
        glDeleteFramebuffers(1, &_readFramebuffer);
    }
}

// Leaves the new texture bound, which CopyIntoLarger relies on. The storage has a single level, so
// the minifying filter is one that reads no mipmaps.
TextureId GlDevice::CreateTexture(Vec2i size, bool repeats) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

TextureId GlDevice::CreateTarget(Vec2i size) {
    // A target's id is its colour texture's id, so a target can be sampled like any other texture;
    // the entry in _targets adds the framebuffer and the stencil.
    const TextureId texture = CreateTexture(size, false);
    Target& target = _targets[texture] = {.size = size};
    glGenRenderbuffers(1, &target.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.stencil);
    // The scissor of an earlier batch would otherwise confine the clear, and new storage has no
    // defined content.
    glDisable(GL_SCISSOR_TEST);
    ClearColor(Color::Clear);
    return texture;
}

void GlDevice::Upload(TextureId texture, Vec2i origin, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, pixels.Size().x, pixels.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Pixels().data());
}

void GlDevice::DestroyTexture(TextureId texture) {
    // Plain textures have no entry, and for them just the texture is deleted.
    if (const auto target = _targets.extract(texture)) {
        glDeleteFramebuffers(1, &target.mapped().framebuffer);
        glDeleteRenderbuffers(1, &target.mapped().stencil);
    }
    glDeleteTextures(1, &texture);
}

void GlDevice::Draw(const Frame& frame) {
    // Both buffers are filled anew for each frame. Batches address the indices by their place in
    // the whole frame, so this must come before the first pass.
    glBufferData(GL_ARRAY_BUFFER, std::span(frame.vertices).size_bytes(), frame.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(frame.indices).size_bytes(), frame.indices.data(), GL_STREAM_DRAW);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    ClearColor(Color::Black);

    for (const Pass& pass : frame.passes) {
        const auto batches = std::span(frame.batches).subspan(pass.firstBatch, pass.batchCount);
        BeginPass(pass, batches);
        for (const Batch& batch : batches) {
            DrawBatch(batch);
        }
    }
}

// The order matters: the capture must copy what earlier passes drew before this pass clears or
// draws over it, and the scissor must be off for the copy and for clearing the stencil, since it
// limits both.
void GlDevice::BeginPass(const Pass& pass, std::span<const Batch> batches) const {
    const Vec2i min = pass.viewport.origin;
    const Vec2i max = min + pass.viewport.size;
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(pass.target));
    glDisable(GL_SCISSOR_TEST);
    if (pass.capture != NoTexture) {
        const Target& copy = _targets.at(pass.capture);
        // Only the drawing side moves to the copy; the reading side stays on the pass's target.
        // The viewport's area fills the whole copy, scaled with the nearest pixel when the sizes
        // differ. Afterwards both sides return to the target.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
        glBlitFramebuffer(min.x, min.y, max.x, max.y, 0, 0, copy.size.x, copy.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(pass.target));
    }
    // A pass whose batches leave the stencil alone is spared the clear. The write mask also limits
    // clearing, so bits left out by an earlier batch would survive without the full mask.
    if (std::ranges::any_of(batches, [](const Batch& batch) { return batch.state.stencil != StencilState(); })) {
        glStencilMask(AllStencilBits);
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glViewport(min.x, min.y, pass.viewport.size.x, pass.viewport.size.y);
    glEnable(GL_SCISSOR_TEST);
    if (pass.clear) {
        // A viewport does not limit glClear, so the scissor keeps the clear within the pass's own
        // area.
        SetScissor(pass.viewport);
        ClearColor(*pass.clear);
    }
}

void GlDevice::DrawBatch(const Batch& batch) {
    const DrawState& state = batch.state;
    // Compiles the program at its first use, which can throw; later batches find it in the map.
    _programs.try_emplace(state.program, state.program).first->second.Use(state);
    if (state.secondTexture != NoTexture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, state.secondTexture);
        // Back to unit 0, because the other methods bind their textures without choosing a unit.
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    SetScissor(state.scissor);
    SetStencil(state.stencil);
    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
    // The offset is in bytes: a batch that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(uint32_t)));
}

Bitmap GlDevice::ReadScreen(const PixelRect& area) {
    Bitmap picture(area.size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    // OpenGL returns the bottom row first, so the rows are turned around for a picture that starts
    // at the top.
    picture.FlipVertically();
    return picture;
}

std::optional<Bitmap> GlDevice::ReadTexture(TextureId texture, const PixelRect& area) {
    if (_readFramebuffer == 0) {
        glGenFramebuffers(1, &_readFramebuffer);
    }
    // Rows come back in the texture's order, as Upload sent them.
    Bitmap pixels(area.size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glReadPixels(area.origin.x, area.origin.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
    // Detached again, because deleting a texture does not detach it from a framebuffer that is not
    // bound, and its storage could then live on.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

TextureId GlDevice::CopyIntoLarger(TextureId texture, Vec2i size, Vec2i larger) {
    if (_readFramebuffer == 0) {
        glGenFramebuffers(1, &_readFramebuffer);
    }
    const TextureId copy = CreateTexture(larger, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Copies from the framebuffer being read into the texture that CreateTexture left bound. Both
    // corners are at the origin, so texels keep their positions; those beyond the old size are not
    // written. The old texture stays for the caller to destroy.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return copy;
}

} // namespace

std::unique_ptr<GraphicsDevice> MakeGlDevice() {
    return std::make_unique<GlDevice>();
}

} // namespace Engine
