#include "pack/sound/Speech.h"

#include "engine/audio/SampleStream.h"
#include "pack/sound/NoteList.h"

#include <array>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <numbers>
#include <numeric>
#include <pthread.h>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Pack {
namespace {

constexpr char Synthesiser[] = "espeak-ng";

// The statistical voices of the other synthesiser sound nearer a person than the formants of the first. A speaker
// takes one as "flite-" and its name.
constexpr char HumanSynthesiser[] = "flite";
constexpr std::string_view HumanPrefix = "flite-";

/// One of those voices, with the words a minute that it says unstretched, as measured over the sample's longer lines
/// from the first word to the last. rms speaks at its own pitch, about 100 Hz, whatever it is asked.
struct HumanVoice {
    std::string_view name;
    double wordsAMinute;
};
constexpr std::array<HumanVoice, 3> HumanVoices = {{{"slt", 230}, {"rms", 202}, {"awb", 221}}};

const HumanVoice* FindHumanVoice(std::string_view voice) {
    if (!voice.starts_with(HumanPrefix)) {
        return nullptr;
    }
    const auto* found = std::ranges::find(HumanVoices, voice.substr(HumanPrefix.size()), &HumanVoice::name);
    return found == HumanVoices.end() ? nullptr : found;
}

bool IsHuman(const Speaker& speaker) {
    return speaker.voice.starts_with(HumanPrefix);
}

/// The line with the speaker's name in it.
std::string Spoken(const Speech& speech) {
    std::string text = speech.line;
    constexpr std::string_view NameMark = "{name}";
    for (size_t mark = text.find(NameMark); mark != std::string::npos; mark = text.find(NameMark, mark)) {
        text.replace(mark, NameMark.size(), speech.speaker.name);
        mark += speech.speaker.name.size();
    }
    return text;
}

/// What the synthesiser is run with. The first reads the line on its input; the second takes it as one argument of
/// its own, never through a shell, and speaks its pitch as a mean in hertz and its pace as a stretch of its own.
std::vector<std::string> SynthesiserArguments(const Speech& speech) {
    const Speaker& speaker = speech.speaker;
    if (!IsHuman(speaker)) {
        return {Synthesiser, "--stdin",
                "--stdout",  "-z",
                "-v",        speaker.voice,
                "-p",        std::to_string(speaker.pitch),
                "-s",        std::to_string(speaker.speed)};
    }
    constexpr double LowestHertz = 60;
    constexpr double HertzPerStep = 2.4;
    const HumanVoice& voice = *FindHumanVoice(speaker.voice);
    return {HumanSynthesiser,
            "-voice",
            std::string(voice.name),
            "--setf",
            fmt::format("int_f0_target_mean={:.0f}", LowestHertz + HertzPerStep * speaker.pitch),
            "--setf",
            fmt::format("duration_stretch={:.3f}", voice.wordsAMinute / speaker.speed),
            "-o",
            "/dev/stdout",
            "-t",
            Spoken(speech)};
}
constexpr size_t LongestLine = 400;
constexpr int SlowestSpeed = 80;
constexpr int FastestSpeed = 400;
constexpr int HighestPitch = 99;

/// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    int Get() const { return _fd; }
    void Close() {
        if (_fd >= 0) {
            ::close(_fd);
            _fd = -1;
        }
    }

private:
    int _fd;
};

struct Pipe {
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            throw NotationError(fmt::format("no pipe for the speech synthesiser: {}", std::strerror(errno)));
        }
        reading = std::make_unique<Descriptor>(ends[0]);
        writing = std::make_unique<Descriptor>(ends[1]);
    }

    std::unique_ptr<Descriptor> reading;
    std::unique_ptr<Descriptor> writing;
};

