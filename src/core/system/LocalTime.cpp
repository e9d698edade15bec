#include "core/system/LocalTime.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

#include <ctime>

namespace vandrel {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year(1) / 1 / 1;
constexpr int kLastYear = 9999;
constexpr int64_t kEndOfTicks = LocalTime::Ticks(sys_days(year(kLastYear + 1) / 1 / 1) - kFirstDay).count();

bool IsDate(int y, int m, int d)
{
    return y >= 1 && y <= kLastYear && m >= 1 && m <= 12 && d >= 1 && d <= 31 && (year(y) / m / d).ok();
}

} // namespace

void LocalTime::Describe(TypeBuilder<LocalTime>& type)
{
    type.ForScripts()
        .Function("New", &OfDate, 0, 0, 0)
        .StaticProperty("now", &Now)
        .ReadOnlyField("ticks", &LocalTime::ticks)
        .Property("year", [](LocalTime time) { return int(time.Date().year()); })
        .Property("month", [](LocalTime time) { return unsigned(time.Date().month()); })
        .Property("day", [](LocalTime time) { return unsigned(time.Date().day()); })
        .Property("hour", [](LocalTime time) { return int(time.TimeOfDay().hours().count()); })
        .Property("minute", [](LocalTime time) { return int(time.TimeOfDay().minutes().count()); })
        .Property("second", [](LocalTime time) { return int(time.TimeOfDay().seconds().count()); })
        .Method("ToString", &LocalTime::Format, "yyyy-MM-dd HH:mm:ss")
        .Method("__eq", [](LocalTime a, LocalTime b) { return a == b; });
}

LocalTime LocalTime::Of(DateTime moment)
{
    const time_t unixSeconds = system_clock::to_time_t(moment);
    tm fields{};
    localtime_r(&unixSeconds, &fields);
    return {(floor<Ticks>(moment) - kFirstDay + seconds(fields.tm_gmtoff)).count()};
}

LocalTime LocalTime::OfDate(int y, int m, int d, int hour, int minute, int second)
{
    if (!IsDate(y, m, d) || hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        throw Error("{}-{}-{} {}:{}:{} is no date and time", y, m, d, hour, minute, second);
    return {Ticks(sys_days(year(y) / m / d) - kFirstDay + hours(hour) + minutes(minute) + seconds(second)).count()};
}

LocalTime LocalTime::Plus(int64_t moreTicks) const
{
    if (moreTicks < -ticks || moreTicks >= kEndOfTicks - ticks)
        throw Error("the time lies outside the years 1 to {}", kLastYear);
    return {ticks + moreTicks};
}

std::optional<LocalTime> LocalTime::ParseDate(std::string_view text)
{
    if (text.size() != 8 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    const int digits = *ParseNumber<int>(text);
    const int y = digits / 10'000, m = digits / 100 % 100, d = digits % 100;
    return IsDate(y, m, d) ? std::optional(OfDate(y, m, d)) : std::nullopt;
}

year_month_day LocalTime::Date() const
{
    return kFirstDay + floor<days>(Ticks(ticks));
}

hh_mm_ss<LocalTime::Ticks> LocalTime::TimeOfDay() const
{
    return hh_mm_ss(Ticks(ticks) % days(1));
}

int LocalTime::WholeDaysSince(LocalTime earlier) const
{
    return static_cast<int>(Ticks(ticks - earlier.ticks) / days(1));
}

std::string LocalTime::Format(std::string pattern) const
{
    const year_month_day date = Date();
    const hh_mm_ss time = TimeOfDay();
    const std::pair<std::string_view, int64_t> fields[] = {
        {"yyyy", int(date.year())},
        {"MM", unsigned(date.month())},
        {"dd", unsigned(date.day())},
        {"HH", time.hours().count()},
        {"mm", time.minutes().count()},
        {"ss", time.seconds().count()},
        {"fff", floor<milliseconds>(time.subseconds()).count()},
    };
    for (const auto& [letters, value] : fields)
        pattern = ReplaceAll(pattern, letters, fmt::format("{:0{}}", value, letters.size()));
    return pattern;
}

} // namespace vandrel
