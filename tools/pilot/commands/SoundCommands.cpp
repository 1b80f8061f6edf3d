// What the game plays. The pilot has no sound device, but cues are kept to time all the same.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "pilot/commands/Sounds.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/voices/VoiceManager.h"

#include <fmt/ranges.h>

#include <set>

namespace Tamsel::Pilot {
namespace {

// Inactive objects are searched too, so a cue whose object has been switched off still counts
// while its playback runs. The list is built anew on each call and holds for that moment only.
std::vector<Ref<AudioSource>> Playing() {
    std::vector<Ref<AudioSource>> playing = Scenes::FindComponents<AudioSource>(Inactive::Include);
    std::erase_if(playing, [](const Ref<AudioSource>& source) {
        return source->Playback().GetStatus() != AudioPlayback::Status::Playing;
    });
    return playing;
}

} // namespace

/// One that has played for less than `seconds` does not count, which tells a cue that went on from one that started
/// again.
bool IsPlaying(std::string_view cue, double seconds) {
    // Only a star at the very end is a wildcard: "battle_*" becomes the prefix "battle_", which
    // "battle_01" matches. A lone "*" leaves an empty prefix, so whatever is playing matches.
    const bool isPrefix = cue.ends_with('*');
    const std::string_view name = isPrefix ? cue.substr(0, cue.size() - 1) : cue;
    return std::ranges::any_of(Playing(), [&](const Ref<AudioSource>& source) {
        const std::string playing = source->Playback().CueName();
        const bool isNamed = isPrefix ? playing.starts_with(name) : playing == name;
        // Name and time must hold for the same source. If one cue plays on two sources, for 1 s
        // and for 5 s, asking for 3 s succeeds through the second.
        return isNamed && source->Playback().Seconds() >= seconds;
    });
}

namespace {

/// Without creating the manager; none before the sound system has started.
template <class Manager> std::optional<float> VolumeOf() {
    const Ref<Manager> manager = Scenes::FindComponent<Manager>(Inactive::Include);
    return manager ? std::optional(manager->GetVolume()) : std::nullopt;
}

// An empty result means that the manager does not exist yet; a kind that is not one of the three
// throws instead, so a misspelt script never passes for a silent game.
std::optional<float> Volume(std::string_view kind) {
    if (kind == "music") {
        return VolumeOf<BgmManager>();
    }
    if (kind == "effects") {
        return VolumeOf<SeManager>();
    }
    if (kind == "voices") {
        return VolumeOf<VoiceManager>();
    }
    throw Failure("there are volumes of music, effects and voices, but none of {}", kind);
}

// A dash stands for a manager that does not exist yet, which keeps it apart from a volume of 0.00.
std::string VolumeText(std::string_view kind) {
    const std::optional<float> volume = Volume(kind);
    return volume ? fmt::format("{:.2f}", *volume) : std::string("-");
}

const Command sounds("sounds", "", [](Session& session, Arguments&) {
    std::vector<std::string> lines;
    for (const Ref<AudioSource>& source : Playing()) {
        lines.push_back(fmt::format("{} of {} for {:.1f} s, volume {:.2f}, pan {:.0f}", source->Playback().CueName(),
                                    source->CueSheetName(), source->Playback().Seconds(), source->Volume(),
                                    source->Pan()));
    }
    // Added even when no source plays, so the list is never empty.
    lines.push_back(fmt::format("volumes: music {}, effects {}, voices {}", VolumeText("music"), VolumeText("effects"),
                                VolumeText("voices")));
    session.SayAll("Playing:", lines);
});

const Command expectPlaying("expect playing", "CUE [for SECONDS]", [](Session&, Arguments& arguments) {
    const std::string cue = arguments.TakeText("CUE");
    const double seconds = arguments.Skip("for") ? arguments.TakeNumber("SECONDS") : 0;
    // Checked without the time first, so that the message tells a cue that is absent from one that
    // started too recently. With "for 3", a cue 1 s in passes here and fails below.
    if (!IsPlaying(cue)) {
        throw Failure("{} is not playing", cue);
    }
    if (!IsPlaying(cue, seconds)) {
        throw Failure("{} has not been playing for {} s", cue, seconds);
    }
});

const Command expectNotPlaying("expect not playing", "CUE", [](Session&, Arguments& arguments) {
    if (const std::string cue = arguments.TakeText("CUE"); IsPlaying(cue)) {
        throw Failure("{} is playing", cue);
    }
});

const Command expectVolume("expect volume", "music|effects|voices VALUE", [](Session&, Arguments& arguments) {
    // Half a step of the two decimals that the message prints: 0.803 passes for 0.8, 0.81 does
    // not. A volume that cannot be read yet fails as well.
    constexpr float Tolerance = 0.005f;
    const std::string kind = arguments.TakeText("music|effects|voices");
    const float expected = arguments.TakeNumber("VALUE");
    if (const std::optional<float> volume = Volume(kind); !volume || std::abs(*volume - expected) > Tolerance) {
        throw Failure("the volume of {} is {}", kind, VolumeText(kind));
    }
});

/// The voice lines that began while another line had been going on for a while. Lines that begin together, as a
/// chorus does, do not count.
struct VoiceWatch {
    // One text for each line that began over another, kept until "watch voices" runs again.
    std::vector<std::string> overlaps;

