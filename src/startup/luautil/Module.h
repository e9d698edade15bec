#pragma once

namespace vandrel {

// Describes the utilities that exist for the scripts alone.
void RegisterLuaUtil();

} // namespace vandrel
