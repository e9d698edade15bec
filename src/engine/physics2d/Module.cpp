/*
 * Registers the 2D physics types and the pointer's picker, and adds a physics-phase callback in
 * which the simulation's step finishes before its pairs are reported to the handlers.
 */
#include "engine/physics2d/Module.h"

#include "engine/base/FrameLoop.h"
#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/physics2d/Contacts.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/Simulation.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterPhysics2D()
{
    Types::Register<RigidBody2D, BoxCollider2D>();
    WorldPointer::AddPicker(BoxCollider2D::Pick);
    FrameLoop::Add(Phase::Physics, [] { Immortal<Contacts>().Report(Immortal<Simulation>().Step(Time::kFixedStep)); });
}

} // namespace vandrel
