#pragma once

#include "engine/audio/SampleStream.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

/// Reads the pictures of a movie file in order.
class MovieDecoder {
public:
    /// Null for a file that is missing or is no movie. Matroska, WebM and MP4 are read.
    static std::unique_ptr<MovieDecoder> Open(const std::filesystem::path& file);

    /// The movie's sound; null when it has none.
    static std::unique_ptr<SampleStream> OpenSound(const std::filesystem::path& file);

    virtual ~MovieDecoder() = default;

    /// Moves on to `seconds` and gives the picture to show then, unless that is the one it gave last.
    virtual std::optional<Bitmap> Advance(double seconds) = 0;

    /// The last picture has had its time, or the rest of the file is damaged.
    virtual bool HasEnded() const = 0;
    virtual double Duration() const = 0;
};

} // namespace Engine
