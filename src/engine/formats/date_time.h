#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    /// Whole days, rounded towards zero.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// Whose clock a date was read from.
enum class TimeZone { Unstated, Local, Utc };

struct CalendarTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// A reading of a calendar and a clock; by default the earliest there is,
/// 0001-01-01 00:00:00. Comparing and subtracting look at the readings alone,
/// not at their zones. No text form depends on the locale. The current time
/// comes from WallClock.
class DateTime {
public:
    DateTime() = default;
    /// Throws std::invalid_argument for a date that does not exist.
    explicit DateTime(CalendarTime time, TimeZone zone = TimeZone::Unstated);

    /// Ticks count from the earliest date.
    static DateTime FromTicks(std::int64_t ticks, TimeZone zone = TimeZone::Unstated);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Reads ISO 8601, with "T" or a blank before the optional time. A time with
    /// an offset becomes local.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    TimeZone Zone() const { return _zone; }
    CalendarTime Calendar() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    // An unstated zone counts as local here.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    std::int64_t UnixMilliseconds() const;

    /// "2020-05-01T10:00:00.1234567+03:00"; the fraction and the zone appear only
    /// when there is one.
    std::string ToIso() const;
    /// Replaces yyyy, MM, dd, HH, mm, ss, fff (milliseconds) and zzz ("+03:00"),
    /// and copies everything else.
    std::string Format(std::string_view layout) const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks, _zone); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks, _zone); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    TimeSpan OffsetFromUtc() const;

    std::int64_t _ticks = 0;
    TimeZone _zone = TimeZone::Unstated;
};

} // namespace engine
