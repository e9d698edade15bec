#pragma once

namespace vandrel {

// Describes what the mini-games share.
void RegisterMiniGameCommon();

} // namespace vandrel
