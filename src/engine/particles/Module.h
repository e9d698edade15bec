#pragma once

namespace vandrel {

void RegisterParticles();

} // namespace vandrel