    /// The lines that have just begun, already looked at.
    std::set<std::pair<const AudioSource*, std::string>> begun;
};

// Null until "watch voices" has run, which "expect voices apart" relies on to tell no watch from
// no overlap.
std::shared_ptr<VoiceWatch>& WatchedVoices() {
    static std::shared_ptr<VoiceWatch> watch;
    return watch;
}

const Command watchVoices("watch voices", "", [](Session& session, Arguments&) {
    constexpr double JustBegun = 0.05;
    constexpr double Together = 0.1;
    // Each run starts an empty watch. The watcher holds its own pointer, so one added earlier
    // keeps writing to its old watch and not to this one.
    auto watch = WatchedVoices() = std::make_shared<VoiceWatch>();
    session.AddWatcher([watch] {
        std::vector<Ref<AudioSource>> voices = Playing();
        std::erase_if(voices,
                      [](const Ref<AudioSource>& source) { return !source->CueSheetName().starts_with("VOICE_"); });
        // Rebuilt on each look from the lines still under JustBegun. A line drops out as it grows
        // older, so the same cue counts again when the same source replays it.
        decltype(watch->begun) begun;
        for (const Ref<AudioSource>& voice : voices) {
            const double seconds = voice->Playback().Seconds();
            if (seconds >= JustBegun) {
                continue;
            }
            // The source is part of the key, so one cue begun on two sources makes two beginnings.
            // The pointer is only compared, never followed.
            const auto key = std::pair(voice.Get(), voice->Playback().CueName());
            begun.insert(key);
            if (watch->begun.contains(key)) {
                continue;
            }
            for (const Ref<AudioSource>& other : voices) {
                if (other->Playback().Seconds() >= seconds + Together) {
                    watch->overlaps.push_back(fmt::format("{} of {} over {} of {}", key.second, voice->CueSheetName(),
                                                          other->Playback().CueName(), other->CueSheetName()));
                    // One overlap is enough for each beginning, however many lines it began over.
                    break;
                }
            }
        }
        // Replaced only after the loop, which still compares with the previous look.
        watch->begun = std::move(begun);
    });
});

// Reads the latest watch without clearing it, so a later check reports the same overlaps again.
const Command expectVoicesApart("expect voices apart", "", [](Session&, Arguments&) {
    const std::shared_ptr<VoiceWatch> watch = WatchedVoices();
    if (!watch) {
        throw Failure("the voices are not watched: 'watch voices' comes first");
    }
    if (!watch->overlaps.empty()) {
        throw Failure("{} voice lines began over another: {}", watch->overlaps.size(),
                      fmt::join(watch->overlaps, "; "));
    }
});

} // namespace
} // namespace Tamsel::Pilot