/// A synthesiser that gives up early, as it does for a voice that it lacks, has closed its end: the write then fails
/// rather than raising the signal that would end the packer. The signal is held back on this thread alone.
bool WriteAll(int fd, std::string_view text) {
    sigset_t brokenPipe;
    sigset_t before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    ssize_t written = 0;
    while (written < static_cast<ssize_t>(text.size())) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - static_cast<size_t>(written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        written += count;
    }
    if (written < static_cast<ssize_t>(text.size()) && errno == EPIPE) {
        const timespec now{};
        sigtimedwait(&brokenPipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return written == static_cast<ssize_t>(text.size());
}

/// Runs the synthesiser with the line on its input, never through a shell, and gives what it writes: a WAV file.
std::string RunSynthesiser(const Speech& speech) {
    const std::vector<std::string> arguments = SynthesiserArguments(speech);
    const char* program = arguments.front().c_str();
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    Pipe input;
    Pipe output;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.reading->Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.writing->Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw NotationError(
            fmt::format("{} is needed to speak voices, and could not be run: {}", program, std::strerror(spawned)));
    }
    input.reading->Close();
    output.writing->Close();

    // A line is far shorter than a pipe holds, so writing it all before reading cannot stall.
    const bool isWritten = IsHuman(speech.speaker) || WriteAll(input.writing->Get(), Spoken(speech));
    input.writing->Close();
    std::string wave;
    char buffer[1 << 16];
    for (ssize_t count; (count = ::read(output.reading->Get(), buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno != EINTR) {
            break;
        }
        wave.append(buffer, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!isWritten || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw NotationError(fmt::format("{} could not speak \"{}\"", program, speech.line));
    }
    return wave;
}

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    }
    return value;
}

/// The samples of a 16-bit mono WAV file and their rate. Written to a pipe, its data chunk has no true size, so the
/// data runs to the end.
std::vector<float> ReadWave(std::string_view file, int& rate) {
    constexpr size_t HeaderSize = 12;
    constexpr size_t ChunkHeader = 8;
    constexpr uint32_t SixteenBits = 16;
    if (file.size() < HeaderSize || file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
        throw NotationError("the speech synthesiser wrote no WAV file");
    }
    bool isMono16 = false;
    for (size_t at = HeaderSize; at + ChunkHeader <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const size_t size = std::min<size_t>(LittleEndian(file, at + 4, 4), file.size() - at - ChunkHeader);
        const size_t body = at + ChunkHeader;
        if (id == "fmt " && size >= 16) {
            rate = static_cast<int>(LittleEndian(file, body + 4, 4));
            isMono16 = LittleEndian(file, body + 2, 2) == 1 && LittleEndian(file, body + 14, 2) == SixteenBits;
        } else if (id == "data" && isMono16 && rate > 0) {
            std::vector<float> samples(size / 2);
            for (size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<float>(static_cast<int16_t>(LittleEndian(file, body + 2 * i, 2))) / 32768.0f;
            }
            return samples;
        }
        at = body + size + (size & 1);
    }
    throw NotationError("the speech synthesiser wrote no 16-bit mono samples");
}

/// Band-limited interpolation with a Hann-windowed sinc. It only raises the rate, so nothing folds back. The output's
/// frames fall on a few places between the input's, over and over, so each place's weights are worked out once.
std::vector<float> Resample(const std::vector<float>& samples, int rate) {
    constexpr int Taps = 16;
    constexpr double Pi = std::numbers::pi;
    const int places = Engine::SampleRate / std::gcd(rate, Engine::SampleRate);
    std::vector<std::array<float, 2 * Taps>> weights(static_cast<size_t>(places));
    for (int place = 0; place < places; ++place) {
        const double fraction = static_cast<double>(place) * rate / Engine::SampleRate -
                                std::floor(static_cast<double>(place) * rate / Engine::SampleRate);
        for (int tap = 0; tap < 2 * Taps; ++tap) {
            const double distance = fraction + Taps - 1 - tap;
            const double sinc = distance == 0 ? 1 : std::sin(Pi * distance) / (Pi * distance);
            const double window = 0.5 + 0.5 * std::cos(Pi * distance / Taps);
            weights[static_cast<size_t>(place)][static_cast<size_t>(tap)] = static_cast<float>(sinc * window);
        }
    }
    const auto frames = static_cast<size_t>(static_cast<double>(samples.size()) * Engine::SampleRate / rate);
    std::vector<float> resampled(frames);
    for (size_t i = 0; i < frames; ++i) {
        const auto centre = static_cast<ptrdiff_t>(i * static_cast<size_t>(rate) / Engine::SampleRate);
        const auto& row = weights[i % static_cast<size_t>(places)];
        float sum = 0;
        for (int tap = 0; tap < 2 * Taps; ++tap) {
            const ptrdiff_t k = centre - Taps + 1 + tap;
            if (k >= 0 && k < static_cast<ptrdiff_t>(samples.size())) {
                sum += samples[static_cast<size_t>(k)] * row[static_cast<size_t>(tap)];
            }
        }
        resampled[i] = sum;
    }
    return resampled;
}

/// The synthesisers begin with a quarter of a second of silence, which would say a cry that long after its blow. The
/// line begins a few milliseconds before its first sound that reaches a hundredth of its peak, under which their
/// silence hisses.
std::vector<float> WithoutLeadingSilence(std::vector<float> samples) {
    constexpr float Audible = 1e-2f;
    constexpr size_t LeadIn = Engine::SampleRate / 100;
    if (samples.empty()) {
        return samples;
    }
    const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    const auto first = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= peak * Audible; });
    const auto start = static_cast<size_t>(first - samples.begin());
    samples.erase(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(start > LeadIn ? start - LeadIn : 0));
    return samples;
}

} // namespace

void CheckSpeech(const Speech& speech) {
    // The voice goes to the synthesiser as an argument of its own; a name alone keeps it from being read as an option.
    static const std::regex voiceName("[A-Za-z][A-Za-z0-9_-]*(\\+[A-Za-z0-9_-]+)?");
    if (!std::regex_match(speech.speaker.voice, voiceName)) {
        throw NotationError(fmt::format("\"{}\" is no voice's name", speech.speaker.voice));
    }
    if (IsHuman(speech.speaker) && !FindHumanVoice(speech.speaker.voice)) {
        throw NotationError(
            fmt::format("\"{}\" is none of the voices flite-slt, flite-rms and flite-awb", speech.speaker.voice));
    }
    if (speech.speaker.pitch < 0 || speech.speaker.pitch > HighestPitch || speech.speaker.speed < SlowestSpeed ||
        speech.speaker.speed > FastestSpeed) {
        throw NotationError(fmt::format("a speaker's pitch lies from 0 to {} and speed from {} to {} words a minute",
                                        HighestPitch, SlowestSpeed, FastestSpeed));
    }
    if (speech.line.size() > LongestLine) {
        throw NotationError(fmt::format("a line to speak has at most {} characters", LongestLine));
    }
}

std::vector<float> Speak(const Speech& speech) {
    CheckSpeech(speech);
    int rate = 0;
    std::vector<float> samples = ReadWave(RunSynthesiser(speech), rate);
    if (rate > Engine::SampleRate) {
        throw NotationError(fmt::format("the speech synthesiser speaks at {} Hz, above the engine's rate", rate));
    }
    return WithoutLeadingSilence(rate == Engine::SampleRate ? samples : Resample(samples, rate));
}

} // namespace Pack
