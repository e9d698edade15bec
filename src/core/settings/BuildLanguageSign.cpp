#include "core/settings/BuildLanguageSign.h"

#include "core/settings/GameSetting.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Strings.h"

namespace vandrel {

void BuildLanguageSign::ApplyFromResources()
{
    if (const Ref<TextAsset> resource = Resources::Load<TextAsset>(ResourceName))
        Apply(resource->Text());
}

bool BuildLanguageSign::Apply(std::string_view languageSign)
{
    const std::string sign = Normalize(languageSign);
    if (sign.empty())
        return false;
    GameSetting::LanguageSign = sign;
    Log::Info("Build LanguageSign:{}", sign);
    return true;
}

std::string BuildLanguageSign::Normalize(std::string_view languageSign)
{
    return std::string(Trim(languageSign));
}

} // namespace vandrel
