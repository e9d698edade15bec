/*
 * Registers the skeleton types for reflection and adds the ".skeleton" asset kind, whose decoder
 * reads the JSON text and links it.
 */
#include "engine/skeleton/Module.h"

#include "engine/assets/AssetKinds.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/skeleton/UiSkeleton.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace vandrel {

namespace {

Ref<Object> DecodeSkeleton(const AssetFile& file)
{
    const auto data = FromJsonText<Ref<SkeletonData>>(file.Read(), file.Rules());
    // Linking here makes a wrong name fail the decoding, and poses can use the indexes at once.
    data->Link();
    return data;
}

} // namespace

void RegisterSkeleton()
{
    Types::Register<SkeletonData, SkeletonState, TrackEntry, WorldSkeleton, UiSkeleton>();
    AssetKinds::Add({".skeleton", &TypeOf<SkeletonData>(), DecodeSkeleton});
}

} // namespace vandrel
