/*
 * Keeps one registry of packages for the whole process and passes loads and queries on to them.
 * Initialize sets up a scene object whose component drives the operations, and Destroy takes
 * everything down again. Loads and the yes-or-no queries go to the default package, which
 * SetDefaultPackage has to name, since creating a package does not. The counts come from the first
 * package created, and the reports walk through all of them.
 */
#include "content/package/Caskels.h"

#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/OperationSystem.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

// Its update moves the operations of all packages on. It exists from Initialize to Destroy.
class CaskelsDriver final : public Component {
    void OnUpdate() override { OperationSystem::Update(); }
};

struct Registry {
    bool isInitialized = false;
    Ref<SceneObject> driver;
    std::vector<Ref<ResourcePackage>> packages;
    Ref<ResourcePackage> defaultPackage;
};

Registry& State()
{
    return Immortal<Registry>();
}

// Null when no package has the name. At most one can match, because CreatePackage refuses a name
// that is taken.
Ref<ResourcePackage> FindPackage(const std::string& name)
{
    const auto found =
        std::ranges::find(State().packages, name, [](const auto& package) { return package->PackageName(); });
    return found == State().packages.end() ? nullptr : *found;
}

AssetInfo NoDefaultPackage()
{
    return {.Error = "There is no default package yet !"};
}

// Each package starts a text of its own, so two packages never share one. With 120 lines a package
// gives three texts of 50, 50 and 20 lines, each headed by its name. One without lines or without
// a resource manager gives none.
std::vector<std::string> Report(std::vector<std::string> (ResourceManager::*describe)() const)
{
    constexpr size_t kLinesPerText = 50;
    std::vector<std::string> texts;
    for (const Ref<ResourcePackage>& package : State().packages) {
        const auto lines = package->Manager() ? (package->Manager()->*describe)() : std::vector<std::string>();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i % kLinesPerText == 0)
                texts.push_back(fmt::format("Package Name: {}\n", package->PackageName()));
            texts.back() += lines[i];
        }
    }
    return texts;
}

} // namespace

void Caskels::Initialize(Log::Hook logger)
{
    // The flag is set and tested in one step. A second call leaves the first driver and logger in
    // place and drops the logger it was given.
    if (std::exchange(State().isInitialized, true))
        return Log::Warning("Caskels is initialized !");
    CaskelLogger::SetLogger(std::move(logger));
    State().driver = SceneObject::New("[Caskels]");
    State().driver->AddComponent<CaskelsDriver>();
    State().driver->KeepAcrossScenes();
}

bool Caskels::Initialized()
{
    return State().isInitialized;
}

// The driver goes first, so no update runs during the teardown, and the operations end before the
// packages that they work on. The package list is emptied before the loop, so code reached from
// DestroyPackage finds no packages. The flag is cleared too, which lets Initialize run again and
// makes a repeated Destroy do nothing.
void Caskels::Destroy()
{
    if (!std::exchange(State().isInitialized, false))
        return;
    DestroyNow(std::exchange(State().driver, nullptr));
    OperationSystem::DestroyAll();
    for (const Ref<ResourcePackage>& package : std::exchange(State().packages, {}))
        package->DestroyPackage();
    AssetBundle::UnloadAll(true);
}

Ref<ResourcePackage> Caskels::CreatePackage(const std::string& name)
{
    if (!Initialized())
        throw Error("Caskels not initialize !");
    if (name.empty())
        throw Error("Package name is null or empty !");
    if (FindPackage(name))
        throw Error("Package {} already existed !", name);
    // The registry and the caller share the package, so it outlives the caller's reference until
    // Destroy.
    return State().packages.emplace_back(MakeRef<ResourcePackage>(name));
}

// An unknown name is logged as an error and gives null, so the caller has to check the result.
Ref<ResourcePackage> Caskels::GetPackage(const std::string& name)
{
    const Ref<ResourcePackage> package = FindPackage(name);
    if (!package)
        CaskelLogger::Error("Can not found resource package : " + name);
    return package;
}

std::vector<Ref<ResourcePackage>> Caskels::GetAllPackages()
{
    return State().packages;
}

void Caskels::SetDefaultPackage(Ref<ResourcePackage> package)
{
    State().defaultPackage = std::move(package);
}

Ref<AssetHandle> Caskels::LoadAssetAsync(const std::string& location, const Type* type, uint32_t priority)
{
    const Ref<ResourcePackage>& package = State().defaultPackage;
    return package ? package->LoadAssetAsync(location, type, priority) : FailedHandle<AssetHandle>(NoDefaultPackage());
}

// Starts the same load as LoadAssetAsync, but marked as synchronous and with priority 0, then
// waits for it. A failed handle takes the same path, so the caller gets a handle either way.
Ref<AssetHandle> Caskels::LoadAssetSync(const std::string& location, const Type* type)
{
    const Ref<ResourcePackage>& package = State().defaultPackage;
    const Ref<AssetHandle> handle =
        package ? package->LoadAssetAsync(location, type, 0, true) : FailedHandle<AssetHandle>(NoDefaultPackage());
    handle->WaitForAsyncComplete();
    return handle;
}

Ref<AssetBundleHandle> Caskels::LoadAssetbundleAsync(const std::string& bundleName, uint32_t priority)
{
    const Ref<ResourcePackage>& package = State().defaultPackage;
    return package ? package->LoadAssetbundleAsync(bundleName, priority)
                   : FailedHandle<AssetBundleHandle>(NoDefaultPackage());
}

Ref<AssetBundleHandle> Caskels::LoadAssetbundleSync(const std::string& bundleName)
{
    const Ref<ResourcePackage>& package = State().defaultPackage;
    const Ref<AssetBundleHandle> handle = package ? package->LoadAssetbundleAsync(bundleName, 0, true)
                                                  : FailedHandle<AssetBundleHandle>(NoDefaultPackage());
    handle->WaitForAsyncComplete();
    return handle;
}

// False also when there is no default package, so it does not prove that the content is on the
// device.
bool Caskels::IsNeedDownloadFromRemote(const std::string& location)
{
    return State().defaultPackage && State().defaultPackage->IsNeedDownloadFromRemote(location);
}

bool Caskels::IsBundleNeedDownloadFromRemote(const std::string& bundleName)
{
    return State().defaultPackage && State().defaultPackage->IsBundleNeedDownloadFromRemote(bundleName);
}

bool Caskels::CheckLocationValid(const std::string& location)
{
    return State().defaultPackage && State().defaultPackage->CheckLocationValid(location);
}

// Asks the package created first, which need not be the default one. Zero without packages.
int Caskels::GetAssetCount()
{
    return State().packages.empty() ? 0 : State().packages.front()->GetAssetCount();
}

int Caskels::GetBundleCount()
{
    return State().packages.empty() ? 0 : State().packages.front()->GetBundleCount();
}

std::vector<std::string> Caskels::GetAllAssetInfos()
{
    return Report(&ResourceManager::DescribeProviders);
}

std::vector<std::string> Caskels::GetAllBundleInfos()
{
    return Report(&ResourceManager::DescribeLoaders);
}

} // namespace vandrel
