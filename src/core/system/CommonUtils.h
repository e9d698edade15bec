// Small helpers for addresses, paths, digests and time stamps.
#pragma once

#include "core/system/LocalTime.h"

namespace vandrel {

class CommonUtils {
public:
    // Scheme and authority; "" for anything but an absolute address. The first is of the application's own address.
    static std::string GetHostUrl();
    static std::string GetHostUrl(std::string_view absoluteUrl);

    // Takes one "/" off each end of each part, so an absolute path comes out relative.
    static std::string JoinPath(const std::vector<std::string>& parts);

    static std::string md5(std::string_view source);
    static std::string md5file(const std::string& file);
    static std::string md5fileOld(const std::string& file);

    // Ticks since the Unix epoch.
    static int64_t GetTimeStamp(LocalTime time);
    static LocalTime GetTime(int64_t timeStamp);

    static void PrintArray(std::span<const Value> array);

private:
    static LocalTime timeStampStartTime();
};

} // namespace vandrel
