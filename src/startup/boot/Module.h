#pragma once

namespace vandrel {

// Describes the boot, the start background and the script host of a shipped game.
void RegisterBoot();

} // namespace vandrel
