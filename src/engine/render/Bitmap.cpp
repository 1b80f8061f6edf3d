/*
 * Keeps pictures as rows of premultiplied RGBA bytes and converts them from and to PNG, which
 * stores straight alpha. Colours are multiplied by alpha once a picture is read and divided again,
 * in a copy, before it is written, so the averaging in HalveInto works on premultiplied values.
 * Halved and Extruded make a fresh bitmap and leave the work to HalveInto and ExtrudeInto. Sizes
 * are checked before memory for pixels is taken.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <png.h>

namespace Engine {
namespace {

constexpr int Opaque = 255;

// Takes 64 bits so that libpng's unsigned sizes stay positive when compared. A side of 0 passes.
// The limit also keeps width times height, at most 4096 * 4096, within an int.
bool IsAllowedSize(int64_t width, int64_t height) {
    return std::min(width, height) >= 0 && std::max(width, height) <= Bitmap::LongestSide;
}

// Adding half the divisor rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
void Premultiply(Pixel& pixel) {
    if (pixel.a != Opaque) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>((*channel * pixel.a + Opaque / 2) / Opaque);
        }
    }
}

// Reverses Premultiply up to rounding: 100 at alpha 128 gives 25564 / 128 = 199, where 200 went
// in. Alpha 0 would divide by zero. The cap is for channels above their alpha, which Pixel::From
// makes of colours brighter than 1.
void Unpremultiply(Pixel& pixel) {
    if (pixel.a != Opaque && pixel.a != 0) {
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>(std::min(Opaque, (*channel * Opaque + pixel.a / 2) / pixel.a));
        }
    }
}

uint8_t ToByte(float value) {
    // NaN fails the first comparison and becomes 0.
    return value > 0 ? static_cast<uint8_t>(value < 1 ? value * Opaque + 0.5f : Opaque) : 0;
}

} // namespace

Pixel Pixel::From(Color color) {
    const float alpha = Math::Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Bitmap::Bitmap(Vec2i size, Pixel fill) : _size(size) {
    if (!IsAllowedSize(size.x, size.y)) {
        throw std::length_error(fmt::format("a picture cannot be {} by {} pixels", size.x, size.y));
    }
    _pixels.assign(size.x * size.y, fill);
}

std::optional<Bitmap> Bitmap::FromPng(std::span<const uint8_t> bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    if (!IsAllowedSize(image.width, image.height)) {
        // The finish call below frees libpng's state whether it succeeds or not; leaving before it
        // means freeing the state here.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Vec2i(image.width, image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    for (Pixel& pixel : bitmap.Pixels()) {
        Premultiply(pixel);
    }
    return bitmap;
}

std::optional<Vec2i> Bitmap::SizeOfPng(std::span<const uint8_t> bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const bool isRead = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    // Frees only libpng's own state, so the width and height can still be read below. Only the
    // header has been parsed: a picture with damaged pixel data can have a size here and still be
    // refused by FromPng.
    png_image_free(&image);
    return isRead && IsAllowedSize(image.width, image.height) ? std::optional(Vec2i(image.width, image.height))
                                                              : std::nullopt;
}

std::vector<uint8_t> Bitmap::ToPng() const {
    std::vector<Pixel> straight = _pixels;
    for (Pixel& pixel : std::span(straight)) {
        Unpremultiply(pixel);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_size.x),
                    .height = static_cast<png_uint_32>(_size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound; the write call replaces it with the number of bytes really written.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(length);
    if (!png_image_write_to_memory(&image, buffer.get(), &length, 0, straight.data(), 0, nullptr)) {
        return {};
    }
    return {buffer.get(), buffer.get() + length};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<uint8_t> png = ToPng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Write errors may only show once the buffer is flushed. A file that could not be opened fails
    // here too.
    return !png.empty() && stream.flush().good();
}

// Refuses a size before changing anything. Pixels that were there stay in the vector, but no
// longer at their old coordinates.
void Bitmap::Reshape(Vec2i size) {
    if (!IsAllowedSize(size.x, size.y)) {
        throw std::length_error(fmt::format("a picture cannot be {} by {} pixels", size.x, size.y));
    }
    _size = size;
    _pixels.resize(static_cast<size_t>(size.x) * size.y);
}

Bitmap Bitmap::Halved() const {
    Bitmap half;
    HalveInto(half);
    return half;
}

// Rounds odd sides up, 5 to 3, and counts the last row or column twice where it has no partner. A
// side of 1 stays 1. The target must be another bitmap, since Reshape would change the size that
// the loops read.
void Bitmap::HalveInto(Bitmap& half) const {
    half.Reshape((_size + 1) / 2);
    for (int y = 0; y < half._size.y; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, _size.y - 1));
        Pixel* out = &half.At(0, y);
        for (int left = 0; left < _size.x; left += 2) {
            const int right = left + 1 < _size.x ? left + 1 : left;
            const auto mean = [&](uint8_t Pixel::* channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                // Rounds to the nearest: 255, 255, 0 and 0 give 512 / 4 = 128.
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger;
    ExtrudeInto(larger);
    return larger;
}

void Bitmap::ExtrudeInto(Bitmap& larger) const {
    larger.Reshape(_size + 2);
    // Without pixels there is no edge to repeat, so the border becomes transparent.
    if (IsEmpty()) {
        std::ranges::fill(larger._pixels, Pixel{});
        return;
    }
    for (int y = 0; y < larger._size.y; ++y) {
        // With 3 rows, y runs from 0 to 4 and reads rows 0, 0, 1, 2, 2.
        const Pixel* row = &At(0, Math::Clamp(y - 1, 0, _size.y - 1));
        larger.At(0, y) = row[0];
        std::copy_n(row, _size.x, &larger.At(1, y));
        larger.At(_size.x + 1, y) = row[_size.x - 1];
    }
}

void Bitmap::FlipVertically() {
    // An odd middle row stays in place. A bitmap can have a height but no width, and then At has
    // nothing to refer to.
    for (int y = 0; y < _size.y / 2 && !IsEmpty(); ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + _size.x, &At(0, _size.y - 1 - y));
    }
}

} // namespace Engine
