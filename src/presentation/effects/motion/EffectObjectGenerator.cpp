/*
 * Creates a number of objects from randomly chosen templates, spread evenly over a time and
 * scattered in a box around the generator. Enabling works out the interval, resets the counters
 * and hides what earlier runs left behind. Updates then fill one slot after another, and a slot
 * that already holds an object reuses it instead of creating a new one. The preview fills the same
 * slots for a given time in one go, and expects the delay as enabling set it.
 */
#include "presentation/effects/motion/EffectObjectGenerator.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void EffectObjectGenerator::Describe(TypeBuilder<EffectObjectGenerator>& type)
{
    type.ForFiles()
        .Field("createThis", &EffectObjectGenerator::createThis)
        .Field("thisManyTimes", &EffectObjectGenerator::thisManyTimes)
        .Field("overThisTime", &EffectObjectGenerator::overThisTime)
        .Field("xWidth", &EffectObjectGenerator::xWidth)
        .Field("yWidth", &EffectObjectGenerator::yWidth)
        .Field("zWidth", &EffectObjectGenerator::zWidth)
        .Field("xRotMax", &EffectObjectGenerator::xRotMax)
        .Field("yRotMax", &EffectObjectGenerator::yRotMax)
        .Field("zRotMax", &EffectObjectGenerator::zRotMax)
        .Field("allUseSameRotation", &EffectObjectGenerator::allUseSameRotation)
        .Field("delayTime", &EffectObjectGenerator::delayTime);
}

void EffectObjectGenerator::UpdateAnimation(float fElapsedRate)
{
    if (fElapsedRate < resetTime || createThis.empty())
        return HidePool();
    timeCounter = fElapsedRate - resetTime;
    // With a delay of 1 and an interval of 0.5, a time of 2.2 leaves 1.2, which fills slots 0 and
    // 1 and stops at 0.2. The limit on slots also ends the loop when the interval is 0.
    for (int slot = 0; slot < thisManyTimes && timeCounter > trigger; ++slot, timeCounter -= trigger) {
        if (slot < std::ssize(objList) && objList[slot])
            objList[slot]->SetActive(true);
        else if (const Ref<SceneObject> spawned = Spawn(slot))
            for (const Ref<ParticleSystem>& system : spawned->GetComponentsInChildren<ParticleSystem>())
                system->startDelay = resetTime + trigger * slot;
    }
}

void EffectObjectGenerator::OnEnable()
{
    timeCounter = 0;
    effectCounter = 0;
    allRotationDecided = false;
    resetTime = delayTime;
    // At least one, which also keeps the division below from dividing by zero.
    thisManyTimes = std::max(thisManyTimes, 1);
    trigger = overThisTime / thisManyTimes;
    HidePool();
}

void EffectObjectGenerator::OnUpdate()
{
    if (effectCounter >= thisManyTimes || createThis.empty())
        return;
    resetTime -= Time::Delta();
    if (resetTime > 0)
        return;
    timeCounter += Time::Delta();
    if (timeCounter <= trigger)
        return;
    // The remainder is kept, so the average pace holds although at most one object appears per
    // frame. With an interval of 0.5 and frames of 0.2 seconds, the first comes at 0.6 and 0.1
    // carries over. The first object thus appears one interval after the delay, not right at its
    // end.
    timeCounter -= trigger;
    Spawn(effectCounter++);
}

Ref<SceneObject> EffectObjectGenerator::Spawn(int slot)
{
    const int rndNr = Random::Range(0, static_cast<int>(createThis.size()));
    const Vector3 position = GetTransform()->Position() + Random::InsideBox(Vector3(xWidth, yWidth, zWidth) / 2.f);
    // With a shared rotation the angles are drawn for the first object alone and then used for the
    // rest of the run.
    if (!allUseSameRotation || !allRotationDecided)
        DrawAngles();

    // The pool grows to hold the slot and never shrinks, even if fewer objects are wanted later.
    objList.resize(std::max<size_t>(objList.size(), slot + 1));
    // The template drawn above matters only for an empty slot; a reused object stays what it was.
    // If the drawn template is empty, the slot stays empty and the caller gets an empty reference.
    if (objList[slot])
        objList[slot]->GetTransform()->SetPosition(position);
    else if (createThis[rndNr])
        objList[slot] = Instantiate(createThis[rndNr], position, Quaternion());

    const Ref<SceneObject> object = objList[slot];
    if (!object)
        return {};
    object->SetActive(true);
    Turn(*object->GetTransform(), angles);
    object->GetTransform()->SetParent(GetTransform());
    object->SetLayer(GetSceneObject()->Layer());
    return object;
}

// The quaternion's components are taken as degrees, so the generator's own rotation counts for next to nothing.
// Content is made to look right that way.
void EffectObjectGenerator::DrawAngles()
{
    const Quaternion own = GetTransform()->Rotation();
    angles = Vector3(own.x, own.y, own.z) + Random::InsideBox({xRotMax, yRotMax, zRotMax});
    // Holds until the next enabling clears it, so each run with a shared rotation draws new
    // angles.
    allRotationDecided = true;
}

void EffectObjectGenerator::HidePool() const
{
    for (const Ref<SceneObject>& object : objList)
        if (object)
            object->SetActive(false);
}

} // namespace vandrel
