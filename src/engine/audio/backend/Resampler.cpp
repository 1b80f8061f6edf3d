/*
 * Converts decoded frames to SampleRate and appends them to the caller's samples. The context
 * starts unconfigured, and swr_convert_frame sets it up from the first frames it is given.
 */
#include "engine/audio/backend/Resampler.h"

#include "engine/audio/SampleStream.h"

namespace Engine {

Resampler::Resampler(int channels) : _channels(channels), _context(swr_alloc()), _converted(av_frame_alloc()) {}

bool Resampler::Append(const AVFrame& frame, std::vector<int16_t>& samples) {
    // This clears the layout, format and rate too, so they are set anew each time.
    av_frame_unref(_converted.get());
    av_channel_layout_default(&_converted->ch_layout, _channels);
    _converted->format = AV_SAMPLE_FMT_S16;
    _converted->sample_rate = SampleRate;
    if (swr_convert_frame(_context.get(), _converted.get(), &frame) < 0) {
        return false;
    }
    const auto* first = reinterpret_cast<const int16_t*>(_converted->data[0]);
    samples.insert(samples.end(), first, first + static_cast<ptrdiff_t>(_converted->nb_samples) * _channels);
    return true;
}

} // namespace Engine
