#pragma once

#include "engine/audio/backend/Ffmpeg.h"
#include "pack/sound/Synthesiser.h"

#include <functional>

namespace Pack {

/// Compresses one wave. Throws when FFmpeg lacks the encoder.
class OpusEncoder {
public:
    explicit OpusEncoder(int channels);

    const AVCodecContext& Codec() const { return *_codec; }

    /// Hands over each packet in turn.
    void Encode(const Wave& wave, const std::function<void(AVPacket&)>& take);

private:
    Engine::Ffmpeg::Owned<AVCodecContext> _codec;
};

/// Gives an encoder one frame, or null to finish, and hands over the packets that it has ready.
void EncodeFrame(AVCodecContext& codec, const AVFrame* frame, const std::function<void(AVPacket&)>& take);

/// Throws for a result by which FFmpeg reports a failure.
void CheckFfmpeg(int result, const char* step);

} // namespace Pack
