#include "content/package/storage/CaskelSettings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Json.h"

namespace vandrel {
namespace {

CaskelSettings Load()
{
    const Ref<TextAsset> resource = Resources::Load<TextAsset>("CaskelSettings");
    if (!resource)
        return {};
    auto values = FromJsonText<std::map<std::string, std::string>>(resource->Bytes());
    return {values["DefaultFolderName"], values["PackageManifestPrefix"]};
}

} // namespace

const CaskelSettings& CaskelSettings::Get()
{
    static const CaskelSettings settings = Load();
    return settings;
}

} // namespace vandrel
