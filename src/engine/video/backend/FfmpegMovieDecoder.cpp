/*
 * Reads movie files through FFmpeg, giving pictures as RGBA bitmaps for a requested time and sound
 * as 16-bit stereo samples. Track opens a file, picks one stream and turns its packets into
 * frames; the movie decoder and the sound stream each own a Track and pull frames from it. The
 * movie decoder holds one frame in advance, because only the time of the next frame tells whether
 * the present one should stay.
 */
#include "engine/audio/backend/Resampler.h"
#include "engine/video/MovieDecoder.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

using Ffmpeg::Owned;

constexpr int Stereo = 2;
constexpr double UsualFrameSeconds = 1.0 / 30;

/// The picture or the sound of a file. Each reads the file by itself, so the two can run on different threads.
class Track {
public:
    // The file must be open before a stream can be chosen from it. If either step fails, the
    // owning members release what was opened so far.
    static std::optional<Track> Open(const std::filesystem::path& file, AVMediaType type) {
        Track track;
        if (!track.OpenFile(file) || !track.OpenCodec(type)) {
            return std::nullopt;
        }
        return track;
    }

    const AVStream& Stream() const { return *_input->streams[_index]; }
    // FFmpeg counts this duration in units of 1 / AV_TIME_BASE seconds and marks an unknown one
    // with a negative number, which becomes 0 here.
    double Duration() const { return static_cast<double>(std::max<int64_t>(_input->duration, 0)) / AV_TIME_BASE; }

    /// Null at the end. A damaged packet is passed over.
    Owned<AVFrame> NextFrame() {
        Owned<AVFrame> frame(av_frame_alloc());
        // A decoder often needs several packets before it gives a frame, so each failed attempt
        // feeds it one more.
        while (avcodec_receive_frame(_codec.get(), frame.get()) < 0) {
            if (_isDrained) {
                return nullptr;
            }
            const Owned<AVPacket> packet(av_packet_alloc());
            // A read error counts as the end of the file, so damage part way through ends the
            // track instead of looping.
            _isDrained = av_read_frame(_input.get(), packet.get()) < 0;
            if (_isDrained || packet->stream_index == _index) {
                // The null packet makes the decoder hand out the frames it still holds back. Only
                // when those are used up does receiving fail with _isDrained set, and NextFrame
                // returns null.
                avcodec_send_packet(_codec.get(), _isDrained ? nullptr : packet.get());
            }
        }
        return frame;
    }

private:
    bool OpenFile(const std::filesystem::path& file) {
        // A downloaded file must not turn out to be a playlist that opens other files or addresses.
        Ffmpeg::Silence();
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", "matroska,webm,mp4", 0);
        AVFormatContext* input = nullptr;
        // The "file:" prefix keeps a name that contains a colon from being taken for another
        // protocol.
        const int result = avformat_open_input(&input, ("file:" + file.string()).c_str(), nullptr, &options);
        // FFmpeg leaves the options it did not use in the dictionary, which the caller has to
        // free, also after a failure.
        av_dict_free(&options);
        // After a failed open the pointer is null, so this holds either an open file or nothing.
        _input.reset(input);
        return result >= 0;
    }

    bool OpenCodec(AVMediaType type) {
        const AVCodec* decoder = nullptr;
        _index = av_find_best_stream(_input.get(), type, -1, -1, &decoder, 0);
        if (_index < 0) {
            return false;
        }
        _codec.reset(avcodec_alloc_context3(decoder));
        // Bounds the picture size inside the decoder, before ToBitmap gets to see a frame.
        _codec->max_pixels = Bitmap::LongestSide * Bitmap::LongestSide;
        // Lets the decoder interpret the packets' time stamps, which count in the stream's own
        // unit.
        _codec->pkt_timebase = Stream().time_base;
        return avcodec_parameters_to_context(_codec.get(), Stream().codecpar) >= 0 &&
               avcodec_open2(_codec.get(), decoder, nullptr) >= 0;
    }

    Owned<AVFormatContext> _input;
    Owned<AVCodecContext> _codec;
    int _index = -1;
    bool _isDrained = false;
};

class SoundStream final : public SampleStream {
public:
    explicit SoundStream(Track track) : _track(std::move(track)) {}

    int Channels() const override { return Stereo; }

    // Frames seldom match the length asked for, so the surplus waits for the next call: if 1000
    // samples are wanted and a frame yields 2048, 1048 stay in _waiting. Fewer samples than asked
    // for come back once the track has ended or resampling fails, and 0 when nothing is left.
    size_t Read(std::span<int16_t> samples) override {
        while (_waiting.size() < samples.size()) {
            const Owned<AVFrame> frame = _track.NextFrame();
            if (!frame || !_resampler.Append(*frame, _waiting)) {
                break;
            }
        }
        const auto count = static_cast<ptrdiff_t>(std::min(_waiting.size(), samples.size()));
        std::copy_n(_waiting.begin(), count, samples.begin());
        _waiting.erase(_waiting.begin(), _waiting.begin() + count);
        return count;
    }

private:
    Track _track;
    Resampler _resampler{Stereo};
    std::vector<int16_t> _waiting;
};

