/*
 * Represents a moment as a count of ticks since the start of the year 1, with a note of its zone,
 * and converts it to and from calendar fields, Unix time and ISO text. Ticks follow the clock of
 * the noted zone, so conversions between zones shift the count. TicksOfCalendar checks fields for
 * both the constructor and the parser, while FromTicks is where computed counts are clamped to the
 * years 1 to 9999. An unstated zone is treated as local when an offset is needed.
 */
#include "engine/formats/date_time.h"

#include "engine/formats/pattern.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

// From 1 January of the year 1 to 1 January 1970. The standard calendar counts from the latter, so
// this is added on the way to ticks and taken off on the way back.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
/// The last tick of the year 9999.
constexpr std::int64_t LatestTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
// A tick is a ten-millionth of a second, so seven digits of a fraction read directly as ticks.
constexpr std::size_t FractionDigits = 7;

std::optional<std::int64_t> TicksOfCalendar(CalendarTime time)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(time.Year, 1, 9999) || !within(time.Month, 1, 12) || !within(time.Day, 1, 31))
        return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(time.Year) / time.Month / time.Day;
    // Refuses days that the month lacks, such as 30 February, or 29 February outside a leap year.
    // A second of 60 is refused too.
    if (!date.ok() || !within(time.Hour, 0, 23) || !within(time.Minute, 0, 59) || !within(time.Second, 0, 59))
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    return days * TimeSpan::TicksPerDay + time.Hour * TimeSpan::TicksPerHour + time.Minute * TimeSpan::TicksPerMinute +
           time.Second * TimeSpan::TicksPerSecond;
}

// Expects UTC ticks; the system's time zone rules give the offset in force at that moment,
// positive to the east.
TimeSpan LocalOffsetAt(std::int64_t utcTicks)
{
    const std::time_t moment = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&moment, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

std::string OffsetText(TimeSpan offset)
{
    // The sign is written separately, since a negative count would put a minus into both parts. An
    // offset of -210 minutes becomes "-03:30".
    const std::int64_t minutes = std::abs(offset.Ticks) / TimeSpan::TicksPerMinute;
    return fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return {std::llround(seconds * TicksPerSecond)};
}

DateTime::DateTime(CalendarTime time, TimeZone zone) : _zone(zone)
{
    const std::optional<std::int64_t> ticks = TicksOfCalendar(time);
    if (!ticks)
        throw std::invalid_argument("There is no such date or time");
    _ticks = *ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks, TimeZone zone)
{
    DateTime time;
    // A count out of range sticks to the nearest end instead of failing, so shifting a time near
    // either end by its offset may stop short.
    time._ticks = std::clamp<std::int64_t>(ticks, 0, LatestTick);
    time._zone = zone;
    return time;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    constexpr std::int64_t Limit = LatestTick / TimeSpan::TicksPerMillisecond;
    // Clamped before the multiplication, which could overflow for a huge argument; FromTicks then
    // clamps the sum to the valid range.
    return FromTicks(UnixEpochTicks + std::clamp(milliseconds, -Limit, Limit) * TimeSpan::TicksPerMillisecond,
                     TimeZone::Utc);
}

// Takes a date, optionally a time, and optionally a zone. None is returned for text of another
// form and for dates that do not exist. Text with a numeric offset comes back as local time, text
// with "Z" as UTC.
std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    // Must follow the order of the capturing groups in the pattern; those opened with "(?:" or
    // "(?=" do not count.
    enum Group { Year, Month, Day, Hour, Minute, Second, Fraction, Zone, OffsetHours, OffsetMinutes };
    static const Pattern Iso(R"(^\s*([0-9]{4})-([0-9]{2})-([0-9]{2}))"
                             R"((?:[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]+))?)?)?)"
                             R"((?:(Z|[+-](?=[0-9]))(?:([0-9]{2}):?([0-9]{2}))?)?\s*$)");
    std::optional<PatternMatch> match = Iso.FirstIn(text);
    if (!match)
        return std::nullopt;
    std::vector<std::string>& groups = match->Groups;
    // Pads or cuts to seven digits: "5" becomes "5000000", half a second in ticks, and "123456789"
    // loses its last two. A missing fraction becomes zeros.
    groups[Fraction].resize(FractionDigits, '0');
    const auto number = [&groups](Group group) { return groups[group].empty() ? 0 : std::stoi(groups[group]); };

    const std::optional<std::int64_t> wholeSeconds =
        TicksOfCalendar({number(Year), number(Month), number(Day), number(Hour), number(Minute), number(Second)});
    if (!wholeSeconds)
        return std::nullopt;
    const std::int64_t ticks = *wholeSeconds + number(Fraction);
    if (groups[Zone].empty())
        return FromTicks(ticks);
    if (groups[Zone] == "Z")
        return FromTicks(ticks, TimeZone::Utc);
    const std::int64_t offset = (number(OffsetHours) * 60 + number(OffsetMinutes)) * TimeSpan::TicksPerMinute;
    // A time ahead of UTC has its offset taken off: 12:00+02:00 is 10:00 UTC, which is then
    // converted to local time.
    return FromTicks(groups[Zone] == "+" ? ticks - offset : ticks + offset, TimeZone::Utc).ToLocal();
}

