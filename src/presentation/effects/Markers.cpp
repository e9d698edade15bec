/*
 * Makes the marker components known to the type system. UIParticle has no fields and is simply
 * registered; the others have no Describe of their own, so their fields are listed here.
 */
#include "presentation/effects/Markers.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterEffectMarkers()
{
    Types::Register<UIParticle>();
    // The string is the field's name in the content files.
    TypeBuilder<SkillEffectRoot>().ForFiles().Field("rendererList", &SkillEffectRoot::rendererList);
    TypeBuilder<EffectWeaponHolder>()
        .ForFiles()
        .Field("leftWeaponModel", &EffectWeaponHolder::leftWeaponModel)
        .Field("rightWeaponModel", &EffectWeaponHolder::rightWeaponModel)
        .Field("leftWeapon", &EffectWeaponHolder::leftWeapon)
        .Field("rightWeapon", &EffectWeaponHolder::rightWeapon);
    TypeBuilder<PostProcessAsset>().ForFiles().Field("m_Resources", &PostProcessAsset::m_Resources);
}

} // namespace vandrel
