#pragma once

#include "engine/audio/AudioPlayback.h"
#include "engine/core/Event.h"

#include <filesystem>

namespace Engine {

class MovieDecoder;
class Texture;

/// Plays a movie file into a texture, with its sound. It follows the frames' unscaled time and needs no device.
class MoviePlayer : public Trackable {
public:
    enum class Status { Stop, Playing, PlayEnd };

    MoviePlayer();
    ~MoviePlayer() override;

    /// The file for the next Start.
    void SetFile(std::filesystem::path file) { _file = std::move(file); }

    /// The bus that its sound goes to.
    void SetBus(std::string bus) { _bus = std::move(bus); }

    /// From the beginning. A missing or damaged file is logged and counts as played, so that nobody waits for it.
    void Start();
    void Stop();

    Status GetStatus() const { return _status; }
    double Seconds() const { return _seconds; }

    /// Null while stopped. The last picture stays after the end.
    const std::shared_ptr<Texture>& Picture() const { return _picture; }

    /// Fires when Picture becomes another texture or none, not with each frame of the movie.
    Event<> PictureReplaced;

    /// Every file that is there and cannot be played, as a player finds it, so that whoever keeps it can replace it.
    static Event<const std::filesystem::path&>& DamagedMovies();

private:
    void Advance(float seconds);

    std::filesystem::path _file;
    std::string _bus;
    Status _status = Status::Stop;
    double _seconds = 0;
    std::unique_ptr<MovieDecoder> _decoder;
    std::shared_ptr<Texture> _picture;
    AudioPlayback _sound;
    Subscription _frames;
};

} // namespace Engine
