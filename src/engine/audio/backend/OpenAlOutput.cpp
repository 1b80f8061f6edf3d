/*
 * Plays sample streams as OpenAL sources, each with a queue of buffers that Pump refills, and
 * drops a voice when its queue is empty or its fade is over. With a real device the feeder thread
 * pumps about every 10 ms; with a loopback device there is no thread, and Listen pumps and renders
 * in turn. Callers hold an id, and one whose voice has ended is ignored. `_lock` keeps callers and
 * the feeder from touching the voices together.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/core/Math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

// Five buffers of 4096 frames at 48000 a second hold about 427 ms at normal speed, so a feeder
// held up for less than that leaves no gap.
constexpr int BuffersPerVoice = 5;
constexpr int FramesPerBuffer = 4096;
constexpr int Stereo = 2;
constexpr std::chrono::milliseconds PumpInterval(10);
constexpr int FramesPerPump = SampleRate / 100;
constexpr float SpeakerAngle = 30;

// The mixer glides to a new gain over one of its periods. Cutting a voice off before that would click.
constexpr float GlideSeconds = 0.06f;

/// One OpenAL source, fed from a stream through a short queue of buffers.
class Voice {
public:
    // Takes over `source`. Being relative to the listener and without rolloff, it uses its
    // position for direction alone.
    Voice(ALuint source, std::unique_ptr<SampleStream> stream) : _source(source), _stream(std::move(stream)) {
        alGenBuffers(BuffersPerVoice, _buffers.data());
        alGenFilters(1, &_filter);
        alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
        for (const ALuint buffer : _buffers) {
            Enqueue(buffer);
        }
    }

    ~Voice() {
        // The source goes first, since OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &_source);
        alDeleteBuffers(BuffersPerVoice, _buffers.data());
        alDeleteFilters(1, &_filter);
    }

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Reshape(const VoiceShape& shape) {
        _shape = shape;
        ApplyGain();
        ApplyPan();
        alSourcef(_source, AL_PITCH, shape.speed);
        // Attaching a filter copies its settings, so the gain is set first and the filter is
        // attached again at each change.
        alFilterf(_filter, AL_LOWPASS_GAINHF, Math::Clamp01(shape.brightness));
        alSourcei(_source, AL_DIRECT_FILTER, shape.brightness < 1 ? static_cast<ALint>(_filter) : AL_FILTER_NULL);
        // Only pausing is done here; Pump starts the source again once `paused` is off.
        if (shape.paused) {
            alSourcePause(_source);
        }
    }

    void FadeOut(float seconds) {
        // A positive `_fadeSeconds` marks a fade as running and is divided by, so it may not be 0.
        // FadeOut(0) asks for silence at once, and Pump drops the voice after the glide.
        _fadeSeconds = std::max(seconds, std::numeric_limits<float>::epsilon());
        _fadeLeft = seconds;
        ApplyGain();
    }

    /// Keeps the queue full and the source running. False once there is nothing more to hear.
    bool Pump(float seconds) {
        if (_fadeSeconds > 0) {
            _fadeLeft -= seconds;
            if (_fadeLeft < -GlideSeconds) {
                return false;
            }
            ApplyGain();
        }
        // Asked first: a source that starves during the refill must not replay what it has already played.
        const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            // At the end of the stream a played buffer is not queued again, so the queue runs down
            // to 0 and the voice ends.
            Enqueue(buffer);
        }
        if (Query(AL_BUFFERS_QUEUED) == 0) {
            return false;
        }
        // Serves for the first start, for going on after a pause and for a queue that ran dry.
        if (!isPlaying && !_shape.paused) {
            alSourcePlay(_source);
        }
        return true;
    }

private:
    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void Enqueue(ALuint buffer) {
        std::array<int16_t, FramesPerBuffer * Stereo> samples;
        const int channels = _stream->Channels();
        if (const size_t count = _stream->Read(std::span(samples).first(FramesPerBuffer * channels))) {
            alBufferData(buffer, channels == Stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(count * sizeof(int16_t)), SampleRate);
            alSourceQueueBuffers(_source, 1, &buffer);
        }
    }

    void ApplyGain() const {
        const float fade = _fadeSeconds > 0 ? Math::Clamp01(_fadeLeft / _fadeSeconds) : 1;
        // Halfway through a fade the gain is 0.5 * 0.5 = 0.25 of the shape's. OpenAL rejects a
        // negative gain, hence the floor.
        alSourcef(_source, AL_GAIN, std::max(_shape.gain, 0.0f) * fade * fade);
    }

    void ApplyPan() const {
        // Degrees clockwise from straight ahead: 0 gives (0, 0, -1) and 90 gives (1, 0, 0), to the
        // right.
        const float angle = _shape.pan * Math::DegreesToRadians;
        alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));

        // Stereo goes straight to the speakers unless it is panned. These angles run anticlockwise.
        const float spread = SpeakerAngle * Math::DegreesToRadians;
        // A pan of 30 turns the pair from 30 and -30 to 0 and -60: the left channel ahead, the
        // right one further right.
        const std::array<ALfloat, Stereo> angles = {spread - angle, -spread - angle};
        alSourcefv(_source, AL_STEREO_ANGLES, angles.data());
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, _stream->Channels() == Stereo && _shape.pan == 0);
    }

    ALuint _source;
    std::array<ALuint, BuffersPerVoice> _buffers{};
    ALuint _filter = 0;
    std::unique_ptr<SampleStream> _stream;
    VoiceShape _shape;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
};

/// Plays through OpenAL Soft. A thread of its own feeds a real device, so a long frame never starves the music.
class OpenAlOutput final : public AudioOutput {
public:
    // Owns `device` from here on, and closes it if no context can be made.
    static std::unique_ptr<AudioOutput> Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
        if (!device) {
            return nullptr;
        }
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        return std::make_unique<OpenAlOutput>(device, context, isLoopback);
    }

    OpenAlOutput(ALCdevice* device, ALCcontext* context, bool isLoopback) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        if (!isLoopback) {
            _feeder = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
        }
    }

    ~OpenAlOutput() override {
        // Assigning an empty thread stops and joins the feeder, so the voices can go without the
        // lock. They need the context to delete their sources and buffers, so it goes after them.
        _feeder = {};
        _voices.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    VoiceId Start(std::unique_ptr<SampleStream> stream, const VoiceShape& shape) override {
        const std::scoped_lock guard(_lock);
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) {
            return NoVoice;
        }
        Voice& voice = _voices.try_emplace(++_lastId, source, std::move(stream)).first->second;
        voice.Reshape(shape);
        // Pumping now starts the sound without waiting for the feeder's next round.
        voice.Pump(0);
        return _lastId;
    }

    void Reshape(VoiceId id, const VoiceShape& shape) override {
        const std::scoped_lock guard(_lock);
        if (const auto found = _voices.find(id); found != _voices.end()) {
            found->second.Reshape(shape);
        }
    }

    void FadeOut(VoiceId id, float seconds) override {
        const std::scoped_lock guard(_lock);
        if (const auto found = _voices.find(id); found != _voices.end()) {
            found->second.FadeOut(seconds);
        }
    }

    std::vector<float> Listen(int frames) override {
        if (_feeder.joinable()) {
            return {};
        }
        std::vector<float> heard(static_cast<size_t>(frames) * Stereo);
        // Time here is the frames rendered, not the clock: 1000 frames go in steps of 480, 480 and
        // 40.
        for (int done = 0; done < frames; done += FramesPerPump) {
            const int count = std::min(FramesPerPump, frames - done);
            Pump(static_cast<float>(count) / SampleRate);
            alcRenderSamplesSOFT(_device, &heard[static_cast<size_t>(done) * Stereo], count);
        }
        return heard;
    }

private:
    void Feed(const std::stop_token& stop) {
        auto last = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(PumpInterval);
            const auto now = std::chrono::steady_clock::now();
            // The measured time is used, since a sleep may last longer than asked and fades would
            // drag.
            Pump(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        }
    }

    void Pump(float seconds) {
        const std::scoped_lock guard(_lock);
        for (auto it = _voices.begin(); it != _voices.end();) {
            it = it->second.Pump(seconds) ? std::next(it) : _voices.erase(it);
        }
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::mutex _lock;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastId = NoVoice;
    std::jthread _feeder;
};

} // namespace

// Opens the default device; without one, Open gets null and gives null.
std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return OpenAlOutput::Open(alcOpenDevice(nullptr), Attributes, false);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    // clang-format off
    constexpr ALCint Attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, SampleRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        // What is heard is what the mix gives, so that its peaks show rather than what a limiter left of them.
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return OpenAlOutput::Open(alcLoopbackOpenDeviceSOFT(nullptr), Attributes, true);
}

} // namespace Engine
