/*
 * Encodes pictures and sound into a Matroska file in a temporary folder and gives back its bytes.
 * `WriteMovie` opens both encoders and adds both tracks before the header, then encodes all of the
 * sound, then all of the pictures, and closes with the trailer. The callback from `AddTrack` marks
 * a track's packets with their stream and converts their times, and the muxer interleaves them.
 */
#include "pack/movie/MovieWriter.h"

#include "pack/sound/OpusEncoder.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

namespace Pack {
namespace {

using Engine::Ffmpeg::Owned;

/// From 2 (finest) to 31.
constexpr int Quantiser = 6;
constexpr int FramesBetweenKeyFrames = 48;
constexpr int BytesPerPixel = 4;

// Closes the file before freeing the context that holds its handle. It also runs when a check
// throws midway, even before the file is open, since `avio_closep` accepts null.
struct CloseOutput {
    void operator()(AVFormatContext* output) const {
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};

Owned<AVCodecContext> OpenPictureEncoder(const Footage& footage) {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    Owned<AVCodecContext> codec(avcodec_alloc_context3(encoder));
    codec->width = footage.size.x;
    codec->height = footage.size.y;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a frame's index can serve as its timestamp.
    codec->time_base = {1, footage.framesPerSecond};
    codec->gop_size = FramesBetweenKeyFrames;
    // With both limits equal, rate control cannot vary the quality.
    codec->qmin = codec->qmax = Quantiser;
    // Matroska keeps the codec's headers once, with the track, instead of repeating them in the
    // stream.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    CheckFfmpeg(avcodec_open2(codec.get(), encoder, nullptr), "opening the picture encoder");
    return codec;
}

void EncodePictures(AVCodecContext& codec, const Footage& footage, const std::function<void(AVPacket&)>& take) {
    const Owned<SwsContext> scaler(sws_getContext(codec.width, codec.height, AV_PIX_FMT_BGR0, codec.width, codec.height,
                                                  codec.pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
    for (int index = 0; index < footage.frames; ++index) {
        // A new frame for each picture, since the encoder may still hold a reference to the one
        // before.
        const Owned<AVFrame> frame(av_frame_alloc());
        frame->format = codec.pix_fmt;
        frame->width = codec.width;
        frame->height = codec.height;
        frame->pts = index;
        CheckFfmpeg(av_frame_get_buffer(frame.get(), 0), "making a picture");
        // The drawn rows are converted before the next call to `draw`, which may overwrite them.
        const std::array<const uint8_t*, AV_NUM_DATA_POINTERS> planes = {footage.draw(index)};
        // The rows must follow each other without padding: 448 pixels take 1792 bytes.
        const std::array<int, AV_NUM_DATA_POINTERS> strides = {codec.width * BytesPerPixel};
        sws_scale(scaler.get(), planes.data(), strides.data(), 0, codec.height, frame->data, frame->linesize);
        EncodeFrame(codec, frame.get(), take);
    }
    // The null frame drains the packets that the encoder has held back; without it the end of the
    // movie could be missing.
    EncodeFrame(codec, nullptr, take);
}

/// Adds a track for the codec, and gives what takes its packets.
std::function<void(AVPacket&)> AddTrack(AVFormatContext& output, const AVCodecContext& codec) {
    AVStream* stream = avformat_new_stream(&output, nullptr);
    CheckFfmpeg(avcodec_parameters_from_context(stream->codecpar, &codec), "adding a track");
    if (codec.codec_type == AVMEDIA_TYPE_VIDEO) {
        stream->avg_frame_rate = av_inv_q(codec.time_base);
    }
    // Holds references to the output and the codec, so both must outlive it. The stream's time
    // base is read with each packet because writing the header may change it: in milliseconds,
    // frame 3 at 30 frames a second becomes 100.
    return [&output, &codec, stream](AVPacket& packet) {
        packet.stream_index = stream->index;
        av_packet_rescale_ts(&packet, codec.time_base, stream->time_base);
        CheckFfmpeg(av_interleaved_write_frame(&output, &packet), "writing the movie");
    };
}

} // namespace

std::string WriteMovie(const Footage& footage, const Wave& sound) {
    // The writer goes back to fill in the length, which takes a real file.
    const Platform::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "movie.mkv";
    AVFormatContext* made = nullptr;
    CheckFfmpeg(avformat_alloc_output_context2(&made, nullptr, "matroska", nullptr), "starting the movie");
    std::unique_ptr<AVFormatContext, CloseOutput> output(made);
    output->flags |= AVFMT_FLAG_BITEXACT;
    // Zero makes the muxer wait for the other track however long it takes. All of the sound
    // arrives before the first picture, and with the usual limit a long movie's sound could be
    // written out ahead of the pictures.
    output->max_interleave_delta = 0;
    CheckFfmpeg(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE), "starting the movie");

    OpusEncoder soundEncoder(sound.channels);
    const Owned<AVCodecContext> pictureEncoder = OpenPictureEncoder(footage);
    const auto takePicture = AddTrack(*output, *pictureEncoder);
    const auto takeSound = AddTrack(*output, soundEncoder.Codec());
    CheckFfmpeg(avformat_write_header(output.get(), nullptr), "writing the movie");
    soundEncoder.Encode(sound, takeSound);
    EncodePictures(*pictureEncoder, footage, takePicture);
    CheckFfmpeg(av_write_trailer(output.get()), "finishing the movie");
    // Closes the file, so that everything still buffered is in it before it is read.
    output.reset();
    return Platform::Files::Read(file).value();
}

} // namespace Pack
