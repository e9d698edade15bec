#pragma once

namespace vandrel {

// Describes the components that only mark or hold something.
void RegisterPresentationCommon();

} // namespace vandrel
