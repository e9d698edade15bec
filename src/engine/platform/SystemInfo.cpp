/*
 * Answers questions about the device from the kernel, the environment and small files, and offers
 * the answers to scripts as static properties. Most are worked out anew at each call. The
 * identifier is settled once per run, and the graphics device is whatever SetGraphics was last
 * given.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace vandrel {
namespace {

utsname Kernel()
{
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

// A file that cannot be read and a blank one look the same to the callers, which then turn to
// their fallback.
std::string ReadLineIfPresent(const fs::path& file)
{
    try {
        return std::string(Trim(ReadFile(file)));
    } catch (const Error&) {
        return "";
    }
}

std::string LoadOrDrawIdentifier()
{
    const fs::path file = Application::Info().dataFolder / "device-id";
    std::string identifier = ReadLineIfPresent(file);
    if (!identifier.empty())
        return identifier;
    std::random_device random;
    // Four draws of 32 bits, each padded to eight digits: without the padding, a small draw would
    // shorten the identifier.
    identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    try {
        WriteFile(file, identifier);
    } catch (const std::exception& failure) {
        Log::Warning("The device identifier will change with the next start: {}", failure.what());
    }
    return identifier;
}

// The variables stand in the order of precedence that POSIX gives them, and an empty one counts as
// unset.
std::string UserLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* const value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

} // namespace

void SystemInfo::Describe(TypeBuilder<SystemInfo>& type)
{
    type.ForScripts()
        .StaticProperty("deviceModel", &DeviceModel)
        .StaticProperty("deviceName", &DeviceName)
        .StaticProperty("deviceIdentifier", &DeviceIdentifier)
        .StaticProperty("operatingSystem", &OperatingSystem)
        .StaticProperty("memoryMegabytes", &MemoryMegabytes)
        .StaticProperty("processorCount", &ProcessorCount)
        .StaticProperty("language", &Language);
}

std::string SystemInfo::DeviceModel()
{
    const std::string product = ReadLineIfPresent("/sys/class/dmi/id/product_name");
    return product.empty() ? Kernel().machine : product;
}

std::string SystemInfo::DeviceName()
{
    return Kernel().nodename;
}

std::string SystemInfo::DeviceIdentifier()
{
    // Drawn or loaded at the first call only, so the identifier holds for the whole run even when
    // it could not be written.
    static const std::string identifier = LoadOrDrawIdentifier();
    return identifier;
}

std::string SystemInfo::OperatingSystem()
{
    const utsname kernel = Kernel();
    return fmt::format("Android ({} {})", kernel.sysname, kernel.release);
}

int SystemInfo::MemoryMegabytes()
{
    // The product is in bytes, and the shift divides it by 1048576: 1048576 pages of 4096 bytes
    // give 4096.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

int SystemInfo::ProcessorCount()
{
    // The library returns 0 when it cannot tell.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string SystemInfo::Language()
{
    // The first match holds.
    constexpr std::pair<const char*, const char*> kLanguages[] = {
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"en", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"ar", "Arabic"},
        {"de", "German"},
        {"es", "Spanish"},
        {"fr", "French"},
        {"id", "Indonesian"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"th", "Thai"},
        {"tr", "Turkish"},
        {"vi", "Vietnamese"},
    };
    const std::string locale = UserLocale();
    // "zh_TW.UTF-8" gives "zh" here and "zh_TW" below. Both are tried on each row, so the regional
    // rows must stay above plain "zh", or Taiwan would get the simplified name.
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    const std::string languageAndRegion = locale.substr(0, locale.find_first_of(".@"));
    for (const auto& [code, name] : kLanguages)
        if (code == languageAndRegion || code == language)
            return name;
    return "Unknown";
}

SystemInfo::GraphicsDevice SystemInfo::Graphics()
{
    return Immortal<GraphicsDevice>();
}

void SystemInfo::SetGraphics(GraphicsDevice device)
{
    Immortal<GraphicsDevice>() = std::move(device);
}

} // namespace vandrel
