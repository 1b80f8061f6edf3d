/*
 * Forwards the sound functions to the current Mixer, which holds the output, sheets, buses and
 * events. What is done here is the handling around it: opening a device at once or on another
 * thread, warning when there is none, and checking a configuration file before the mixer sees it.
 * The only state kept here is the future of a device that is being opened.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/codec/Json.h"
#include "engine/core/Log.h"

#include <fstream>
#include <future>

namespace Engine::Audio {

namespace {

std::future<std::unique_ptr<AudioOutput>>& OpeningDevice() {
    static std::future<std::unique_ptr<AudioOutput>> opening;
    return opening;
}

// Passes the result through, so that both ways of opening a device give the same warning.
bool InUse(bool isOpen) {
    if (!isOpen) {
        Log::Warning("No sound device was found; the game runs silent.");
    }
    return isOpen;
}

} // namespace

bool OpenDevice() {
    return InUse(Mixer::Current().SetOutput(&AudioOutput::OpenDevice));
}

void StartOpeningDevice() {
    // The explicit policy forces a thread of its own; a deferred task would not begin until get()
    // is called. Assigning over an unfinished earlier future waits for that one.
    OpeningDevice() = std::async(std::launch::async, &AudioOutput::OpenDevice);
}

bool UseOpenedDevice() {
    std::future<std::unique_ptr<AudioOutput>>& opening = OpeningDevice();
    // get() waits for the thread, rethrows what it threw and leaves the future invalid. Without a
    // start, or on a second call, the device is therefore opened right here.
    return opening.valid() ? InUse(Mixer::Current().SetOutput(opening.get())) : OpenDevice();
}

void OpenLoopback() {
    // Unlike a missing sound device, this failure throws instead of leaving the mixer silent.
    if (!Mixer::Current().SetOutput(&AudioOutput::OpenLoopback)) {
        throw std::runtime_error("the loopback sound device cannot be opened");
    }
}

std::vector<float> Listen(float seconds) {
    AudioOutput* output = Mixer::Current().Output();
    // With no output there is nothing to hear, and the result is empty.
    return output ? output->Listen(Math::RoundToInt(seconds * SampleRate)) : std::vector<float>();
}

bool RegisterConfiguration(const std::filesystem::path& file) {
    // The configuration is a short JSON text, in which no byte is 0: a file that holds one, or far more than any
    // configuration, is damaged, however its first bytes read.
    constexpr std::streamsize LargestConfiguration = 1 << 20;
    std::ifstream input(file, std::ios::binary);
    std::string text(LargestConfiguration + 1, '\0');
    // One byte more than allowed is asked for, so that the end is reached only by a file within
    // the limit: 1048576 bytes pass, 1048577 do not. A file that did not open never reaches the
    // end either and is refused below.
    input.read(text.data(), LargestConfiguration + 1);
    // The buffer was filled with zeros, so it must be cut to what was read, or the search for a
    // zero byte would find the padding.
    text.resize(static_cast<size_t>(input.gcount()));
    if (!input.eof() || input.bad() || text.empty()) {
        Log::Warning("The sound configuration {} cannot be read.", file.string());
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        Log::Warning("The sound configuration {} is damaged: it holds a zero byte", file.string());
        return false;
    }
    try {
        // The text is parsed in full before Configure is called, so a CodecError from parsing
        // leaves the mixer as it was.
        Mixer::Current().Configure(Json::Read<AudioConfiguration>(text, Json::Dialect::Plain));
        return true;
    } catch (const CodecError& error) {
        Log::Warning("The sound configuration {} is damaged: {}", file.string(), error.what());
        return false;
    }
}

std::shared_ptr<const CueSheet> AddCueSheet(const std::string& name, const std::filesystem::path& file,
                                            std::optional<std::filesystem::path> waveBank) {
    auto sheet = CueSheet::Open(file, std::move(waveBank));
    // A sheet that could not be opened is not added under the name; the caller gets the null.
    if (sheet) {
        Mixer::Current().AddSheet(name, sheet);
    }
    return sheet;
}

std::shared_ptr<const CueSheet> FindCueSheet(const std::string& name) {
    return Mixer::Current().FindSheet(name);
}

void RemoveCueSheet(const std::string& name) {
    Mixer::Current().RemoveSheet(name);
}

float BusVolume(const std::string& bus) {
    return Mixer::Current().BusVolume(bus);
}

void SetBusVolume(const std::string& bus, float volume) {
    Mixer::Current().SetBusVolume(bus, volume);
}

Event<const std::string&>& DamagedSheetEvents() {
    // The event belongs to the mixer that is current at the time of the call.
    return Mixer::Current().DamagedSheetEvents;
}

Event<const std::string&>& SequencerEvents() {
    return Mixer::Current().SequencerEvents;
}

} // namespace Engine::Audio
