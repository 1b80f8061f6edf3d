#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine {

/// Four bytes of colour with premultiplied alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    static constexpr int LongestSide = 4096;

    Bitmap() = default;
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    // Said outright: the size's type copies without a promise not to throw, which would otherwise make every list of
    // pictures copy all their pixels as it grows.
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    /// Throws when a side is negative or longer than LongestSide.
    explicit Bitmap(Vec2i size, Pixel fill = {});

    /// Nothing for damaged or oversized data.
    static std::optional<Bitmap> FromPng(std::span<const uint8_t> bytes);
    static std::optional<Vec2i> SizeOfPng(std::span<const uint8_t> bytes);
    std::vector<uint8_t> ToPng() const;
    bool SavePng(const std::filesystem::path& file) const;

    Vec2i Size() const { return _size; }
    bool IsEmpty() const { return _pixels.empty(); }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _size.x + x]; }

    Bitmap Halved() const;

    /// One pixel larger on every side, the edges repeated.
    Bitmap Extruded() const;

    /// The same, into a bitmap that is not this one, whose memory is used again where it is large enough: a caller
    /// that reduces or extrudes many pictures in a row does not ask for fresh memory each time.
    void HalveInto(Bitmap& half) const;
    void ExtrudeInto(Bitmap& larger) const;
    void FlipVertically();

private:
    /// Takes the size, keeping what memory it has; the pixels are left for the caller to write, every one.
    void Reshape(Vec2i size);

    Vec2i _size;
    std::vector<Pixel> _pixels;
};

static_assert(std::is_nothrow_move_constructible_v<Bitmap> && std::is_nothrow_move_assignable_v<Bitmap>);

} // namespace Engine
