#pragma once

#include "engine/formats/date_time.h"
#include "foundation/reflection/enum_utility.h"
#include "foundation/time/pause_trackers.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace foundation {

using namespace engine;

class TimeTrackerException : public std::logic_error {
public:
    using logic_error::logic_error;
};

class TimeTrackingServiceException : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// A stopwatch for one use. Asking for what does not exist yet, or starting or stopping twice, throws
/// TimeTrackerException.
class ITimeTracker {
public:
    virtual ~ITimeTracker() = default;

    virtual bool IsStopped() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsPaused() const = 0;
    virtual DateTime StartTime() const = 0;
    virtual DateTime EndTime() const = 0;
    virtual TimeSpan ElapsedTime() const = 0;

    virtual void Start() = 0;
    virtual TimeSpan Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

/// Goes by the wall clock and leaves out its pauses: those asked for, and the time in which any of its sources reports
/// one.
class TimeTracker final : public ITimeTracker, public Entity {
public:
    explicit TimeTracker(const std::vector<IPauseTracker*>& pauseTrackers = {});

    bool IsStopped() const override { return _endTime.has_value(); }
    bool IsStarted() const override { return _startTime.has_value(); }
    bool IsPaused() const override { return _pauseTime.has_value(); }
    DateTime StartTime() const override;
    DateTime EndTime() const override;
    TimeSpan ElapsedTime() const override;

    void Start() override;
    TimeSpan Stop() override;
    void Pause() override;
    void Resume() override;
    /// Stops listening to the sources.
    void Dispose() { MarkDead(); }

private:
    void PauseTrack(bool isPause, const IPauseTracker* source);
    /// How much of the running pause lies between the start and the end, or now.
    TimeSpan RunningPause(DateTime now) const;

    std::vector<const IPauseTracker*> _inPauseTrackers;
    std::optional<DateTime> _startTime;
    std::optional<DateTime> _endTime;
    std::optional<DateTime> _pauseTime;
    TimeSpan _pauseElapsedTime;
};

ENUM(PauseTrackerTypes, None = 0, ApplicationPause = 1, ApplicationFocus = 2);
FLAGS_ENUM(PauseTrackerTypes);

/// Time trackers by name. An unknown name throws TimeTrackingServiceException.
struct TimeTrackingService {
    /// Replaces a tracker of the same name.
    static void Start(const std::string& key, PauseTrackerTypes pauseTrackerTypes = PauseTrackerTypes::None,
                      std::vector<IPauseTracker*> customPauseTrackers = {});
    static TimeSpan Stop(const std::string& key, bool deleteTracker);
    static void Pause(const std::string& key);
    static void Resume(const std::string& key);

    static DateTime GetStartTime(const std::string& key);
    static DateTime GetEndTime(const std::string& key);
    static TimeSpan GetElapsedTime(const std::string& key);

    static void DeleteTracker(const std::string& key);
    static bool IsTrackerExist(const std::string& key);
};

/// Named wall-clock stopwatches, and Unix time.
struct TimeUtility {
    static void StartTimer(const std::string& name);
    /// Seconds since the start; 0 for an unknown name.
    static float GetTime(const std::string& name);
    static void RemoveTimer(const std::string& name);

    static DateTime FromUnixTime(std::int64_t seconds);
    static std::int64_t ToUnixTime(DateTime date);
};

} // namespace foundation
