/*
 * Makes short test tones as encoded audio files, and measures the loudness and pitch of mixed
 * sound. EncodeTone picks a container by extension, feeds a sine wave to its encoder frame by
 * frame, flushes, and reads the finished file back. Loudness and Frequency expect interleaved
 * stereo samples.
 */
#include "support/Tones.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/Folders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <numbers>

namespace vandrel::test {
namespace {

constexpr int kSampleRate = 44'100;

AVCodecContext* OpenEncoder(AVFormatContext& container)
{
    const AVCodec* const kind = avcodec_find_encoder(container.oformat->audio_codec);
    AVCodecContext* const codec = avcodec_alloc_context3(kind);
    codec->sample_rate = kSampleRate;
    // MakeFrame fills just these two sample formats, so an encoder that needs another one fails to
    // open.
    codec->sample_fmt = kind->id == AV_CODEC_ID_PCM_S16LE ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&codec->ch_layout, 1);
    // Such containers keep the codec's setup data in their header, so the flag must be set before
    // the encoder is opened.
    if (container.oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(codec, kind, nullptr) < 0)
        throw Error("cannot open the {} encoder", kind->name);
    // Copied after opening, when the encoder has filled in its setup data.
    avcodec_parameters_from_context(avformat_new_stream(&container, nullptr)->codecpar, codec);
    return codec;
}

AVFrame* MakeFrame(const AVCodecContext& codec, int first, int count, double frequency)
{
    AVFrame* const frame = av_frame_alloc();
    frame->format = codec.sample_fmt;
    frame->nb_samples = count;
    // Timestamps count samples, which matches the 1/kSampleRate time base that Encode converts
    // from.
    frame->pts = first;
    av_channel_layout_default(&frame->ch_layout, 1);
    av_frame_get_buffer(frame, 0);
    for (int i = 0; i < count; ++i) {
        // Counting from the start of the tone keeps the wave unbroken between frames. Halved, it
        // peaks at 0.5.
        const double value = std::sin(2 * std::numbers::pi * frequency * (first + i) / kSampleRate) / 2;
        if (codec.sample_fmt == AV_SAMPLE_FMT_S16)
            reinterpret_cast<int16_t*>(frame->data[0])[i] = static_cast<int16_t>(value * INT16_MAX);
        else
            reinterpret_cast<float*>(frame->data[0])[i] = static_cast<float>(value);
    }
    return frame;
}

// Uses the frame up. Without one, it writes what the encoder has held back.
void Encode(AVFormatContext& container, AVCodecContext& codec, AVFrame* frame)
{
    avcodec_send_frame(&codec, frame);
    AVPacket* packet = av_packet_alloc();
    // Stops when the encoder wants more input or is drained. Writing takes over the packet's data
    // and leaves it blank for the next round.
    while (avcodec_receive_packet(&codec, packet) == 0) {
        // Read from the stream each time, because writing the header may have changed its time
        // base.
        av_packet_rescale_ts(packet, {1, kSampleRate}, container.streams[0]->time_base);
        av_interleaved_write_frame(&container, packet);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
}

} // namespace

std::string EncodeTone(const std::string& extension, double seconds, double frequency)
{
    av_log_set_level(AV_LOG_ERROR);
    const TemporaryFolder folder;
    const fs::path file = folder / ("tone." + extension);
    AVFormatContext* container = nullptr;
    avformat_alloc_output_context2(&container, nullptr, nullptr, file.c_str());
    AVCodecContext* codec = OpenEncoder(*container);
    if (avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(container, nullptr) < 0)
        throw Error("cannot write {}", file.string());

    // A frame size of 0 means that the encoder takes any length, so the whole tone is one frame.
    // Otherwise the last frame may be shorter: half a second is 22050 samples, or 19 frames of
    // 1152 and one of 162.
    const int total = static_cast<int>(seconds * kSampleRate), step = codec->frame_size ? codec->frame_size : total;
    for (int first = 0; first < total; first += step)
        Encode(*container, *codec, MakeFrame(*codec, first, std::min(step, total - first), frequency));
    Encode(*container, *codec, nullptr);

    av_write_trailer(container);
    // Closing comes after the trailer, which still writes to the file, and before ReadFile, so
    // that buffered bytes are on disk.
    avio_closep(&container->pb);
    avcodec_free_context(&codec);
    avformat_free_context(container);
    return ReadFile(file);
}

float Loudness(std::span<const float> mix, int channel)
{
    double energy = 0;
    for (size_t i = channel; i < mix.size(); i += 2)
        energy += mix[i] * mix[i];
    // The root mean square of one channel, which has half the samples, hence the 2. For {0.5, 0,
    // -0.5, 0}, channel 0 has energy 0.5, and sqrt(0.5 * 2 / 4) is 0.5.
    return mix.empty() ? 0 : static_cast<float>(std::sqrt(energy * 2 / static_cast<double>(mix.size())));
}

float Frequency(std::span<const float> mix)
{
    int rises = 0;
    // Counts upward zero crossings of the first channel, one per period. In one second of sound,
    // size is 2 * kMixRate, so 440 rises give 440.
    for (size_t i = 2; i < mix.size(); i += 2)
        rises += mix[i - 2] < 0 && mix[i] >= 0;
    return static_cast<float>(rises * 2 * AudioDevice::kMixRate) / static_cast<float>(mix.size());
}

} // namespace vandrel::test
