/*
 * Drives a movie decoder by frame time and writes its pictures into one texture. Start opens the
 * file, shows the first picture, starts the sound and subscribes to the media phase, which then
 * calls Advance in each frame. At the end the subscription and the decoder go, while the texture
 * stays until Stop.
 */
#include "engine/video/MoviePlayer.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/video/MovieDecoder.h"

namespace Engine {
namespace {

PerRun<Event<const std::filesystem::path&>> damagedMovies;

} // namespace

Event<const std::filesystem::path&>& MoviePlayer::DamagedMovies() {
    return *damagedMovies;
}

MoviePlayer::MoviePlayer() = default;

MoviePlayer::~MoviePlayer() {
    _sound.Stop();
}

void MoviePlayer::Start() {
    // Clears an earlier run first, so restarting fires PictureReplaced twice: once with no picture
    // and once with the new one.
    Stop();
    _decoder = MovieDecoder::Open(_file);
    // Decoding one picture at once shows that the file can be played and gives the texture its
    // first content.
    std::optional<Bitmap> first = _decoder ? _decoder->Advance(0) : std::nullopt;
    if (!first) {
        Log::Warning("The movie {} is missing or damaged.", _file.string());
        _decoder.reset();
        _status = Status::PlayEnd;
        // Only a file that exists is reported as damaged, not a missing one. The error_code
        // overload keeps a failed look-up from throwing.
        if (std::error_code ignored; std::filesystem::is_regular_file(_file, ignored)) {
            DamagedMovies()(_file);
        }
        return;
    }
    _status = Status::Playing;
    _picture = Texture::Create(std::move(*first));
    // Without an output the movie runs on silently, since its time comes from the frames and not
    // from the sound.
    if (Mixer& mixer = Mixer::Current(); mixer.Output()) {
        _sound = mixer.Play(MovieDecoder::OpenSound(_file), _decoder->Duration(), _bus);
    }
    _frames = Runtime::At(Phase::Media).Add(this, [this] { Advance(Time::UnscaledDelta()); });
    // Fires last, so listeners already find the new status and picture.
    PictureReplaced();
}

void MoviePlayer::Stop() {
    _frames.Dispose();
    _sound.Stop();
    _decoder.reset();
    _status = Status::Stop;
    _seconds = 0;
    if (std::exchange(_picture, nullptr)) {
        PictureReplaced();
    }
}

void MoviePlayer::Advance(float seconds) {
    _seconds += seconds;
    if (std::optional<Bitmap> picture = _decoder->Advance(_seconds)) {
        _picture->SetPixels(std::move(*picture));
    }
    if (_decoder->HasEnded()) {
        _frames.Dispose();
        _decoder.reset();
        _status = Status::PlayEnd;
    }
}

} // namespace Engine
