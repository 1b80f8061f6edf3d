#include "pack/sound/CueDraft.h"

#include "pack/sound/NoteList.h"

#include <ranges>

namespace Pack {

Score CueDraft::ToScore() const {
    constexpr double LongestSeconds = 600;
    const Arrangement arrangement{tempo, beats, transpose, chords, phrases};
    Score score{.channels = stereo ? 2 : 1, .room = room, .level = level};
    double seconds = 0;
    for (const std::string& line : tracks) {
        for (const auto track : std::views::split(line, '&')) {
            seconds = std::max(seconds, ReadTrack({track.begin(), track.end()}, arrangement, score.notes));
        }
    }
    if (score.notes.empty() || seconds > LongestSeconds) {
        throw NotationError("a cue needs notes, and may last ten minutes at most");
    }
    if (loop) {
        score.loopSeconds = chords.empty() ? seconds : arrangement.Seconds();
    }
    return score;
}

} // namespace Pack
