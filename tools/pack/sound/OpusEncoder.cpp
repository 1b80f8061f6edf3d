/*
 * Encodes a wave to Opus packets through FFmpeg and hands each packet to a callback. The
 * constructor opens the codec, which then fixes the frame size that the wave is cut into. Encoding
 * pads the samples, sends them frame by frame and drains the codec at the end, after which it
 * takes no more frames, so an encoder serves for one wave. That wave must have the channel count
 * given to the constructor.
 */
#include "pack/sound/OpusEncoder.h"

#include "engine/audio/SampleStream.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Pack {
namespace {

using Engine::Ffmpeg::Owned;

constexpr int MonoBitsPerSecond = 48'000;
constexpr int StereoBitsPerSecond = 72'000;

// Of 10. Higher efforts take twice the time for little that can be heard.
constexpr int Effort = 4;

} // namespace

OpusEncoder::OpusEncoder(int channels) {
    Engine::Ffmpeg::Silence();
    const AVCodec* encoder = avcodec_find_encoder_by_name("libopus");
    _codec.reset(avcodec_alloc_context3(encoder));
    _codec->sample_rate = Engine::SampleRate;
    _codec->sample_fmt = AV_SAMPLE_FMT_FLT;
    // One tick is one frame of sound, which lets the timestamps below be plain frame counts.
    _codec->time_base = {1, Engine::SampleRate};
    _codec->bit_rate = channels == 1 ? MonoBitsPerSecond : StereoBitsPerSecond;
    _codec->compression_level = Effort;
    av_channel_layout_default(&_codec->ch_layout, channels);

    // This mode never takes a tone for speech, which would be slower and coarser.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "application", "lowdelay", 0);
    const int result = avcodec_open2(_codec.get(), encoder, &options);
    // Freed before the check, which may throw.
    av_dict_free(&options);
    CheckFfmpeg(result, "opening the Opus encoder");
}

void OpusEncoder::Encode(const Wave& wave, const std::function<void(AVPacket&)>& take) {
    const Owned<AVFrame> frame(av_frame_alloc());
    frame->format = _codec->sample_fmt;
    frame->nb_samples = _codec->frame_size;
    av_channel_layout_copy(&frame->ch_layout, &_codec->ch_layout);
    CheckFfmpeg(av_frame_get_buffer(frame.get(), 0), "making a sound frame");

    // A loop is fed on past its end, so that the codec does not hear a cut there.
    const size_t perFrame = static_cast<size_t>(_codec->frame_size) * wave.channels;
    std::vector<float> samples = wave.samples;
    // Adds more than one codec frame and at most two: 2,000 mono samples at 960 a frame become
    // 3,840. The new samples are silence unless the wave loops.
    samples.resize((samples.size() / perFrame + 2) * perFrame);
    if (wave.loopStart) {
        const size_t round = wave.samples.size() - static_cast<size_t>(*wave.loopStart) * wave.channels;
        for (size_t i = wave.samples.size(); i < samples.size(); ++i) {
            // This may read samples that were just copied, so a loop shorter than the padding goes
            // round several times.
            samples[i] = samples[i - round];
        }
    }
    for (size_t at = 0; at < samples.size(); at += perFrame) {
        // The codec may still hold the previous buffer, which must not be overwritten.
        CheckFfmpeg(av_frame_make_writable(frame.get()), "making a sound frame");
        std::copy_n(&samples[at], perFrame, reinterpret_cast<float*>(frame->data[0]));
        frame->pts = static_cast<int64_t>(at) / wave.channels;
        EncodeFrame(*_codec, frame.get(), take);
    }
    EncodeFrame(*_codec, nullptr, take);
}

void EncodeFrame(AVCodecContext& codec, const AVFrame* frame, const std::function<void(AVPacket&)>& take) {
    CheckFfmpeg(avcodec_send_frame(&codec, frame), "encoding");
    const Owned<AVPacket> packet(av_packet_alloc());
    // A frame may yield no packet or several. The packet is reused for each, so `take` must copy
    // or move out what it wants to keep.
    while (avcodec_receive_packet(&codec, packet.get()) >= 0) {
        take(*packet);
    }
}

// `step` begins the message, as in "encoding failed: ...".
void CheckFfmpeg(int result, const char* step) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(result, reason.data(), reason.size());
        throw std::runtime_error(fmt::format("{} failed: {}", step, reason.data()));
    }
}

} // namespace Pack
