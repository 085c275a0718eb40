/*
 * Turns RGB pictures into an Ogg Theora file held in memory. The constructor fixes size, rate and
 * quality and writes the headers; each Add then converts a picture to planes, hands them to
 * libtheora and appends the resulting packets to one growing string, which File returns. Encoder
 * and string are shared by all calls, so Adds must come one at a time, in picture order.
 */
#include "bake/video/theora_encoder.h"

#include "engine/video/video_player.h"

#include <theora/theoraenc.h>

namespace bake {
namespace {

using namespace engine;

/// Of 63. Flat colours show every artefact, and cost few bits.
constexpr int VideoQuality = 56;
constexpr int TheoraBlockSide = 16;

/// Rec. 601, with a sample of each colour plane for every four pixels. Rows run from the top.
struct VideoPlanes {
    Int2 Size;
    std::vector<unsigned char> Luma, Blue, Red;

    explicit VideoPlanes(const Image& picture) : Size(picture.Width(), picture.Height())
    {
        // Image stores its bottom row first, hence the count down. Luma spans 16 to 235: white
        // gives 16 + ((220 * 255 + 128) >> 8) = 16 + 219.
        for (int y = Size.y - 1; y >= 0; --y) {
            for (const Pixel& p : std::span(&picture.At(0, y), Size.x))
                Luma.push_back(16 + ((66 * p.R + 129 * p.G + 25 * p.B + 128) >> 8));
        }
        const Image half = picture.Halved();
        for (int y = half.Height() - 1; y >= 0; --y) {
            for (const Pixel& p : std::span(&half.At(0, y), half.Width())) {
                // The weights add up to 0, so any grey gives 128. Pure blue gives 128 + ((112 *
                // 255 + 128) >> 8) = 240.
                Blue.push_back(128 + ((-38 * p.R - 74 * p.G + 112 * p.B + 128) >> 8));
                Red.push_back(128 + ((112 * p.R - 94 * p.G - 18 * p.B + 128) >> 8));
            }
        }
    }
};

} // namespace

struct TheoraEncoder::Stream {
    th_enc_ctx* Encoder = nullptr;
    ogg_stream_state Ogg;
    std::string File;

    Stream() { ogg_stream_init(&Ogg, 1); }

    ~Stream()
    {
        th_encode_free(Encoder);
        ogg_stream_clear(&Ogg);
    }

    /// Each packet begins a page, as the headers must.
    void Write(ogg_packet& packet)
    {
        ogg_stream_packetin(&Ogg, &packet);
        // Flushing forces out even a page that is not full. It loops because a page holds at most
        // 255 * 255 = 65025 bytes, so a large packet spans several.
        for (ogg_page page; ogg_stream_flush(&Ogg, &page) != 0;) {
            File.append(page.header, page.header + page.header_len);
            File.append(page.body, page.body + page.body_len);
        }
    }
};

TheoraEncoder::TheoraEncoder(const VideoFormat& format) : _stream(std::make_unique<Stream>())
{
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = format.Size.x;
    info.frame_height = info.pic_height = format.Size.y;
    info.fps_numerator = format.FramesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = VideoQuality;
    _stream->Encoder = th_encode_alloc(&info);
    if (!_stream->Encoder)
        throw std::invalid_argument(fmt::format("a video's sides must be multiples of {}", TheoraBlockSide));

    th_comment comments;
    th_comment_init(&comments);
    // Without a sound the tag is still written, with nothing after the equals sign.
    std::string sound = fmt::format("{}={}", VideoClip::SoundTag, format.Sound);
    th_comment_add(&comments, sound.data());
    for (ogg_packet packet; th_encode_flushheader(_stream->Encoder, &comments, &packet) > 0;)
        _stream->Write(packet);
    th_comment_clear(&comments);
}

TheoraEncoder::~TheoraEncoder() = default;

void TheoraEncoder::Add(const Image& picture, bool isLast)
{
    VideoPlanes planes(picture);
    const Int2 half = planes.Size / 2;
    // The buffer only points into the planes, which must outlive the call below.
    th_ycbcr_buffer buffer = {
        {planes.Size.x, planes.Size.y, planes.Size.x, planes.Luma.data()},
        {half.x, half.y, half.x, planes.Blue.data()},
        {half.x, half.y, half.x, planes.Red.data()},
    };
    if (th_encode_ycbcr_in(_stream->Encoder, buffer) != 0)
        throw std::invalid_argument("a picture does not have its video's size");
    // With isLast, libtheora marks the final packet as the end of the stream.
    for (ogg_packet packet; th_encode_packetout(_stream->Encoder, isLast, &packet) > 0;)
        _stream->Write(packet);
}

const std::string& TheoraEncoder::File() const
{
    return _stream->File;
}

} // namespace bake
