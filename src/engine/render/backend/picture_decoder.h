#pragma once

#include "engine/render/backend/texture_source.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace engine {

/// Shrinks, premultiplies and adds a rim of repeated edge pixels. The memory of `ready` is kept when it fits.
void ReadyForDevice(const Image& image, int halvings, int rim, Image& ready);
glm::ivec2 SizeAtLevel(glm::ivec2 size, int level);

/// One picture on its way from its file to the pixels that the device takes.
class Decoding {
public:
    Decoding(const TextureSource& source, int level, int rim);

    /// The memory of the pixels that it reads from the file, which it holds twice over while it works.
    std::size_t FileBytes() const { return _fileBytes; }
    /// On any thread. Does nothing when another thread has begun it.
    void Run();
    bool IsDone() const;
    /// Waits for the pixels; once.
    Image Take() { return _result.get(); }

private:
    std::size_t _fileBytes;
    std::atomic<bool> _isBegun = false;
    std::packaged_task<Image()> _task;
    std::future<Image> _result;
};

/// A few threads that run decodings.
class PictureDecoder {
public:
    void Add(const std::shared_ptr<Decoding>& decoding);
    /// Puts one ahead of all that wait, whether it was added or not.
    void Hurry(const std::shared_ptr<Decoding>& decoding);

private:
    /// With the lock held.
    void Wake();
    void Serve(const std::stop_token& stop);

    std::mutex _lock;
    std::condition_variable_any _wake;
    /// A picture that nobody wants any more is never decoded.
    std::deque<std::weak_ptr<Decoding>> _queue;
    std::vector<std::jthread> _threads;
};

} // namespace engine
