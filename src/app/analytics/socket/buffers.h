#pragma once

#include "app/analytics/analytics_records.h"
#include "app/analytics/session_manager.h"
#include "foundation/storage/savable_base.h"

namespace app {

struct BufferContainer {
    /// The one file that all buffers share.
    static foundation::SavableBase& Container();
};

/// What has not reached the server yet, oldest first. Every change is saved.
template <class T>
class Buffer {
public:
    explicit Buffer(std::string bufferKey)
        : BufferData(BufferContainer::Container().GetObject<std::vector<T>>(bufferKey)),
          _bufferKey(std::move(bufferKey))
    {
    }

    size_t Count() const { return BufferData.size(); }
    const std::vector<T>& Items() const { return BufferData; }

    void Add(T item)
    {
        BufferData.push_back(std::move(item));
        Save();
    }

    /// Drops the oldest.
    void ClearRange(size_t count)
    {
        BufferData.erase(BufferData.begin(), BufferData.begin() + std::min(count, Count()));
        Save();
    }

protected:
    void Save() const { BufferContainer::Container().SetObject(_bufferKey, BufferData); }

    std::vector<T> BufferData;

private:
    std::string _bufferKey;
};

class EventBuffer : public Buffer<AnalyticEvent> {
public:
    using Buffer::Buffer;

    void Remove(const AnalyticEvent& event);
    /// Gives the events of sessions that the server had not numbered their numbers, counting from the current one.
    void UpdateEventsSessionIds(const SessionManager& sessions);
};

} // namespace app
