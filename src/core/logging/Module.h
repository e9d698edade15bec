#pragma once

namespace vandrel {

// Describes the file logger.
void RegisterLogging();

} // namespace vandrel
