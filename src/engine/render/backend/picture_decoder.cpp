#include "engine/render/backend/picture_decoder.h"

#include "engine/core/log.h"

#include <algorithm>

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
        std::ranges::transform(image.Pixels(), image.Pixels().begin(), PremultipliedPixel);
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
        Pixel* end = std::transform(from, from + image.Width(), first, PremultipliedPixel);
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
