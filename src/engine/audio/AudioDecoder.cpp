/*
 * Decodes a compressed sound in memory with FFmpeg, packet by packet. The container layer pulls
 * bytes through the callbacks of MemoryFile, packets of the chosen stream go to the codec, and
 * each frame that comes out is converted to interleaved 16-bit values and appended to the caller's
 * samples. The output format is settled while the pipeline is built, and all later frames are
 * converted to it. Reading only moves forward; to start again, build another decoder on the same
 * shared bytes.
 */
#include "engine/audio/AudioDecoder.h"

#include "engine/base/Error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace vandrel {
namespace {

// The bytes come from the network, and some of FFmpeg's other formats open the files and addresses that they name.
constexpr const char* kContainers = "aac,mov,mp3,ogg,wav";
constexpr int kMaxSampleRate = 384'000;

template <class T, void (*Free)(T**)>
struct Freer {
    void operator()(T* object) const { Free(&object); }
};

template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// FFmpeg may have replaced the buffer it was given, so the one to free is the one the context
// holds now. avio_context_free does not free it.
void FreeInput(AVIOContext** input)
{
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

// Results from 0 up pass through because some carry a value, such as the stream index in
// OpenCodec.
int Check(int result)
{
    if (result >= 0)
        return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    throw Error("cannot decode the sound: {}", av_make_error_string(text, sizeof text, result));
}

// A file in memory, as FFmpeg wants to read it.
struct MemoryFile {
    static int Read(void* self, uint8_t* buffer, int size)
    {
        auto& file = *static_cast<MemoryFile*>(self);
        const size_t count = file.bytes->copy(reinterpret_cast<char*>(buffer), size, file.position);
        file.position += count;
        // FFmpeg expects an error code at the end, not a count of 0.
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static int64_t Seek(void* self, int64_t offset, int origin)
    {
        auto& file = *static_cast<MemoryFile*>(self);
        // With AVSEEK_SIZE FFmpeg asks for the file's size; the position stays put.
        if (origin & AVSEEK_SIZE)
            return std::ssize(*file.bytes);
        if ((origin & ~AVSEEK_FORCE) != SEEK_SET || offset < 0)
            return AVERROR(EINVAL);
        // Read's string copy throws for a position past the end, so the position stops at the
        // size, where Read copies nothing and reports the end.
        file.position = std::min<size_t>(offset, file.bytes->size());
        return offset;
    }

    AudioDecoder::Encoded bytes;
    size_t position = 0;
};

} // namespace

class AudioDecoder::Pipeline {
public:
    explicit Pipeline(Encoded encoded) : file{std::move(encoded)}
    {
        av_log_set_level(AV_LOG_QUIET);
        OpenContainer();
        OpenCodec();
    }

    // False at the end.
    bool AppendNext(Samples& samples)
    {
        // A codec may need several packets for one frame or give several frames for one packet, so
        // a packet is sent only when no frame is ready. A decoding error takes the same path,
        // which skips the damaged stretch.
        while (true) {
            const int result = avcodec_receive_frame(codec.get(), decoded.get());
            if (result == 0)
                break;
            // The codec was already told that the file has ended and has now given out its last
            // frame.
            if (drained)
                return false;
            SendNextPacket();
        }
        Convert(samples);
        return true;
    }

    AudioFormat format;
    double length = 0;

private:
    void OpenContainer()
    {
        constexpr int kBufferSize = 16 << 10;
        // FFmpeg keeps the address of the file member, so a Pipeline must stay where it is; moving
        // an AudioDecoder moves only the pointer to it.
        input.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kBufferSize)), kBufferSize, 0, &file,
                                       MemoryFile::Read, nullptr, MemoryFile::Seek));
        AVFormatContext* opened = avformat_alloc_context();
        opened->pb = input.get();
        opened->format_whitelist = av_strdup(kContainers);
        // On failure this call frees the context itself, so the container takes ownership only
        // afterwards.
        Check(avformat_open_input(&opened, "", nullptr, nullptr));
        container.reset(opened);
        Check(avformat_find_stream_info(opened, nullptr));
        // The duration counts millionths of a second: 2,500,000 gives 2.5. An unknown one is
        // negative and becomes 0.
        length = static_cast<double>(std::max<int64_t>(opened->duration, 0)) / AV_TIME_BASE;
    }

    void OpenCodec()
    {
        const AVCodec* kind = nullptr;
        stream = Check(av_find_best_stream(container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &kind, 0));
        const AVCodecParameters& parameters = *container->streams[stream]->codecpar;
        format = {parameters.sample_rate, std::min(parameters.ch_layout.nb_channels, 2)};
        // AudioDecoder::Read divides by the channel count, so 0 must not get through.
        if (format.sampleRate <= 0 || format.sampleRate > kMaxSampleRate || format.channels <= 0)
            Check(AVERROR_INVALIDDATA);
        codec.reset(avcodec_alloc_context3(kind));
        Check(avcodec_parameters_to_context(codec.get(), &parameters));
        codec->pkt_timebase = container->streams[stream]->time_base;
        Check(avcodec_open2(codec.get(), kind, nullptr));
    }

    void SendNextPacket()
    {
        // A read error counts as the end too. The null packet makes the codec release the frames
        // it still holds back.
        drained = av_read_frame(container.get(), packet.get()) < 0;
        if (drained || packet->stream_index == stream)
            avcodec_send_packet(codec.get(), drained ? nullptr : packet.get());
        av_packet_unref(packet.get());
    }

    void Convert(Samples& samples)
    {
        if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&decoded->ch_layout, decoded->ch_layout.nb_channels);
        if (ConvertFrame() < 0) { // the file may change its format midway
            // Closing drops the converter's setup, so the second try configures it from the new
            // frame. If that fails as well, the frame is left out.
            swr_close(converter.get());
            if (ConvertFrame() < 0)
                return;
        }
        const auto* const values = reinterpret_cast<const int16_t*>(converted->data[0]);
        samples.insert(samples.end(), values, values + converted->nb_samples * format.channels);
    }

    int ConvertFrame()
    {
        // This clears the frame's fields along with its data, so they are set anew each time, and
        // swr_convert_frame then allocates a buffer that fits.
        av_frame_unref(converted.get());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = format.sampleRate;
        av_channel_layout_default(&converted->ch_layout, format.channels);
        return swr_convert_frame(converter.get(), converted.get(), decoded.get());
    }

    // Members are destroyed from the last to the first: the container goes before the input it
    // reads through, and the input before the bytes.
    MemoryFile file;
    Owned<AVIOContext, FreeInput> input;
    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<SwrContext, swr_free> converter{swr_alloc()};
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> decoded{av_frame_alloc()};
    Owned<AVFrame, av_frame_free> converted{av_frame_alloc()};
    int stream = 0;
    bool drained = false;
};

AudioDecoder::AudioDecoder(Encoded encoded) : pipeline(std::make_unique<Pipeline>(std::move(encoded))) {}

// Defined here because Pipeline is incomplete in the header, where unique_ptr could not delete it.
AudioDecoder::AudioDecoder(AudioDecoder&&) noexcept = default;
AudioDecoder& AudioDecoder::operator=(AudioDecoder&&) noexcept = default;
AudioDecoder::~AudioDecoder() = default;

AudioFormat AudioDecoder::Format() const
{
    return pipeline->format;
}

double AudioDecoder::EstimatedLength() const
{
    return pipeline->length;
}

Samples AudioDecoder::Read(size_t frames)
{
    Samples samples;
    // Whole codec frames are appended: asked for 1,500 with 1,024 at a time, it returns 2,048, and
    // the next call goes on after those.
    while (samples.size() / pipeline->format.channels < frames && pipeline->AppendNext(samples)) {
    }
    return samples;
}

} // namespace vandrel
