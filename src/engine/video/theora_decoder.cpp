/*
 * Splits an Ogg file into packets up front and decodes pictures from them on demand. The
 * constructor reads the packets, takes the headers off the front and then allocates the decoder,
 * so that an index into the remaining packets is a frame number. Decode feeds packets to the
 * codec, which keeps the latest picture, and ReadRows converts rows of that picture to RGB, so a
 * Decode has to come first.
 */
#include "engine/video/theora_decoder.h"

#include "engine/core/data.h"

#include <theora/theoradec.h>

namespace engine {
namespace {

constexpr unsigned LongestVideoSide = 4096;

/// The packets of the file's first stream, up to where it is damaged or cut off.
std::vector<std::string> ReadOggPackets(std::string_view file)
{
    // A page at a time, so that the file is not copied whole once more.
    constexpr std::size_t Chunk = 64 << 10;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto nextPage = [&](ogg_page& page) {
        for (;;) {
            const int outcome = ogg_sync_pageout(&sync, &page);
            // 0 asks for more bytes. -1 says that bytes had to be skipped to find a page, which
            // ends the reading just as the end of the file does.
            if (outcome != 0)
                return outcome == 1;
            if (file.empty())
                return false;
            const std::string_view chunk = file.substr(0, Chunk);
            file.remove_prefix(chunk.size());
            const auto size = static_cast<long>(chunk.size());
            std::ranges::copy(chunk, ogg_sync_buffer(&sync, size));
            ogg_sync_wrote(&sync, size);
        }
    };

    std::vector<std::string> packets;
    ogg_page page;
    if (nextPage(page)) {
        ogg_stream_state stream;
        // The stream is bound to the first page's serial number, so ogg_stream_pagein refuses the
        // pages of other streams, such as sound.
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        do {
            ogg_stream_pagein(&stream, &page);
            // A packet's bytes belong to the stream state and last until its next call, so they
            // are copied.
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        } while (nextPage(page));
        ogg_stream_clear(&stream);
    }
    ogg_sync_clear(&sync);
    return packets;
}

// The packet borrows the string's memory, so the string must outlive it unchanged. Fields not
// named here are zero.
ogg_packet AsOggPacket(std::string& bytes)
{
    return {.packet = reinterpret_cast<unsigned char*>(bytes.data()), .bytes = static_cast<long>(bytes.size())};
}

std::uint8_t ChannelFromFixedPoint(int value)
{
    // Adding 128, half of 256, rounds to the nearest whole number. The clamp catches what lies
    // beyond the range: luma 255 without colour gives 278.
    return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255));
}

/// Rec. 601, in 256ths. Two pixels share their colour.
void ConvertVideoRow(const unsigned char* luma, const unsigned char* blue, const unsigned char* red, Pixel* row,
                     int width)
{
    // Pixels are written in pairs, so the width must be even; the constructor's checks see to
    // that.
    for (int x = 0; x < width; x += 2) {
        const int cb = blue[x / 2] - 128;
        const int cr = red[x / 2] - 128;
        const int r = 409 * cr;
        const int g = -100 * cb - 208 * cr;
        const int b = 516 * cb;
        for (const int at : {x, x + 1}) {
            // Luma runs from 16 for black to 235 for white: 235 gives 298 * 219 = 65262, which
            // comes out as 255 when the colour is neutral.
            const int y = 298 * (luma[at] - 16);
            row[at] = {ChannelFromFixedPoint(y + r), ChannelFromFixedPoint(y + g), ChannelFromFixedPoint(y + b), 255};
        }
    }
}

} // namespace

struct TheoraDecoder::Stream {
    th_info Info;
    th_comment Comments;
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Decoder = nullptr;
    /// One to a frame.
    std::vector<std::string> Packets;
    // The frame whose packet the codec can take next without going back to a key frame.
    int NextFrame = 0;

    Stream()
    {
        th_info_init(&Info);
        th_comment_init(&Comments);
    }

    // Runs also when the decoder's constructor throws. Setup and Decoder may still be null then,
    // which their free functions accept.
    ~Stream()
    {
        th_decode_free(Decoder);
        th_setup_free(Setup);
        th_comment_clear(&Comments);
        th_info_clear(&Info);
    }

