/*
 * Measures what the loopback device plays and prepares sound files for tests. Listen folds
 * interleaved stereo samples into levels, a peak and a click measure. Both install functions write
 * under the platform's data directory, so that has to point at the test's own folder before they
 * run.
 */
#include "support/Listening.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "sound/SoundManager.h"

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

Heard Listen(float seconds) {
    const std::vector<float> samples = Audio::Listen(seconds);
    Heard heard;
    // Left samples sit at even indexes and right ones after them, so neighbours of one channel are
    // two apart. The samples 0.5, 0, -0.5, 0 give left 0.5, right 0, peak 0.5 and largestStep 1.
    for (size_t i = 0; i < samples.size(); i += 2) {
        heard.left += samples[i] * samples[i];
        heard.right += samples[i + 1] * samples[i + 1];
        heard.peak = std::max({heard.peak, std::abs(samples[i]), std::abs(samples[i + 1])});
        heard.largestStep = std::max(heard.largestStep, i > 0 ? std::abs(samples[i] - samples[i - 2]) : 0);
    }
    const float frames = static_cast<float>(samples.size()) / 2;
    heard.left = std::sqrt(heard.left / frames);
    heard.right = std::sqrt(heard.right / frames);
    return heard;
}

void InstallShippedSounds() {
    fs::create_directories(Platform::Directories::Data());
    // A file that is already there stays, so a second call keeps what a test has put in its place.
    fs::copy(Resources::DefaultFolder() / "shipped/files/includes", Platform::Directories::Data() / "includes",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
}

void StartSound() {
    InstallShippedSounds();
    Scenes::KeepAcrossLoads(Instantiate(Resources::Load<Node>("Sound/SoundSystem")));
    Tamsel::SoundManager::Instance()->Initialize();
}

void InstallDownloadedSounds() {
    for (const fs::path& file : Platform::Files::List(Resources::DefaultFolder() / "server/ExternalFiles/Sounds")) {
        const fs::path folder =
            Platform::Directories::Data() / (file.filename().string().starts_with("VOICE_") ? "Voices" : "Sounds");
        fs::create_directories(folder);
        fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
    }
}

std::vector<std::string> RequestedCues() {
    std::vector<std::string> cues;
    for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>()) {
        if (!source->CueName().empty()) {
            cues.push_back(source->CueName());
        }
    }
    return cues;
}

} // namespace Testing
