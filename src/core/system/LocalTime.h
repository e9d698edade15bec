// A date and a time of day in the device's time zone, as ticks of 100 nanoseconds since the start of the year 1.
#pragma once

#include "engine/base/Time.h"
#include "engine/reflect/Object.h"

namespace vandrel {

struct LocalTime {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    static void Describe(TypeBuilder<LocalTime>& type);

    static LocalTime Now() { return Of(Time::Calendar()); }
    static LocalTime Of(DateTime moment);

    // Both throw for what lies outside the years 1 to 9999, or in no calendar.
    static LocalTime OfDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    LocalTime Plus(int64_t moreTicks) const;

    // Exactly "yyyyMMdd".
    static std::optional<LocalTime> ParseDate(std::string_view text);

    std::chrono::year_month_day Date() const;
    std::chrono::hh_mm_ss<Ticks> TimeOfDay() const;
    int WholeDaysSince(LocalTime earlier) const;

    // Fills in "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff".
    std::string Format(std::string pattern) const;

    auto operator<=>(const LocalTime&) const = default;

    int64_t ticks = 0;
};

} // namespace vandrel
