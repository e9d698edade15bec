#include "core/system/CommonUtils.h"

#include "engine/base/Strings.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"

namespace vandrel {
namespace {

std::string NormalisePathPart(std::string_view part)
{
    std::string normal = ReplaceAll(part, "\\", "/");
    if (normal.starts_with('/'))
        normal.erase(0, 1);
    if (normal.ends_with('/'))
        normal.pop_back();
    return normal;
}

} // namespace

std::string CommonUtils::GetHostUrl()
{
    return GetHostUrl(Application::Info().absoluteUrl);
}

std::string CommonUtils::GetHostUrl(std::string_view absoluteUrl)
{
    const std::optional<Url> url = Url::Parse(absoluteUrl);
    return url ? url->scheme + "://" + url->authority : "";
}

std::string CommonUtils::JoinPath(const std::vector<std::string>& parts)
{
    std::vector<std::string> normal;
    std::ranges::transform(parts, std::back_inserter(normal), NormalisePathPart);
    return Join(normal, "/");
}

std::string CommonUtils::md5(std::string_view source)
{
    return Md5Hex(source);
}

std::string CommonUtils::md5file(const std::string& file)
{
    try {
        return Md5HexOfFile(file);
    } catch (const std::exception& failure) {
        throw Error("md5file() fail, error:{}", failure.what());
    }
}

std::string CommonUtils::md5fileOld(const std::string& file)
{
    std::string text;
    for (const uint8_t byte : FromHex(Md5Hex(FromHex(md5file(file)))))
        text += fmt::format("{:X}", byte);
    return text;
}

int64_t CommonUtils::GetTimeStamp(LocalTime time)
{
    return time.ticks - timeStampStartTime().ticks;
}

LocalTime CommonUtils::GetTime(int64_t timeStamp)
{
    return timeStampStartTime().Plus(timeStamp);
}

void CommonUtils::PrintArray(std::span<const Value> array)
{
    std::string line;
    for (const Value& element : array)
        line += (element.HasValue() ? element.ToString() : "") + " ";
    Log::Info("[{}]", line);
}

LocalTime CommonUtils::timeStampStartTime()
{
    static const LocalTime epoch = LocalTime::Of(DateTime());
    return epoch;
}

} // namespace vandrel
