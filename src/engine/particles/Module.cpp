/*
 * Registers the particle types for reflection, with the ribbon base listed ahead of the line and
 * trail built on it.
 */
#include "engine/particles/Module.h"

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterParticles()
{
    Types::Register<RandomRange, Gradient, EmitterShape, ParticleSystem>();
    Types::Register<RibbonRenderer, LineRenderer, TrailRenderer>();
}

} // namespace vandrel
