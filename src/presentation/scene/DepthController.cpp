/*
 * Gives a follower a height that depends on how far down the map this object stands. OnCreate
 * makes a child object, OnUpdate lifts that child and copies its world position to the follower,
 * and StartDepth and StopDepth turn this on and off.
 */
#include "presentation/scene/DepthController.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/scene/MapSpace.h"

namespace vandrel {

void DepthController::Describe(TypeBuilder<DepthController>& type)
{
    type.ForBoth().Field("targetTrans", &DepthController::targetTrans).Field("isDepth", &DepthController::isDepth);
    type.ForScripts()
        .Field("UPDATE_TIME", &UPDATE_TIME)
        .Field("depthScale", &depthScale)
        .Field("depathGo", &DepthController::depathGo)
        .Field("depthTrans", &DepthController::depthTrans)
        .Method("StartDepth", &DepthController::StartDepth)
        .Method("StopDepth", &DepthController::StopDepth);
}

void DepthController::StartDepth(const Ref<Object>& follower)
{
    targetTrans = TransformOf(follower);
    isDepth = true;
}

void DepthController::StopDepth()
{
    // The follower is let go first, so it stays where it was last put while the child drops back.
    targetTrans = nullptr;
    if (depthTrans)
        depthTrans->SetLocalPosition({});
    isDepth = false;
}

void DepthController::OnCreate()
{
    // As a child it moves along with this object, so only its local height has to be set.
    depathGo = SceneObject::New("depthGo", GetTransform());
    depthTrans = depathGo->GetTransform();
}

void DepthController::OnUpdate()
{
    if (!isDepth || !depthTrans)
        return;
    // Counts only while the lifting is on and is never set back, so a later StartDepth acts
    // without the wait.
    if (timeDelta < UPDATE_TIME) {
        timeDelta += Time::Delta();
        return;
    }
    Vector3 lifted = depthTrans->LocalPosition();
    // At z = -8 with a scale of 0.5 the child rises to 4, at z = -3 only to 1.5.
    lifted.y = depthScale * -GetTransform()->Position().z;
    depthTrans->SetLocalPosition(lifted);
    if (targetTrans)
        targetTrans->SetPosition(depthTrans->Position());
}

} // namespace vandrel
