#pragma once

// Owning handles for FFmpeg's objects. Include it from .cpp files and back-end headers only.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace Engine::Ffmpeg {

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T> using Owned = std::unique_ptr<T, Free>;

/// Keeps FFmpeg from printing; failures are reported through the log by those who meet them.
inline void Silence() {
    av_log_set_level(AV_LOG_QUIET);
}

} // namespace Engine::Ffmpeg
