#pragma once

namespace vandrel {

// Describes the script layer's own classes.
void RegisterScript();

} // namespace vandrel
