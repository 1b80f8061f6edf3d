/*
 * Holds a picture as PNG bytes, as decoded pixels or as both, and moves between these on demand.
 * FromPng stores the bytes alone; Pixels() decodes them or takes the result of the job that
 * DecodeInBackground queued, and GiveBackPixels drops the pixels while the bytes stay. This state
 * sits in mutable fields without a lock, so const methods change it too. SetPixels and SetRepeats
 * raise the version when the picture or its wrapping changes.
 */
#include "engine/render/Texture.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DecodeThreads.h"

namespace Engine {
namespace {

struct WhiteTexture {
    std::shared_ptr<Texture> texture = Texture::Create(Bitmap({4, 4}, Pixel::From(Color::White)));
};

PerRun<WhiteTexture> white;

/// A packed picture is a PNG file. A damaged one keeps its place in the content and draws nothing.
std::shared_ptr<Asset> DecodeTexture(std::string_view bytes) {
    std::vector<uint8_t> png(bytes.begin(), bytes.end());
    // The size is needed before anything is decoded, so it is read from the bytes here; bytes that
    // give none count as 1 x 1.
    const Vec2i size = Bitmap::SizeOfPng(png).value_or(Vec2i(1));
    return Texture::FromPng(std::move(png), size);
}

const AssetDecoder decoder(&Texture::StaticType, &DecodeTexture);

} // namespace

DESCRIBE(Texture) {}

std::shared_ptr<Texture> Texture::Create(Bitmap pixels) {
    auto texture = std::make_shared<Texture>();
    texture->_size = pixels.Size();
    texture->_pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPng(std::vector<uint8_t> png, Vec2i size) {
    auto texture = std::make_shared<Texture>();
    texture->_size = size;
    texture->_png = std::move(png);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(Vec2i size) {
    auto texture = std::make_shared<RenderTexture>();
    texture->_size = size;
    // Brings the size into the range from 1 to the longest side a bitmap may have.
    texture->WhenLoaded();
    return texture;
}

const Texture& Texture::White() {
    return *white->texture;
}

const Bitmap& Texture::Pixels() const {
    if (HoldsOnlyItsFile()) {
        // The file is kept, a small share of the decoded size, so that the pixels can be given back.
        std::optional<Bitmap> decoded = _decoding ? std::exchange(_decoding, {})->Take() : Bitmap::FromPng(_png);
        if (!decoded) {
            Log::Warning("The picture {} is damaged and is left out", AssetName());
            // Without its bytes the picture no longer counts as packed, and GiveBackPixels refuses
            // it, so it is neither decoded nor logged a second time.
            _png.clear();
        }
        _pixels = std::move(decoded).value_or(Bitmap({1, 1}));
        _takenUndecoded = false;
    }
    return _pixels;
}

void Texture::TakeInUndecoded() const {
    _takenUndecoded = _takenUndecoded || HoldsOnlyItsFile();
}

void Texture::DecodeInBackground() const {
    if (HoldsOnlyItsFile() && !_decoding) {
        _decoding = std::make_shared<DecodeJob>(_png);
        DecodeThreads::Queue(_decoding);
    }
}

bool Texture::IsDecoded() const {
    return !IsPacked() || (_decoding && _decoding->IsFinished());
}

bool Texture::GiveBackPixels() const {
    // Without the file the pixels could not be made again, and without pixels there is nothing to
    // give back.
    if (_png.empty() || _pixels.IsEmpty()) {
        return false;
    }
    _pixels = {};
    // Packed again, for whoever decodes pictures ahead.
    _takenUndecoded = false;
    return true;
}

void Texture::SetPixels(Bitmap pixels) {
    _size = pixels.Size();
    _pixels = std::move(pixels);
    _png.clear();
    _takenUndecoded = false;
    // A decoding under way is left to end alone.
    _decoding.reset();
    _isTarget = false;
    ++_version;
}

void Texture::SetRepeats(bool repeats) {
    // Setting the value it already has leaves the version alone.
    if (std::exchange(_repeats, repeats) != repeats) {
        ++_version;
    }
}

DESCRIBE(RenderTexture) {
    type.Field("size", &Self::_size);
}

RenderTexture::RenderTexture() {
    _isTarget = true;
    _size = Vec2i(1);
}

void RenderTexture::WhenLoaded() {
    _size = glm::clamp(_size, 1, Bitmap::LongestSide);
}

} // namespace Engine
