#pragma once

#include "app/analytics/analytics_records.h"
#include "app/analytics/session_manager.h"
#include "foundation/storage/savable_base.h"

#include <algorithm>
#include <optional>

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

    void Add(T item)
    {
        BufferData.push_back(std::move(item));
        Save();
    }

    /// The oldest, if there is any.
    std::optional<T> Get(bool remove = false)
    {
        if (BufferData.empty())
            return std::nullopt;
        T oldest = BufferData.front();
        if (remove)
            ClearRange(1);
        return oldest;
    }

    /// The oldest, up to so many.
    std::vector<T> GetRange(size_t count) const
    {
        return {BufferData.begin(), BufferData.begin() + std::min(count, Count())};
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

/// Hands out no event of a session that the server had not numbered: it gives them all their numbers first.
class EventBuffer : public Buffer<AnalyticEvent> {
public:
    EventBuffer(const SessionManager& sessionManager, std::string bufferKey)
        : Buffer(std::move(bufferKey)), _sessionManager(sessionManager)
    {
    }

    std::optional<AnalyticEvent> Get(size_t index);
    /// Events that were renumbered only now come all together, however few were asked for.
    std::vector<AnalyticEvent> GetRange(size_t count);
    void Remove(const AnalyticEvent& event);
    /// Events of launches that the server had not numbered yet take the server's numbers for those launches.
    void UpdateEventsSessionIds();

private:
    const SessionManager& _sessionManager;
};

} // namespace app