class FfmpegMovieDecoder final : public MovieDecoder {
public:
    // _track must stay declared before _next: members are initialised in that order, and the first
    // frame is read from the member, as the parameter has been moved from.
    explicit FfmpegMovieDecoder(Track track) : _track(std::move(track)), _next(_track.NextFrame()) {
        const AVRational rate = _track.Stream().avg_frame_rate;
        // A rate of 25/1 turns into 0.04 seconds a picture. A rate with a zero in it cannot be
        // inverted, so the usual length stands in.
        _frameSeconds = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : UsualFrameSeconds;
        _firstStamp = _next ? _next->best_effort_timestamp : 0;
    }

    std::optional<Bitmap> Advance(double seconds) override {
        _now = seconds;
        Owned<AVFrame> due;
        // Every frame is decoded, but only the last one due is converted. At 25 pictures a second,
        // a step from 0.04 to 0.13 passes over the picture at 0.08, returns that at 0.12 and keeps
        // that at 0.16 waiting.
        while (_next && TimeOf(*_next) <= seconds) {
            // Set before the next frame is timed, because TimeOf measures from the picture shown
            // last.
            _shownAt = TimeOf(*_next);
            due = std::exchange(_next, _track.NextFrame());
        }
        return due ? ToBitmap(*due) : std::nullopt;
    }

    // The last picture has no successor to end it, so it stays for one frame length. A file
    // without pictures ends at once.
    bool HasEnded() const override { return !_next && _now >= _shownAt + std::min(_frameSeconds, LongestPicture); }
    double Duration() const override { return _track.Duration(); }

private:
    /// No damaged time stamp can hold the movie up for longer.
    static constexpr double LongestPicture = 5;

    double TimeOf(const AVFrame& frame) const {
        if (frame.best_effort_timestamp == AV_NOPTS_VALUE) {
            // A frame without a stamp follows one frame length after the one before it.
            return _shownAt + _frameSeconds;
        }
        // Times count from the first picture: with a time base of 1/1000 and a first stamp of
        // 2000, a stamp of 2040 means 0.04 seconds.
        const double time =
            static_cast<double>(frame.best_effort_timestamp - _firstStamp) * av_q2d(_track.Stream().time_base);
        // A stamp of 600 seconds after a picture shown at 10 is cut to 15.
        return std::min(time, _shownAt + LongestPicture);
    }

    std::optional<Bitmap> ToBitmap(const AVFrame& frame) {
        // The decoder's limit is on the number of pixels, which a very long and narrow picture can
        // meet while one side is still too long for a Bitmap.
        if (std::max(frame.width, frame.height) > Bitmap::LongestSide) {
            return std::nullopt;
        }
        // The scaler writes in wide strides and may run past a row, so it gets a padded frame of FFmpeg's own.
        _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        const Owned<AVFrame> rgba(av_frame_alloc());
        // The target frame is still empty, and the scaler allocates its buffer.
        if (!_scaler || sws_scale_frame(_scaler.get(), rgba.get(), &frame) < 0) {
            return std::nullopt;
        }
        Bitmap picture({frame.width, frame.height});
        for (int y = 0; y < frame.height; ++y) {
            // Copies row by row, since a row in FFmpeg's frame may take linesize[0] bytes, more
            // than its pixels fill, while the bitmap gets the pixels only.
            std::memcpy(&picture.At(0, y), rgba->data[0] + static_cast<ptrdiff_t>(y) * rgba->linesize[0],
                        frame.width * sizeof(Pixel));
        }
        return picture;
    }

    Track _track;
    Owned<AVFrame> _next;
    Owned<SwsContext> _scaler;
    int64_t _firstStamp = 0;
    double _frameSeconds = 0;
    double _shownAt = 0;
    double _now = 0;
};

} // namespace

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::filesystem::path& file) {
    auto track = Track::Open(file, AVMEDIA_TYPE_VIDEO);
    // A file whose stream opens but yields no picture still gets a decoder; its Advance then
    // returns nothing, which MoviePlayer::Start treats as damage.
    return track ? std::make_unique<FfmpegMovieDecoder>(std::move(*track)) : nullptr;
}

std::unique_ptr<SampleStream> MovieDecoder::OpenSound(const std::filesystem::path& file) {
    auto track = Track::Open(file, AVMEDIA_TYPE_AUDIO);
    return track ? std::make_unique<SoundStream>(std::move(*track)) : nullptr;
}

} // namespace Engine