    void TakeHeaders()
    {
        for (bool isFirst = true; !Packets.empty(); isFirst = false) {
            ogg_packet packet = AsOggPacket(Packets.front());
            // The library takes the first header only from a packet marked as the beginning of the
            // stream.
            packet.b_o_s = isFirst;
            const int outcome = th_decode_headerin(&Info, &Comments, &Setup, &packet);
            // 0 means that the headers are complete and this packet is already a picture. It stays
            // in the list as frame 0.
            if (outcome == 0)
                return;
            if (outcome < 0)
                break;
            Packets.erase(Packets.begin());
        }
        throw ContentError("This is no Ogg Theora video, or one without pictures");
    }

    bool IsKeyFrame(int frame)
    {
        ogg_packet packet = AsOggPacket(Packets[frame]);
        return th_packet_iskeyframe(&packet) == 1;
    }
};

TheoraDecoder::TheoraDecoder(std::string file) : _stream(std::make_unique<Stream>())
{
    _stream->Packets = ReadOggPackets(file);
    // Assigning an empty string gives the memory back, where clear() would keep it. The packets
    // are copies and do not need it.
    file = std::string();
    _stream->TakeHeaders();

    const th_info& info = _stream->Info;
    // ReadRows ignores picture offsets, so the picture must cover the whole frame. Theora frames
    // measure multiples of 16, which also makes both sides even.
    const bool fillsItsFrame = info.pic_width == info.frame_width && info.pic_height == info.frame_height;
    if (info.pixel_fmt == TH_PF_420 && fillsItsFrame && std::max(info.pic_width, info.pic_height) <= LongestVideoSide)
        _stream->Decoder = th_decode_alloc(&info, _stream->Setup);
    if (!_stream->Decoder)
        throw ContentError("This video is not of the kind that the bake makes");
}

TheoraDecoder::~TheoraDecoder() = default;

Int2 TheoraDecoder::Size() const
{
    return {_stream->Info.pic_width, _stream->Info.pic_height};
}

int TheoraDecoder::FrameCount() const
{
    return static_cast<int>(_stream->Packets.size());
}

double TheoraDecoder::FramesPerSecond() const
{
    return static_cast<double>(_stream->Info.fps_numerator) / _stream->Info.fps_denominator;
}

std::string TheoraDecoder::Comment(std::string tag) const
{
    const char* value = th_comment_query(&_stream->Comments, tag.data(), 0);
    return value ? value : "";
}

void TheoraDecoder::Decode(int frame)
{
    // Decoding goes on from where it is, unless a key frame is nearer.
    int first = frame;
    // If frame 10 is next and 12 is wanted, this walks back to 10 and feeds 10, 11 and 12. If 50
    // is next, it stops at the nearest key frame at or before 12.
    while (first > 0 && first != _stream->NextFrame && !_stream->IsKeyFrame(first))
        --first;
    for (int next = first; next <= frame; ++next) {
        const ogg_packet packet = AsOggPacket(_stream->Packets.at(next));
        th_decode_packetin(_stream->Decoder, &packet, nullptr);
    }
    _stream->NextFrame = frame + 1;
}

void TheoraDecoder::ReadRows(int first, Image& rows) const
{
    // The planes point into the decoder's own buffers, so the rows must be converted before the
    // next packet goes in.
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_stream->Decoder, planes);
    const Int2 size = Size();
    const auto row = [&](int plane, std::ptrdiff_t y) { return planes[plane].data + y * planes[plane].stride; };
    // The film's rows count from the top.
    for (int at = 0; at < rows.Height(); ++at) {
        // In a film 480 rows high, row 0 from the bottom is luma row 479 and chroma row 239. The
        // rows asked for must lie within the film's height.
        const int y = size.y - 1 - (first + at);
        ConvertVideoRow(row(0, y), row(1, y / 2), row(2, y / 2), &rows.At(0, at), size.x);
    }
}

void TheoraDecoder::Decode(int frame, Image& picture)
{
    Decode(frame);
    const Int2 size = Size();
    // A picture that already has the right size keeps its memory from frame to frame.
    if (Int2(picture.Width(), picture.Height()) != size)
        picture = Image(size.x, size.y);
    ReadRows(0, picture);
}

} // namespace engine
