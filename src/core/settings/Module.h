#pragma once

namespace vandrel {

// Describes the settings record, the file locations and the feature table.
void RegisterSettings();

} // namespace vandrel
