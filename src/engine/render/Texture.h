#pragma once

#include "engine/reflect/Object.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

class DecodeJob;

/// A picture that can be drawn. Texture coordinates run from (0, 0) at its lower left to (1, 1). It needs no graphics
/// device: pixels are decoded and uploaded when it is first drawn, small pictures into a shared atlas.
class Texture : public Asset {
    DESCRIBED(Texture, Asset);

public:
    static std::shared_ptr<Texture> Create(Bitmap pixels);

    /// `png` is not looked at until the pixels are needed.
    static std::shared_ptr<Texture> FromPng(std::vector<uint8_t> png, Vec2i size);

    /// A texture for a camera to draw into.
    static std::shared_ptr<Texture> CreateTarget(Vec2i size);

    /// What is drawn where no texture is given.
    static const Texture& White();

    Vec2i Size() const { return _size; }
    bool IsTarget() const { return _isTarget; }

    /// Empty for a target. A damaged picture is logged and comes out transparent. A picture that is still packed is
    /// decoded here, or, when a decoding thread has begun it, waited for.
    const Bitmap& Pixels() const;

    /// Whether the picture is a PNG file that is not decoded, to be decoded by the next Pixels(): by its next drawing
    /// at the latest. It stays so while a thread decodes it, until Pixels() takes what the thread made. One taken in
    /// undecoded is not packed, though it is not decoded either.
    bool IsPacked() const { return HoldsOnlyItsFile() && !_takenUndecoded; }

    /// Counts a packed picture as taken in, as a routine that decodes pictures ahead takes each, and leaves its
    /// decoding to the next Pixels(), as for a run whose frames nobody draws. It stays so until then, or until it is
    /// given new pixels.
    void TakeInUndecoded() const;

    /// Hands a picture that is not decoded to the engine's decoding threads, once. Main thread only, as is all else
    /// here.
    void DecodeInBackground() const;

    /// Whether Pixels() would neither decode nor wait, or the picture counts as decoded: one taken in undecoded stands
    /// for its pixels, which its first Pixels() decodes.
    bool IsDecoded() const;

    /// Lets go of the decoded pixels of a picture that came as a PNG file, which it keeps: the next Pixels() decodes it
    /// again. False, and nothing changes, for one that was made from pixels, was given new ones, or is packed.
    bool GiveBackPixels() const;

    /// Replaces the picture, as for each frame of a movie.
    void SetPixels(Bitmap pixels);

    /// Whether coordinates outside 0 to 1 wrap around. Otherwise they must stay inside.
    bool Repeats() const { return _repeats; }
    void SetRepeats(bool repeats);

private:
    friend class RenderTexture;
    friend class TextureStore;

    bool HoldsOnlyItsFile() const { return _pixels.IsEmpty() && (!_png.empty() || _decoding); }

    Vec2i _size;
    bool _isTarget = false;
    bool _repeats = false;
    uint32_t _version = 0;
    mutable std::vector<uint8_t> _png;
    mutable std::shared_ptr<DecodeJob> _decoding;
    mutable Bitmap _pixels;
    mutable size_t _storeSlot = 0;
    mutable bool _takenUndecoded = false;
};

/// A texture for a camera to draw into. Content makes one with a settings file that gives its `size`.
class RenderTexture final : public Texture {
    DESCRIBED(RenderTexture, Texture);

public:
    RenderTexture();
    void WhenLoaded() override;
};

} // namespace Engine
