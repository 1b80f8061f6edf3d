#include "engine/video/MovieDecoder.h"

#include "Fuzzing.h"

#include <array>

using namespace Engine;

// A downloaded movie may be damaged: it must be refused, or played to its end without harm.
FUZZ_TARGET() {
    const Testing::FuzzFile file(input, "movie.webm");
    if (const auto decoder = MovieDecoder::Open(file.Path())) {
        const double duration = std::min(decoder->Duration(), 60.0);
        for (double seconds = 0; seconds <= duration && !decoder->HasEnded(); seconds += 0.25) {
            decoder->Advance(seconds);
        }
    }
    if (const auto sound = MovieDecoder::OpenSound(file.Path())) {
        std::array<int16_t, 4096> samples{};
        for (int read = 0; read < 64 && sound->Read(samples) == samples.size(); ++read) {
        }
    }
}
