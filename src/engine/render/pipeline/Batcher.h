#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/pipeline/TextureStore.h"

namespace Engine {

/// The work behind DrawList: projects geometry, moves its texture coordinates into the atlas, and gathers it into the
/// batches and passes of a Frame.
class Batcher {
public:
    explicit Batcher(TextureStore& textures) : _textures(textures) {}

    void BeginFrame();
    void BeginPass(const Pass& pass, const Mat4& viewProjection);

    /// Leaves out what an opaque quad over a whole viewport hides: what its pass drew before it and, on the screen,
    /// what the passes before drew since the last one that copies the screen. What writes the stencil stays, for what
    /// comes after may read it. Called once the frame is whole; the picture is the same, with less to fill.
    void EndFrame();

    /// Drops whatever clips and masks the renderer before has left open.
    void BeginRenderer(const Mat4& toWorld, const Material* material, Color tint);
    const Frame& GetFrame() const { return _frame; }

    void SetTransform(const Mat4& toWorld) { _toClip = _viewProjection * toWorld; }
    void SetMaterial(const Material* material);
    void SetTint(Color tint) { _tint = tint; }
    void SetAdditive(bool additive) { _additive = additive; }

    void Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);

    void PushClip(const Rect& rect);
    void PopClip();
    bool IsVisible(const Rect& rect) const;

    void BeginMask();
    void EndMask();
    void PopMask();

    float PixelsPerUnit() const;

    /// Moves an x (axis 0) or a y (axis 1) to the nearest edge between pixels, unless the transform is turned.
    float SnapToPixels(int axis, float coordinate) const;

private:
    /// The batches that wrote one mask into the stencil; drawn again, they take it out.
    struct Mask {
        size_t firstBatch;
        size_t endBatch;
    };

    /// An opaque quad over its pass's whole viewport, from `firstIndex` of its batch on.
    struct Cover {
        size_t pass;
        size_t batch;
        uint32_t firstIndex;
    };

    Vec4 Project(Vec3 point) const;
    Vec2 ToPixels(Vec4 clipPosition) const;
    PixelRect VisiblePartOf(const Rect& rect) const;
    float TexelsPerPixel(const Texture& texture, const DeviceVertex* vertices, std::span<const uint16_t> indices) const;
    bool HidesViewport(std::span<const DeviceVertex> corners, std::span<const uint16_t> indices) const;
    void RefreshState();
    void AddToBatch(const TexturePlace& place, uint32_t indexCount);
    void StartBatch(const Batch& batch);

    TextureStore& _textures;
    Frame _frame;
    Mat4 _viewProjection;
    Mat4 _toClip;
    PixelRect _viewport;
    Color _rendererTint;
    Color _materialTint;
    Color _tint;
    bool _additive = false;
    const Texture* _mainTexture = nullptr;

    /// What the material asks for, and that together with the clip and the masks.
    DrawState _materialState;
    DrawState _state;

    /// Whether the last batch was made with `_state` and may grow.
    bool _batchHasState = false;

    std::vector<PixelRect> _clips;
    std::vector<Mask> _masks;
    bool _drawsMaskShape = false;
    std::vector<Cover> _covers;

    /// The opaque quads over the whole screen drawn so far in this frame, and how many the last frame drew: what comes
    /// after the last of them shows, even while a cover hides what lies beneath it.
    size_t _screenCovers = 0;
    size_t _screenCoversOfLastFrame = 0;

    /// For each pass, the batch and index before which a cover hides everything.
    std::vector<std::pair<size_t, uint32_t>> _hiddenBefore;
};

} // namespace Engine
