// What the game plays. The pilot has no sound device, but cues are kept to time all the same.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel::Pilot {
namespace {

std::vector<Ref<AudioSource>> Playing() {
    std::vector<Ref<AudioSource>> playing = Scenes::FindComponents<AudioSource>(Inactive::Include);
    std::erase_if(playing, [](const Ref<AudioSource>& source) {
        return source->Playback().GetStatus() != AudioPlayback::Status::Playing;
    });
    return playing;
}

/// A cue name that ends in * stands for every cue that begins so. One that has played for less than `seconds` does not
/// count, which tells a cue that went on from one that started again.
bool IsPlaying(std::string_view cue, double seconds = 0) {
    const bool isPrefix = cue.ends_with('*');
    const std::string_view name = isPrefix ? cue.substr(0, cue.size() - 1) : cue;
    return std::ranges::any_of(Playing(), [&](const Ref<AudioSource>& source) {
        const std::string playing = source->Playback().CueName();
        const bool isNamed = isPrefix ? playing.starts_with(name) : playing == name;
        return isNamed && source->Playback().Seconds() >= seconds;
    });
}

/// Without creating the manager; none before the sound system has started.
template <class Manager> std::optional<float> VolumeOf() {
    const Ref<Manager> manager = Scenes::FindComponent<Manager>(Inactive::Include);
    return manager ? std::optional(manager->GetVolume()) : std::nullopt;
}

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
    lines.push_back(fmt::format("volumes: music {}, effects {}, voices {}", VolumeText("music"), VolumeText("effects"),
                                VolumeText("voices")));
    session.SayAll("Playing:", lines);
});

const Command expectPlaying("expect playing", "CUE [for SECONDS]", [](Session&, Arguments& arguments) {
    const std::string cue = arguments.TakeText("CUE");
    const double seconds = arguments.Skip("for") ? arguments.TakeNumber("SECONDS") : 0;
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
    constexpr float Tolerance = 0.005f;
    const std::string kind = arguments.TakeText("music|effects|voices");
    const float expected = arguments.TakeNumber("VALUE");
    if (const std::optional<float> volume = Volume(kind); !volume || std::abs(*volume - expected) > Tolerance) {
        throw Failure("the volume of {} is {}", kind, VolumeText(kind));
    }
});

} // namespace
} // namespace Tamsel::Pilot