CalendarTime DateTime::Calendar() const
{
    const std::chrono::sys_days day{std::chrono::days(_ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch)};
    const std::chrono::year_month_day date(day);
    // Whole seconds since midnight: 3725 gives hour 1, minute 62 % 60 = 2 and second 5.
    const int seconds = static_cast<int>(TimeOfDay().Ticks / TimeSpan::TicksPerSecond);
    return {
        .Year = static_cast<int>(date.year()),
        .Month = static_cast<int>(static_cast<unsigned>(date.month())),
        .Day = static_cast<int>(static_cast<unsigned>(date.day())),
        .Hour = seconds / 3600,
        .Minute = seconds / 60 % 60,
        .Second = seconds % 60,
    };
}

// Sunday is 0 and Saturday 6: day 0 gives 1, and day 6 gives 7 % 7 = 0.
int DateTime::DayOfWeek() const
{
    // The earliest date is a Monday.
    return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// The first lookup takes the local ticks as if they were UTC, and the second uses the moment
// corrected by that guess. For 12:00 at +02:00 it asks about 12:00 UTC, then about 10:00 UTC.
TimeSpan DateTime::OffsetFromUtc() const
{
    if (_zone == TimeZone::Utc)
        return {};
    // The offset depends on the moment that it is needed to find; a second look
    // settles it round a change of the clocks.
    return LocalOffsetAt(_ticks - LocalOffsetAt(_ticks).Ticks);
}

DateTime DateTime::ToUtc() const
{
    return FromTicks(_ticks - OffsetFromUtc().Ticks, TimeZone::Utc);
}

// Only UTC ticks are shifted. An unstated time keeps its clock reading and is merely marked as
// local.
DateTime DateTime::ToLocal() const
{
    return FromTicks(_zone == TimeZone::Utc ? _ticks + LocalOffsetAt(_ticks).Ticks : _ticks, TimeZone::Local);
}

// Goes through ToUtc, so a local or unstated time counts with its offset. Parts of a millisecond
// are dropped.
std::int64_t DateTime::UnixMilliseconds() const
{
    return (ToUtc()._ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToIso() const
{
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    // Trailing zeros are cut, so 5,000,000 ticks become ".5" and 50 become ".000005". A zero
    // fraction is left out altogether, or a bare point would remain.
    if (const std::int64_t fraction = _ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:0{}}", fraction, FractionDigits);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_zone != TimeZone::Unstated)
        text += _zone == TimeZone::Utc ? "Z" : OffsetText(OffsetFromUtc());
    return text;
}

// Names are matched by case, "MM" for the month and "mm" for the minutes, and other characters of
// the layout stay as they are.
std::string DateTime::Format(std::string_view layout) const
{
    const CalendarTime time = Calendar();
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", fmt::format("{:04}", time.Year)},
        {"MM", fmt::format("{:02}", time.Month)},
        {"dd", fmt::format("{:02}", time.Day)},
        {"HH", fmt::format("{:02}", time.Hour)},
        {"mm", fmt::format("{:02}", time.Minute)},
        {"ss", fmt::format("{:02}", time.Second)},
        {"fff", fmt::format("{:03}", _ticks / TimeSpan::TicksPerMillisecond % 1000)},
        {"zzz", OffsetText(OffsetFromUtc())},
    };
    std::string text(layout);
    for (const auto& [name, value] : fields) {
        // The values hold only digits, signs and colons, so inserted text is not mistaken for a
        // field and the search can go on from the same place.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.replace(at, name.size(), value);
    }
    return text;
}

} // namespace engine
