#include "pack/sound/CueDraft.h"

#include "pack/sound/NoteList.h"

#include <ranges>

namespace Pack {
namespace {

/// Music on every screen sounds equally loud, and what a player should hear over it stands a fixed step above it.
struct Standard {
    std::string_view name;
    double loudness;

    /// How much the treble of its cues is lifted.
    float treble = 0;

    /// The largest magnitude of its peaks as decoded. Compression overshoots a limited peak by a decibel or two, and
    /// speech, whose peaks stand far above its loudness, is limited lower, so that a line over the music keeps the
    /// mix clear of full scale.
    float ceiling = 0.68f;
};

constexpr Standard Music{"music", -18, 8};
constexpr Standard Standards[] = {Music, {"effect", -20}, {"voice", -17, 0, 0.5f}, {"ambience", -26}};

const Standard& StandardOf(const CueDraft& draft) {
    std::string_view name = draft.loudness;
    if (name.empty()) {
        name = draft.bus == "BGM" ? "music" : draft.bus == "Com_Voice_Eq" ? "voice" : "effect";
    }
    const auto found = std::ranges::find(Standards, name, &Standard::name);
    if (found == std::end(Standards)) {
        throw NotationError(fmt::format("there is no loudness \"{}\": music, effect, voice or ambience", name));
    }
    if (found->name == Music.name && draft.level != 1) {
        throw NotationError("all music is equally loud, so a music cue has no level");
    }
    return *found;
}

} // namespace

Score CueDraft::ToScore() const {
    constexpr double LongestSeconds = 600;
    const Arrangement arrangement{tempo, beats, transpose, chords, phrases};
    const Standard& standard = StandardOf(*this);
    Score score{.channels = stereo ? 2 : 1,
                .room = room,
                .treble = treble.value_or(standard.treble),
                .standard = standard.loudness,
                .level = level,
                .ceiling = standard.ceiling};
    double seconds = 0;
    for (const std::string& line : tracks) {
        for (const auto track : std::views::split(line, '&')) {
            seconds = std::max(seconds, ReadTrack({track.begin(), track.end()}, arrangement, score.notes));
        }
    }
    if (!say.empty()) {
        score.speech = Speech{say, speaker};
        CheckSpeech(*score.speech);
    }
    if ((score.notes.empty() && !score.speech) || seconds > LongestSeconds) {
        throw NotationError("a cue needs notes or a line, and may last ten minutes at most");
    }
    if (loop && score.notes.empty()) {
        throw NotationError("only notes can loop, not a line alone");
    }
    if (loop) {
        score.loopSeconds = chords.empty() ? seconds : arrangement.Seconds();
    }
    return score;
}

} // namespace Pack
