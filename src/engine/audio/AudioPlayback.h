#pragma once

#include <memory>
#include <string>

namespace Engine {

struct PlayingSound;

/// Names one start of a sound. An empty one, and one whose sound is over, reads as removed.
class AudioPlayback {
public:
    enum class Status { Preparing = 1, Playing = 2, Removed = 3 };

    AudioPlayback() = default;
    explicit AudioPlayback(std::weak_ptr<PlayingSound> sound) : _sound(std::move(sound)) {}

    /// A sound that was started while paused is preparing until the pause is released.
    Status GetStatus() const;

    /// How long it has played; 0 once it is over.
    double Seconds() const;

    /// The name of its cue while it has not been removed; empty after that, and for a movie's sound.
    std::string CueName() const;

    /// Fades it out over its cue's release. It reads as removed at once.
    void Stop() const;

private:
    friend class AudioSource;
    std::weak_ptr<PlayingSound> _sound;
};

} // namespace Engine
