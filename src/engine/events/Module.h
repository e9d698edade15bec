// Registers the event system and its work in the input phase.
#pragma once

namespace vandrel {

void RegisterEvents();

} // namespace vandrel
