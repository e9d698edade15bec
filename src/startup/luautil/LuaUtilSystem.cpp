// Files, ids, time, digests and facts about the platform. Paths are used as they stand.
#include "core/ciphers/AesCryptoUtil.h"
#include "core/system/CommonUtils.h"
#include "core/system/Guid.h"
#include "core/system/IOUtils.h"
#include "core/system/PlatformUtility.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Encoding.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Rendering.h"
#include "startup/luautil/LuaUtil.h"

namespace vandrel {
namespace {

void WriteFileData(const std::string& path, const std::string& data)
{
    if (!path.empty() && !data.empty())
        WriteFile(path, data);
}

void AppendFileData(const std::string& path, const std::string& data)
{
    if (!path.empty() && !data.empty())
        AppendFile(path, data);
}

bool CaptureScreenshot(const std::string& filePath)
{
    if (filePath.empty()) {
        Log::Error("[AutoTest] CaptureScreenshot: filePath is empty");
        return false;
    }
    try {
        // The engine puts a relative path below the persistent-data folder, and leaves an absolute one alone.
        const std::string path = ReplaceAll(filePath, "\\", "/");
        fs::create_directories((fs::path(Application::PersistentDataPath()) / path).parent_path());
        Rendering::SaveScreenshot(path);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("[AutoTest] CaptureScreenshot failed: {}", failure.what());
        return false;
    }
}

std::string Convert2Base64String(const std::string& path)
{
    const std::string text = ToBase64(ReadFile(path));
    Log::Info("图片base64为：{}", text);
    return text;
}

// As upper-case digits without separators. Loopback has none: it reads as zeros.
std::string GetMacAdress()
{
    std::error_code error;
    std::vector<fs::path> interfaces(fs::directory_iterator("/sys/class/net", error), {});
    std::ranges::sort(interfaces);
    for (const fs::path& interface : interfaces) {
        if (!IsFile(interface / "address"))
            continue;
        const std::string digits = ToUpper(ReplaceAll(Trim(ReadFile(interface / "address")), ":", ""));
        if (digits.find_first_not_of('0') != std::string::npos)
            return digits;
    }
    return "";
}

// Nil would otherwise arrive as the empty text, which the cipher would encrypt: it is refused by name instead.
const std::string& Given(const std::optional<std::string>& argument, std::string_view name)
{
    if (!argument)
        throw Error("Argument is missing. (argument {})", name);
    return *argument;
}

std::string AesEncryptTransportString(const std::optional<std::string>& plainText,
                                      const std::optional<std::string>& key)
{
    return AesCryptoUtil::EncryptToTransportString(Given(plainText, "plainText"), Given(key, "key"));
}

std::string AesDecryptTransportString(const std::optional<std::string>& transportString,
                                      const std::optional<std::string>& key)
{
    return AesCryptoUtil::DecryptFromTransportString(Given(transportString, "transportString"), Given(key, "key"));
}

} // namespace

void LuaUtil::DescribeFiles(TypeBuilder<LuaUtil>& type)
{
    type.Function("WriteFileData", &WriteFileData)
        .Function("AppendFileData", &AppendFileData)
        .Function("ReadFileText",
                  [](const std::string& path) { return std::string(WithoutByteOrderMark(ReadFile(path))); })
        .Function("FileExists", [](const std::string& path) { return IsFile(path); })
        .Function("DirectoryExists", [](const std::string& path) { return IsFolder(path); })
        .Function("FileDelete", &IOUtils::DeleteFile)
        .Function("CreateDirectory", &IOUtils::CreateDirectory)
        .Function("CaptureScreenshot", &CaptureScreenshot)
        .Function("Convert2Base64String", &Convert2Base64String);
}

void LuaUtil::DescribeSystem(TypeBuilder<LuaUtil>& type)
{
    type.Function("GetGUID", &NewGuid)
        .Function("GetGuidN", &NewGuidDigits)
        .Function("GenerateNonce32", &NewGuidDigits)
        .Function("GetTime", [] { return static_cast<double>(Time::UnixMilliseconds()); })
        .Function("md5", &CommonUtils::md5)
        .Function("MD5", &CommonUtils::md5)
        .Function("md5file", &CommonUtils::md5file)
        .Function("AesEncryptTransportString", &AesEncryptTransportString)
        .Function("AesDecryptTransportString", &AesDecryptTransportString)
        .Function("GetPlatform", [] { return Value(Application::Info().platform).ToString(); })
        .Function("Is64Bit", &PlatformUtility::Is64Bit)
        .Function("GetMacAdress", &GetMacAdress)
        .Function("CopyToClipboard", &Clipboard::SetText);
}

} // namespace vandrel
