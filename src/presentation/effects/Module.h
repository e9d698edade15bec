#pragma once

namespace vandrel {

void RegisterEffects();

} // namespace vandrel
