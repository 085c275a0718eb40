/*
 * Gives all buffers one shared file, and exchanges the local session numbers of events for the
 * server's before handing them out, as soon as `SessionManager` has them.
 */
#include "app/analytics/socket/buffers.h"

#include "engine/core/runtime.h"

namespace app {

foundation::SavableBase& BufferContainer::Container()
{
    struct DataBuffer {
        foundation::SavableBase File{"DataBuffer"};
    };
    return State<DataBuffer>().File;
}

std::optional<AnalyticEvent> EventBuffer::Get(size_t index)
{
    if (index >= Count())
        return std::nullopt;
    // A negative number is a local one. The whole buffer is renumbered in one pass, so it is saved
    // once and not for each event.
    if (BufferData[index].SessionId < 0)
        UpdateEventsSessionIds();
    return BufferData[index];
}

std::vector<AnalyticEvent> EventBuffer::GetRange(size_t count)
{
    if (count > 0 && Count() > 0 && BufferData.front().SessionId < 0) {
        UpdateEventsSessionIds();
        count = Count();
    }
    return Buffer::GetRange(count);
}

void EventBuffer::Remove(const AnalyticEvent& event)
{
    // Events are numbered within their launch, and the time tells the launches apart.
    const auto found = std::ranges::find_if(BufferData, [&event](const AnalyticEvent& held) {
        return held.EventId == event.EventId && held.Timestamp == event.Timestamp;
    });
    // A second confirmation of the same event finds nothing and saves nothing.
    if (found != BufferData.end()) {
        BufferData.erase(found);
        Save();
    }
}

void EventBuffer::UpdateEventsSessionIds()
{
    for (AnalyticEvent& event : BufferData) {
        event.SessionId = _sessionManager.Renumbered(event.SessionId);
    }
    Save();
}

} // namespace app
