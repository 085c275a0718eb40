#include "engine/render/backend/picture_decoder.h"

#include "engine/core/log.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

/// Each holds its picture twice over while it works, which counts towards the peak of memory.
constexpr std::size_t DecoderThreads = 3;

Pixel PremultipliedPixel(Pixel pixel)
{
    if (pixel.A == UINT8_MAX)
        return pixel;
    const auto weighted = [&](int value) {
        return static_cast<std::uint8_t>((value * pixel.A + UINT8_MAX / 2) / UINT8_MAX);
    };
    return {weighted(pixel.R), weighted(pixel.G), weighted(pixel.B), pixel.A};
}

/// The same as a row of `PremultipliedPixel`, four pixels at a time where the processor can: glyphs and pictures
/// made in the game are made ready on the main thread, some of them hundreds of pixels across in one frame.
Pixel* PremultiplyRow(const Pixel* from, int count, Pixel* to)
{
    int done = 0;
#if defined(__SSE2__)
    static_assert(sizeof(Pixel) == 4);
    // (value * alpha + 127) / 255 in 16 bits, the division as (x + 1 + (x >> 8)) >> 8, which is exact up to 65535.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(UINT8_MAX / 2);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto weigh = [&](__m128i channels) {
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, alpha), half);
        const __m128i weighted =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
        return _mm_or_si128(_mm_and_si128(alphaLanes, channels), _mm_andnot_si128(alphaLanes, weighted));
    };
    for (; done + 4 <= count; done += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done));
        const __m128i weighted =
            _mm_packus_epi16(weigh(_mm_unpacklo_epi8(pixels, zero)), weigh(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + done), weighted);
    }
#endif
    return std::transform(from + done, from + count, to + done, PremultipliedPixel);
}

/// The files hold each picture whole and halved.
int StoredLevel(int level)
{
    return std::min(level, 1);
}

Image DecodeForDevice(const TextureSource::FileReader& readFile, glm::ivec2 resolution, int level, int rim)
{
    // A picture that cannot be read any more is simply not seen.
    const int storedLevel = StoredLevel(level);
    const glm::ivec2 size = SizeAtLevel(resolution, storedLevel);
    Image image;
    Guarded("reading a picture", {}, [&] { image = Image::Decode(readFile(storedLevel == 1)).value_or(Image()); });
    if (glm::ivec2(image.Width(), image.Height()) != size)
        image = Image(size.x, size.y);

    // Fresh memory costs more than the decoding does, and only the large pictures have no rim.
    if (level == storedLevel && rim == 0) {
        PremultiplyRow(image.Pixels().data(), static_cast<int>(image.Pixels().size()), image.Pixels().data());
        return image;
    }
    Image ready;
    ReadyForDevice(image, level - storedLevel, rim, ready);
    return ready;
}

} // namespace

glm::ivec2 SizeAtLevel(glm::ivec2 size, int level)
{
    return (size + (1 << level) - 1) >> level;
}

void ReadyForDevice(const Image& image, int halvings, int rim, Image& ready)
{
    if (halvings > 0)
        return ReadyForDevice(image.Halved(), halvings - 1, rim, ready);

    if (ready.Width() != image.Width() + 2 * rim || ready.Height() != image.Height() + 2 * rim)
        ready = Image(image.Width() + 2 * rim, image.Height() + 2 * rim);
    for (int y = 0; y < ready.Height(); ++y) {
        const Pixel* from = &image.At(0, std::clamp(y - rim, 0, image.Height() - 1));
        Pixel* first = &ready.At(rim, y);
        Pixel* end = PremultiplyRow(from, image.Width(), first);
        std::fill_n(first - rim, rim, *first);
        std::fill_n(end, rim, end[-1]);
    }
}

Decoding::Decoding(const TextureSource& source, int level, int rim)
    : _fileBytes(sizeof(Pixel) * static_cast<std::size_t>(SizeAtLevel(source.Resolution, StoredLevel(level)).x) *
                 static_cast<std::size_t>(SizeAtLevel(source.Resolution, StoredLevel(level)).y)),
      _task(std::bind_front(DecodeForDevice, source.ReadFile, source.Resolution, level, rim)),
      _result(_task.get_future())
{
}

void Decoding::Run()
{
    if (!_isBegun.exchange(true))
        _task();
}

bool Decoding::IsDone() const
{
    return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureDecoder::Add(const std::shared_ptr<Decoding>& decoding)
{
    const std::scoped_lock lock(_lock);
    _queue.push_back(decoding);
    Wake();
}

void PictureDecoder::Hurry(const std::shared_ptr<Decoding>& decoding)
{
    const std::scoped_lock lock(_lock);
    _queue.push_front(decoding);
    Wake();
}

void PictureDecoder::Wake()
{
    if (_threads.size() < DecoderThreads)
        _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    _wake.notify_one();
}

void PictureDecoder::Serve(const std::stop_token& stop)
{
    std::unique_lock lock(_lock);
    while (_wake.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        std::shared_ptr<Decoding> decoding = _queue.front().lock();
        _queue.pop_front();
        lock.unlock();
        if (decoding)
            decoding->Run();
        decoding.reset();
        lock.lock();
    }
}

} // namespace engine
