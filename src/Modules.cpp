#include "Modules.h"

namespace vandrel {

void RegisterModules() {}

} // namespace vandrel
