/*
 * Picks one of three speeds by the stored difficulty at the start, then lowers its object by that
 * speed in each update.
 */
#include "minigames/cloudjumper/CameraScript.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/cloudjumper/GamePreference.h"

namespace vandrel::cloudjumper {

void CameraScript::Describe(TypeBuilder<CameraScript>& type)
{
    type.ForFiles()
        .Field("easySpeed", &CameraScript::easySpeed)
        .Field("mediumSpeed", &CameraScript::mediumSpeed)
        .Field("hardSpeed", &CameraScript::hardSpeed)
        .Field("speed", &CameraScript::speed);
}

void CameraScript::OnStart()
{
    // With no difficulty chosen, `speed` stays as it was described or at its default.
    if (GamePreference::kHard.IsChosen())
        speed = hardSpeed;
    else if (GamePreference::kMedium.IsChosen())
        speed = mediumSpeed;
    else if (GamePreference::kEasy.IsChosen())
        speed = easySpeed;
}

void CameraScript::OnUpdate()
{
    // At speed 2, a delta of 0.02 moves it 0.04 units.
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() - Vector3(0, speed * Time::Delta(), 0));
}

} // namespace vandrel::cloudjumper
