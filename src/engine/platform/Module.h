#pragma once

namespace vandrel {

// Describes the application and the device.
void RegisterPlatform();

} // namespace vandrel
