/*
 * Answers a request for a picture from the cache folder or by a download. Each picture is stored
 * under the hash of its address, with a second file holding the hash of its content, and counts as
 * cached only when both are in order. Requests for an address that is already being downloaded
 * join its entry in pendingCallbacks, and DownloadImageRoutine answers them all together. The
 * single instance creates itself on first use.
 */
#include "content/net/ImageCacheManager.h"

#include "core/settings/CommonPath.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Digest.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

// Hashing turns an address of any length and with any characters into a valid file name of fixed
// length. The ending is ".png" whatever the picture's format.
std::string GetFileNameFromUrl(const std::string& url)
{
    return Md5Hex(url) + ".png";
}

// Appends to the full name, so "a.png" gets "a.png.hash".
fs::path GetMetaFilePath(const fs::path& filePath)
{
    return filePath.string() + ".hash";
}

// Only for a "file:" address whose file exists.
std::optional<std::string> GetLocalFileHashFromUrl(const std::string& url)
{
    const std::optional<fs::path> source = ToLower(url).starts_with("file:") ? LocalFileOf(url) : std::nullopt;
    return source && IsFile(*source) ? std::optional(Md5HexOfFile(*source)) : std::nullopt;
}

// A local source is hashed again each time, so a changed file makes its cached copy stale. For
// other addresses a hash that is not empty is enough, so those pictures do not expire.
bool IsCacheMetaValid(const fs::path& metaPath, const std::string& url)
{
    try {
        const std::string storedHash = ReadFile(metaPath);
        const std::optional<std::string> sourceHash = GetLocalFileHashFromUrl(url);
        return sourceHash ? EqualsIgnoreCase(storedHash, *sourceHash) : !storedHash.empty();
    } catch (const Error&) {
        // A missing or unreadable hash file means that the picture is not cached.
        return false;
    }
}

// Whether there was anything to delete.
bool DeleteCacheFiles(const fs::path& filePath)
{
    std::error_code ignored;
    // The hash goes first: if the picture cannot be removed, it no longer counts as cached.
    const bool hadHash = fs::remove(GetMetaFilePath(filePath), ignored);
    // The removal has to stand on the left of the "or"; on the right it would be skipped whenever
    // there was a hash.
    return fs::remove(filePath, ignored) || hadHash;
}

Ref<Texture> LoadTextureFromFile(const fs::path& path)
{
    if (!IsFile(path)) {
        Log::Error("文件不存在: {}", path.string());
        return nullptr;
    }
    try {
        return Texture::Decode(ReadFile(path));
    } catch (const Error&) {
        Log::Error("加载纹理失败: {}", path.string());
        return nullptr;
    }
}

Ref<Texture> DecodeDownload(const WebRequest& request)
{
    if (!request.Succeeded()) {
        Log::Error("图片下载失败: {}, 错误: {}", request.Address(), request.ErrorText());
        return nullptr;
    }
    try {
        return Texture::Decode(request.Bytes());
    } catch (const Error&) {
        Log::Error("加载下载图片失败: {}", request.Address());
        return nullptr;
    }
}

// The hash is written last, since it is what makes a picture count as cached.
void SaveDownload(const WebRequest& request, const fs::path& filePath)
{
    WriteFile(filePath, request.Bytes());
    WriteFile(GetMetaFilePath(filePath), Md5Hex(request.Bytes()));
    Log::Info("图片下载并保存成功: {}", request.Address());
}

} // namespace

// Relies on OnCreate, which sets the instance while the component is being added.
Ref<ImageCacheManager> ImageCacheManager::Instance()
{
    if (!_instance)
        SceneObject::New("ImageCacheManager")->AddComponent<ImageCacheManager>();
    return _instance;
}

void ImageCacheManager::LoadImage(std::string url, Completion onComplete)
{
    StartRoutine(LoadImageRoutine(std::move(url), std::move(onComplete)));
}

Routine ImageCacheManager::LoadImageRoutine(std::string url, Completion onComplete)
{
    const fs::path filePath = PicturePath(url);
    if (IsImageCached(url)) {
        Log::Info("从缓存加载图片: {}", url);
        const Ref<Texture> texture = LoadTextureFromFile(filePath);
        if (onComplete)
            onComplete(texture);
        co_return;
    }
    if (IsFile(filePath))
        Log::Info("图片缓存已过期，重新下载: {}", url);

    // Has to be asked before the next line, which creates the entry and would make the answer true
    // every time.
    const bool isDownloading = pendingCallbacks.contains(url);
    pendingCallbacks[url].Add(onComplete);
    if (isDownloading)
        co_return Log::Info("图片正在下载中，加入等待队列: {}", url);

    // The download is this component's, so that it outlives a caller who stops waiting.
    const RoutineHandle download = StartRoutine(DownloadImageRoutine(url, filePath));
    co_await download.WaitForEnd();
}

bool ImageCacheManager::IsImageCached(const std::string& url) const
{
    const fs::path filePath = PicturePath(url);
    return IsFile(filePath) && IsCacheMetaValid(GetMetaFilePath(filePath), url);
}

// Does not stop a running download, which will store its picture again when it ends.
void ImageCacheManager::ClearCache(const std::string& url) const
{
    if (DeleteCacheFiles(PicturePath(url)))
        Log::Info("已清除缓存: {}", url);
}

void ImageCacheManager::ClearAllCache() const
{
    if (!IsFolder(cacheDirectory))
        return;
    fs::remove_all(cacheDirectory);
    // Later downloads write into this folder, so it has to exist again.
    fs::create_directories(cacheDirectory);
    Log::Info("所有图片缓存已清除");
}

// Counts the hash files as well as the pictures. A missing folder gives an empty iteration and so
// a size of 0.
int64_t ImageCacheManager::GetCacheSize() const
{
    int64_t size = 0;
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(cacheDirectory, noFolder))
        if (entry.is_regular_file())
            size += static_cast<int64_t>(entry.file_size());
    return size;
}

void ImageCacheManager::OnCreate()
{
    // A second instance removes its own scene object and leaves the first in charge.
    if (_instance)
        return Destroy(GetSceneObject());
    _instance = this;
    GetSceneObject()->KeepAcrossScenes();
    cacheDirectory = fs::path(CommonPath::DataPath()) / "ImageCache";
    fs::create_directories(cacheDirectory);
}

fs::path ImageCacheManager::PicturePath(const std::string& url) const
{
    return cacheDirectory / GetFileNameFromUrl(url);
}

// The entry in pendingCallbacks must exist before this starts, since it is taken out at the end
// without a check.
Routine ImageCacheManager::DownloadImageRoutine(std::string url, fs::path filePath)
{
    const Ref<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();

    // Old files go before new ones are written, or an old hash could vouch for a new picture that
    // was only half saved.
    DeleteCacheFiles(filePath);
    // Decoding comes before saving, so data that is not a picture does not reach the cache.
    const Ref<Texture> texture = DecodeDownload(*request);
    if (texture)
        Guarded([&] { SaveDownload(*request, filePath); });

    // Taken out first: a callback may ask for the address again.
    const auto waiting = pendingCallbacks.extract(url);
    // Runs after a failure too, with an empty texture, so that nobody is left waiting.
    waiting.mapped()(texture);
}

} // namespace vandrel
