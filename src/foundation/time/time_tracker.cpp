/*
 * Measures time between two wall-clock readings and subtracts the pauses in between. A tracker
 * adds finished pauses to a sum and works out the one still running on demand, so nothing needs to
 * tick. The service keeps trackers by name in the runtime's state, beside the two application
 * sources they can share; the simpler named stopwatches only store a start time.
 */
#include "foundation/time/time_tracker.h"

#include "engine/core/runtime.h"
#include "engine/platform/wall_clock.h"

#include <map>

namespace foundation {

namespace {

// The sources are declared before the map, so they are destroyed after the trackers that were
// built with pointers to them.
struct NamedTimeTrackers {
    ApplicationPauseTracker Pause;
    ApplicationFocusTracker Focus;
    std::map<std::string, TimeTracker> ByKey;
};

struct NamedStopwatches {
    std::map<std::string, DateTime> Starts;
};

// The reference holds until the tracker is deleted or replaced by a new Start under its name.
ITimeTracker& TrackerNamed(const std::string& key)
{
    if (!TimeTrackingService::IsTrackerExist(key))
        throw TimeTrackingServiceException("Tracker " + key + " not found");
    return State<NamedTimeTrackers>().ByKey.at(key);
}

} // namespace

TimeTracker::TimeTracker(const std::vector<IPauseTracker*>& pauseTrackers)
{
    for (IPauseTracker* source : pauseTrackers) {
        source->OnPauseTrack.Add(this, [this, source](bool isPause) { PauseTrack(isPause, source); });
        // A source that is already paused raised its event before this tracker listened, so its
        // state is taken over here. The pointers must not be null.
        if (source->IsPauseTrack())
            PauseTrack(true, source);
    }
}

DateTime TimeTracker::StartTime() const
{
    if (!IsStarted())
        throw TimeTrackerException("Time tracking must be started for start time");
    return *_startTime;
}

DateTime TimeTracker::EndTime() const
{
    if (!IsStopped())
        throw TimeTrackerException("Time tracking must be stopped for end time");
    return *_endTime;
}

TimeSpan TimeTracker::ElapsedTime() const
{
    if (!IsStarted())
        throw TimeTrackerException("Time tracking must be started to get elapsed time");
    // The clock is read once, so that the total and the running pause end at the same moment.
    // Started at 10 s, paused from 20 s to 30 s and asked at 50 s, this gives 50 - 10 - 10 - 0 =
    // 30 s.
    const DateTime now = WallClock::Now();
    return _endTime.value_or(now) - *_startTime - _pauseElapsedTime - RunningPause(now);
}

void TimeTracker::Start()
{
    if (IsStarted())
        throw TimeTrackerException("Time tracking already started");
    _startTime = WallClock::Now();
}

TimeSpan TimeTracker::Stop()
{
    if (!IsStarted())
        throw TimeTrackerException("Can`t stop time tracking without start");
    if (IsStopped())
        throw TimeTrackerException("Time tracking already stopped");
    // The end must be set before the elapsed time is taken: from then on it replaces the current
    // time, and the result no longer grows.
    _endTime = WallClock::Now();
    return ElapsedTime();
}

void TimeTracker::Pause()
{
    // A second pause keeps the first one's beginning, so no paused time is lost.
    if (!IsPaused())
        _pauseTime = WallClock::Now();
}

void TimeTracker::Resume()
{
    // The sum must be taken before the reset, because RunningPause reads the pause's beginning.
    // Without a running pause it adds zero.
    _pauseElapsedTime = _pauseElapsedTime + RunningPause(WallClock::Now());
    _pauseTime.reset();
}

void TimeTracker::PauseTrack(bool isPause, const IPauseTracker* source)
{
    if (isPause) {
        // Sources are remembered by address, which is only compared here. If pause and focus both
        // report, the end of one leaves the other in the list and the clock stays paused.
        _inPauseTrackers.push_back(source);
        Pause();
        return;
    }
    if (const auto found = std::ranges::find(_inPauseTrackers, source); found != _inPauseTrackers.end())
        _inPauseTrackers.erase(found);
    if (_inPauseTrackers.empty())
        Resume();
}

TimeSpan TimeTracker::RunningPause(DateTime now) const
{
    if (!IsStarted() || !IsPaused())
        return {};
    // A pause begun before the start counts from the start: paused at 5 s, started at 10 s and
    // asked at 25 s gives 15 s. A pause begun after the end would come out negative and is raised
    // to zero.
    return std::max(_endTime.value_or(now) - std::max(*_pauseTime, *_startTime), TimeSpan());
}

void TimeTrackingService::Start(const std::string& key, PauseTrackerTypes pauseTrackerTypes,
                                std::vector<IPauseTracker*> customPauseTrackers)
{
    auto& trackers = State<NamedTimeTrackers>();
    // The list is this function's own copy, so the caller's stays as it was.
    if (HasFlag(pauseTrackerTypes, PauseTrackerTypes::ApplicationPause))
        customPauseTrackers.push_back(&trackers.Pause);
    if (HasFlag(pauseTrackerTypes, PauseTrackerTypes::ApplicationFocus))
        customPauseTrackers.push_back(&trackers.Focus);

    // An old tracker has to go first: try_emplace would keep it, and starting it again would
    // throw. The new one is built in place in the map, where its address stays fixed for the
    // handlers that captured it.
    DeleteTracker(key);
    trackers.ByKey.try_emplace(key, customPauseTrackers).first->second.Start();
}

TimeSpan TimeTrackingService::Stop(const std::string& key, bool deleteTracker)
{
    // Read before the deletion below. A tracker that is kept still answers for its start, end and
    // elapsed time, but its name must be started anew to measure again.
    const TimeSpan elapsed = TrackerNamed(key).Stop();
    if (deleteTracker)
        DeleteTracker(key);
    return elapsed;
}

void TimeTrackingService::Pause(const std::string& key)
{
    TrackerNamed(key).Pause();
}

void TimeTrackingService::Resume(const std::string& key)
{
    TrackerNamed(key).Resume();
}

DateTime TimeTrackingService::GetStartTime(const std::string& key)
{
    return TrackerNamed(key).StartTime();
}

DateTime TimeTrackingService::GetEndTime(const std::string& key)
{
    return TrackerNamed(key).EndTime();
}

TimeSpan TimeTrackingService::GetElapsedTime(const std::string& key)
{
    return TrackerNamed(key).ElapsedTime();
}

void TimeTrackingService::DeleteTracker(const std::string& key)
{
    State<NamedTimeTrackers>().ByKey.erase(key);
}

bool TimeTrackingService::IsTrackerExist(const std::string& key)
{
    return State<NamedTimeTrackers>().ByKey.contains(key);
}

void TimeUtility::StartTimer(const std::string& name)
{
    // Starting a name that is already running sets it back to zero.
    State<NamedStopwatches>().Starts[name] = WallClock::Now();
}

float TimeUtility::GetTime(const std::string& name)
{
    const auto& starts = State<NamedStopwatches>().Starts;
    const auto start = starts.find(name);
    return start != starts.end() ? static_cast<float>((WallClock::Now() - start->second).TotalSeconds()) : 0;
}

void TimeUtility::RemoveTimer(const std::string& name)
{
    State<NamedStopwatches>().Starts.erase(name);
}

DateTime TimeUtility::FromUnixTime(std::int64_t seconds)
{
    return DateTime::FromUnixMilliseconds(seconds * 1000);
}

std::int64_t TimeUtility::ToUnixTime(DateTime date)
{
    // The part below a second is dropped: 1999 ms give 1.
    return date.UnixMilliseconds() / 1000;
}

} // namespace foundation
