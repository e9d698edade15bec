/*
 * Registers BtnEvent, then has SceneObjectExtend and CommonExtensions add their script methods,
 * the former through the SceneObject builder made here.
 */
#include "core/sceneobjects/Module.h"

#include "core/sceneobjects/BtnEvent.h"
#include "core/sceneobjects/CommonExtensions.h"
#include "core/sceneobjects/SceneObjectExtend.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterSceneObjects()
{
    Types::Register<BtnEvent>();
    TypeBuilder<SceneObject> sceneObject;
    SceneObjectExtend::Describe(sceneObject);
    CommonExtensions::Describe();
}

} // namespace vandrel
