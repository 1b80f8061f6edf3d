/*
 * Decodes a cue's Opus packets on demand and hands them out as samples, going back to the loop
 * start where the cue has one. Read asks DecodeUpTo for more than it needs, and that runs
 * DecodePacket until `_decoded` is long enough, working the fade-in and the loop seam into the
 * kept samples. Positions are indexes into `_decoded`, counted in samples of all channels and
 * including the lead-in.
 */
#include "engine/audio/CueStream.h"

#include "engine/audio/Cue.h"
#include "engine/audio/backend/Resampler.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

// The codec's noise differs at the two ends of a loop, so the last frames are blended into what leads to its start.
constexpr size_t SeamFrames = 480;

// The codec smears a sharp onset a little ahead of it, so a cue would begin with a step out of silence: a click. Its
// first millisecond fades in.
constexpr size_t FadeInFrames = 48;
constexpr size_t LengthBytes = 2;

/// Keeps what it has decoded, which makes going round the loop a matter of moving an index.
class CueStream final : public SampleStream {
public:
    // The lead-in is decoded but not handed out, and a loop start counts from after it: in stereo,
    // 312 lead-in frames and a loop start of 1000 give index (312 + 1000) * 2 = 2624.
    CueStream(const Cue& cue, std::shared_ptr<const void> owner, std::string_view wave,
              Ffmpeg::Owned<AVCodecContext> codec)
        : _channels(cue.channels), _owner(std::move(owner)), _wave(wave), _codec(std::move(codec)),
          _resampler(cue.channels), _position(IndexOf(cue.leadInFrames)), _start(_position),
          _end(_position + IndexOf(cue.frames)) {
        if (cue.loopStart) {
            _loopStart = _position + IndexOf(*cue.loopStart);
        }
    }

    int Channels() const override { return _channels; }

    size_t Read(std::span<int16_t> samples) override {
        size_t written = 0;
        while (written < samples.size()) {
            if (_position == _end && _loopStart) {
                _position = *_loopStart;
            }
            const size_t wanted = std::min(_position + samples.size() - written, _end);
            // Decoding runs ahead by the seam's length, so when a looped cue is read into its last
            // 480 frames, BlendSeam has already changed them.
            DecodeUpTo(wanted + IndexOf(SeamFrames));
            const size_t available = std::min(wanted, _decoded.size());
            if (available <= _position) {
                break;
            }
            std::copy_n(&_decoded[_position], available - _position, &samples[written]);
            written += available - std::exchange(_position, available);
        }
        return written;
    }

private:
    size_t IndexOf(size_t frames) const { return frames * _channels; }

    void DecodeUpTo(size_t count) {
        bool more = true;
        // The packet that reaches `_end` is the last one decoded, so the seam is blended once.
        while (_decoded.size() < std::min(count, _end) && (more = DecodePacket())) {
            if (_decoded.size() >= _end && _loopStart) {
                BlendSeam();
            }
        }
        if (!_hasFadedIn && (_decoded.size() >= _start + IndexOf(FadeInFrames) || !more)) {
            FadeIn();
        }
    }

    void FadeIn() {
        _hasFadedIn = true;
        const size_t length =
            std::min({IndexOf(FadeInFrames), _end - _start, _decoded.size() - std::min(_start, _decoded.size())});
        for (size_t i = 0; i < length; ++i) {
            // The whole-number division gives both samples of a stereo frame one gain: 2 and 3 are
            // frame 1, at 1/48.
            const float gain = static_cast<float>(i / _channels) / static_cast<float>(FadeInFrames);
            int16_t& sample = _decoded[_start + i];
            sample = static_cast<int16_t>(sample * gain);
        }
    }

    bool DecodePacket() {
        if (_wave.size() - _cursor < LengthBytes) {
            return false;
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(_wave.data()) + _cursor;
        // Each packet follows its length in two bytes, low byte first: 0x2C 0x01 is 300.
        const size_t length = bytes[0] | bytes[1] << 8;
        const Ffmpeg::Owned<AVPacket> packet(av_packet_alloc());
        if (length > _wave.size() - _cursor - LengthBytes ||
            av_new_packet(packet.get(), static_cast<int>(length)) < 0) {
            return false;
        }
        std::memcpy(packet->data, bytes + LengthBytes, length);
        _cursor += LengthBytes + length;
        return avcodec_send_packet(_codec.get(), packet.get()) >= 0 &&
               avcodec_receive_frame(_codec.get(), _frame.get()) >= 0 && _resampler.Append(*_frame, _decoded);
    }

    void BlendSeam() {
        const size_t length = std::min({IndexOf(SeamFrames), *_loopStart, _end - *_loopStart});
        for (size_t back = 1; back <= length; ++back) {
            // Going back from the end, the cue's own share rises from 1/length to 1, and the rest
            // comes from the sample equally far before the loop start. With a length of 480, 240
            // samples back takes half of each.
            const float own = static_cast<float>(back) / static_cast<float>(length);
            int16_t& sample = _decoded[_end - back];
            sample = static_cast<int16_t>(sample * own + _decoded[*_loopStart - back] * (1 - own));
        }
    }

    int _channels;
    // Held but not read, so that the owner of the bytes behind `_wave` lives as long as the
    // stream.
    std::shared_ptr<const void> _owner;
    std::string_view _wave;
    size_t _cursor = 0;
    Ffmpeg::Owned<AVCodecContext> _codec;
    Ffmpeg::Owned<AVFrame> _frame{av_frame_alloc()};
    Resampler _resampler;
    std::vector<int16_t> _decoded;
    size_t _position;
    size_t _start;
    size_t _end;
    bool _hasFadedIn = false;
    std::optional<size_t> _loopStart;
};

} // namespace

// The packets have no container to describe them, so rate and channels are set before the codec
// opens. Null when it does not open.
std::unique_ptr<SampleStream> OpenCueStream(const Cue& cue, std::shared_ptr<const void> owner, std::string_view wave) {
    Ffmpeg::Silence();
    const AVCodec* decoder = avcodec_find_decoder_by_name("libopus");
    Ffmpeg::Owned<AVCodecContext> codec(avcodec_alloc_context3(decoder));
    codec->sample_rate = SampleRate;
    av_channel_layout_default(&codec->ch_layout, cue.channels);
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return nullptr;
    }
    return std::make_unique<CueStream>(cue, std::move(owner), wave, std::move(codec));
}

} // namespace Engine
