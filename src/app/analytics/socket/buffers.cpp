#include "app/analytics/socket/buffers.h"

#include "engine/core/runtime.h"

#include <algorithm>

namespace app {

foundation::SavableBase& BufferContainer::Container()
{
    struct DataBuffer {
        foundation::SavableBase File{"DataBuffer"};
    };
    return State<DataBuffer>().File;
}

void EventBuffer::Remove(const AnalyticEvent& event)
{
    // Events are numbered within their launch, and the time tells the launches apart.
    const auto found = std::ranges::find_if(BufferData, [&event](const AnalyticEvent& held) {
        return held.EventId == event.EventId && held.Timestamp == event.Timestamp;
    });
    if (found != BufferData.end()) {
        BufferData.erase(found);
        Save();
    }
}

void EventBuffer::UpdateEventsSessionIds(const SessionManager& sessions)
{
    for (AnalyticEvent& event : BufferData) {
        if (event.SessionId < 0)
            event.SessionId = sessions.Session() - std::max(event.SessionId, -SessionManager::MostSessions) - 1;
    }
    Save();
}

} // namespace app
